/*
 * Formats each line into a fixed buffer, then hands it to the sink or, without one, to stderr if
 * its level is wanted there.
 */
#include "engine/base/Log.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace nightlanterns {
namespace {

std::mutex logMutex;
LogSink logSink;

bool debugWanted() {
    const char* value = std::getenv("NIGHTLANTERNS_DEBUG");
    return value != nullptr && std::string_view(value) == "1";
}

[[gnu::format(printf, 2, 0)]] void write(LogLevel level, const char* format, std::va_list arguments) {
    // The environment is read once, at the first line logged.
    static const bool debug = debugWanted();
    // Longer lines are cut to 1023 characters and the closing zero.
    std::array<char, 1024> line{};
    std::vsnprintf(line.data(), line.size(), format, arguments);

    const std::lock_guard lock(logMutex);
    // The sink runs with the mutex held, so it must not log or replace the sink itself.
    if (logSink) {
        logSink(level, line.data());
    } else if (debug || level == LogLevel::Warning) {
        std::fprintf(stderr, "%s\n", line.data());
    }
}

}  // namespace

void logDebug(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    write(LogLevel::Debug, format, arguments);
    va_end(arguments);
}

void logWarning(const char* format, ...) {
    std::va_list arguments;
    va_start(arguments, format);
    write(LogLevel::Warning, format, arguments);
    va_end(arguments);
}

void setLogSink(LogSink sink) {
    const std::lock_guard lock(logMutex);
    logSink = std::move(sink);
}

}  // namespace nightlanterns
