#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace nightlanterns {

// A key with its type and with what it reads as while it is absent or holds another type.
template <class T>
struct Setting {
    std::string_view key;
    T fallback{};
};

// Everything that the game remembers. A write that has returned true survives the death of the
// process. Safe from any thread.
class SettingsStore {
public:
    // A store that lives in memory.
    SettingsStore();
    // Always gives a working store: a damaged file is moved aside, and where nothing can be written
    // the store lives in memory. Both come with a warning.
    explicit SettingsStore(const std::filesystem::path& file);
    ~SettingsStore();

    // The user's own store file, under $XDG_DATA_HOME.
    static std::filesystem::path defaultFile();

    bool get(Setting<bool> setting);
    int get(Setting<int> setting);
    float get(Setting<float> setting);

    bool set(Setting<bool> setting, bool value);
    bool set(Setting<int> setting, int value);
    bool set(Setting<float> setting, float value);

    // Replaces a value by what `change` makes of it, in one transaction.
    template <class T, class Change>
    bool update(Setting<T> setting, const Change& change) {
        return transaction([&] { return set(setting, change(get(setting))); });
    }
    // Likewise. A sum beyond 32 bits stops at the limit.
    bool add(Setting<int> setting, int amount);
    // An `add` for a caller that has nobody to tell of a failure, such as the host with a reward:
    // what can't be stored now, while another process holds the store, is kept and added by the
    // first write that gets through, or by a checkpoint.
    void grant(Setting<int> setting, int amount);

    // Runs `body` with every other writer shut out. Its writes are kept only if it returns true and
    // each of its reads and writes worked; the result says whether they were. A transaction inside
    // another stands or falls with the outer one, and its failure fails both.
    bool transaction(const std::function<bool()>& body);

    // Forces what has been written onto the disk, against a power cut. That takes milliseconds, so
    // it is for moments when a slow frame goes unnoticed.
    void checkpoint();
    // Between games, each write goes on into the file itself and leaves the journal empty, from
    // the moment this is turned on. Then a copy of the file alone is the whole save, with nothing
    // left over to replay onto another copy. Off while a game runs: that takes milliseconds a write.
    void setWriteThrough(bool on);

private:
    class Database;

    template <class T>
    T read(Setting<T> setting);
    template <class T>
    bool write(std::string_view key, T value);
    bool noteOutcome(bool worked);
    void payGrants();
    void keepFileWhole();

    struct Grant {
        std::string key;
        int fallback;
        int amount;
    };

    std::recursive_mutex _mutex;
    std::unique_ptr<Database> _database;
    bool _inTransaction = false;
    bool _transactionSound = true;
    bool _warnedOfFailure = false;
    bool _writeThrough = false;
    std::vector<Grant> _grants;
};

}  // namespace nightlanterns
