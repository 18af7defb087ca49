#pragma once

#include <functional>
#include <string_view>

namespace nightlanterns {

enum class LogLevel { Debug, Warning };
using LogSink = std::function<void(LogLevel, std::string_view line)>;

// Both are safe from any thread. Warnings go to stderr; debug lines do when NIGHTLANTERNS_DEBUG=1.
[[gnu::format(printf, 1, 2)]] void logDebug(const char* format, ...);
[[gnu::format(printf, 1, 2)]] void logWarning(const char* format, ...);

// Sends every line to `sink` instead. An empty sink restores stderr.
void setLogSink(LogSink sink);

}  // namespace nightlanterns
