#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace nightlanterns {

// Puts a comma before every group of three digits, counted from the right. A sign is no digit.
inline std::string money_unit(std::string_view number) {
    std::size_t len = number.size();
    // Checked in every build: an empty figure is the caller's fault, and a blank price would mislead.
    if (len == 0) {
        std::fputs("money_unit: assertion failed: len > 0\n", stderr);
        std::abort();
    }
    std::string grouped;
    for (const char character : number) {
        grouped += character;
        if (--len > 0 && len % 3 == 0 && character != '-') grouped += ',';
    }
    return grouped;
}

inline std::string money_unit(std::int64_t number) { return money_unit(std::to_string(number)); }

}  // namespace nightlanterns
