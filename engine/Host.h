#pragma once

#include <optional>
#include <string>

namespace nightlanterns {

// The application that has loaded the game.
class Host {
public:
    virtual ~Host() = default;

    // Calls one of the host's methods, which takes nothing or one text. Nothing comes back: a method
    // that the host lacks is skipped, and one that fails counts as called.
    virtual void call(const char* method, const std::optional<std::string>& argument) = 0;
};

}  // namespace nightlanterns
