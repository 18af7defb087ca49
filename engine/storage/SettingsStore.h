#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace nightlanterns {

// A key with its type and with what it reads as while it is absent or holds another type.
template <class T>
struct Setting {
    std::string_view key;
    T fallback{};
};

// Everything that the game remembers. A write that has returned true survives the death of the
// process, but for what a `keep` holds in memory until it can be stored. Safe from any thread.
class SettingsStore {
public:
    // A store that lives in memory.
    SettingsStore();
    // Always gives a working store, and throws nothing: a damaged file is moved aside, and where
    // nothing can be written the store lives in memory, starting from what the file holds. Both come
    // with a warning. An empty path is a store in memory with a warning.
    explicit SettingsStore(const std::filesystem::path& file);
    ~SettingsStore();

    // The user's own store file, under $XDG_DATA_HOME. Empty where the user has no home folder.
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

    // Runs `body` with every other writer shut out. Its writes are kept only if it returns true and
    // each of its reads and writes worked; the result says whether they were. A transaction inside
    // another stands or falls with the outer one, and its failure fails both.
    bool transaction(const std::function<bool()>& body);
    // A transaction for what the player has earned, which must not be lost while another program
    // holds the store. There it is kept in memory: every read sees it, and the first write or
    // checkpoint that gets through, or `storeKept`, stores it all as one transaction, each `add`
    // adding to the value of that moment. False only where a transaction fails for another cause.
    bool keep(const std::function<bool()>& body);
    // A `keep` of one `add`, for an award, such as the host's reward.
    bool grant(Setting<int> setting, int amount);
    // Stores what is kept, if the store can be written now; cheap when nothing is kept. True once
    // nothing is.
    bool storeKept();

    // Forces what has been written onto the disk, against a power cut. That takes milliseconds, so
    // it is for moments when a slow frame goes unnoticed.
    void checkpoint();
    // Between games, each write goes on into the file itself and leaves the journal empty, from
    // the moment this is turned on. Then a copy of the file alone is the whole save, with nothing
    // left over to replay onto another copy. Off while a game runs: that takes milliseconds a write.
    // With no frame to hold up, what is kept is then worth a wait of a few seconds, and what still
    // cannot be stored is named in the log.
    void setWriteThrough(bool on);

private:
    class Database;
    // One write that waits for the store. `added` makes `value` a sum to add to what is stored.
    struct Change {
        std::string key;
        std::variant<int, float> value;
        bool added = false;
        int fallback = 0;
    };

    void open(const std::filesystem::path& file);
    template <class T>
    T read(Setting<T> setting);
    template <class T>
    bool write(std::string_view key, T value);
    bool store(const Change& change);
    bool noteOutcome(bool worked);
    void settle();
    void keepFileWhole();

    std::recursive_mutex _mutex;
    std::unique_ptr<Database> _database;
    bool _inTransaction = false;
    bool _keeping = false;
    bool _transactionSound = true;
    bool _warnedOfFailure = false;
    bool _writeThrough = false;
    std::vector<Change> _kept;
    std::vector<Change> _staged;  // by the `keep` that runs
};

}  // namespace nightlanterns
