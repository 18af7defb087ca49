/*
 * Tries the folders in order for a regular file, and logs each missing name only once.
 */
#include "engine/storage/Resources.h"

#include "engine/base/Log.h"

namespace nightlanterns {

Resources::Path Resources::find(std::string_view name) const {
    for (const Path& folder : _folders) {
        std::error_code absent;
        if (Path file = folder / name; std::filesystem::is_regular_file(file, absent)) return file;
    }
    // `open` takes an empty path as not found and skips `read`.
    return {};
}

void Resources::reportMissing(std::string_view name) {
    const std::lock_guard lock(_mutex);
    if (const auto [entry, isNew] = _reported.emplace(name); isNew) {
        logWarning("missing resource: %s", entry->c_str());
    }
}

}  // namespace nightlanterns
