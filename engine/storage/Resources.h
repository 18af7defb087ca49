#pragma once

#include <filesystem>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace nightlanterns {

// Finds the game's files by name in a list of folders, of which the first to have one wins.
// Safe from any thread.
class Resources {
public:
    using Path = std::filesystem::path;

    explicit Resources(std::vector<Path> folders) : _folders(std::move(folders)) {}

    // What `read` makes of the named file. If there is no such file or `read` gives nothing, the
    // result is empty and the name is warned about, once.
    template <class Read>
    auto open(std::string_view name, const Read& read) {
        const Path file = find(name);
        auto result = file.empty() ? std::invoke_result_t<Read, const Path&>{} : read(file);
        if (!result) reportMissing(name);
        return result;
    }

    void reportMissing(std::string_view name);

private:
    Path find(std::string_view name) const;

    const std::vector<Path> _folders;
    std::mutex _mutex;
    std::set<std::string> _reported;
};

}  // namespace nightlanterns
