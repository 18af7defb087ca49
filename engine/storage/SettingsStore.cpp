#include "engine/storage/SettingsStore.h"

#include <pwd.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Handle.h"
#include "engine/base/Log.h"

namespace nightlanterns {
namespace {

namespace fs = std::filesystem;

constexpr const char* kInMemory = ":memory:";
// Long enough for any transaction of another game, which takes well under that, and short enough
// to pass for a hitch.
constexpr int kBusyMilliseconds = 500;
// At the end of a game, what the player has earned is worth a longer wait.
constexpr int kSettleMilliseconds = 3000;
constexpr std::uintmax_t kJournalHeaderBytes = 32;
constexpr const char* kJournals[] = {"-wal", "-shm"};

// A checkpoint waits for the disk, so SQLite's own is pushed far enough out (some 25 minutes of
// the busiest play) that the ones between scenes nearly always come first.
constexpr const char* kSetUp = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    PRAGMA wal_autocheckpoint = 10000;
    CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value);
    BEGIN IMMEDIATE; DELETE FROM settings WHERE 0; COMMIT;
)";

// Whatever SQLite itself takes for a number counts, as a database browser may store a typed figure
// as text, spaces and all, and arithmetic on a whole one leaves a real. A whole key takes it only
// where it holds it exactly.
template <class T>
std::optional<T> valueIn(sqlite3_stmt* row) {
    const Handle<sqlite3_value, sqlite3_value_free> value(sqlite3_value_dup(sqlite3_column_value(row, 0)));
    const int type = value ? sqlite3_value_numeric_type(value.get()) : SQLITE_NULL;
    if (type != SQLITE_INTEGER && type != SQLITE_FLOAT) return std::nullopt;
    if constexpr (std::is_same_v<T, float>) {
        const auto real = static_cast<float>(sqlite3_value_double(value.get()));
        return std::isfinite(real) ? std::optional(real) : std::nullopt;
    } else {
        using Limits = std::numeric_limits<T>;
        if (type == SQLITE_FLOAT) {
            const double real = sqlite3_value_double(value.get());
            const bool exact = real >= Limits::min() && real <= Limits::max() && real == std::trunc(real);
            return exact ? std::optional(static_cast<T>(real)) : std::nullopt;
        }
        const std::int64_t whole = sqlite3_value_int64(value.get());
        return whole >= Limits::min() && whole <= Limits::max() ? std::optional(static_cast<T>(whole)) : std::nullopt;
    }
}

int clampedSum(std::int64_t value, int amount) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value + amount, Limits::min(), Limits::max()));
}

std::string journalOf(const fs::path& file) { return file.string() + "-wal"; }

bool hasFrames(const fs::path& journal) {
    std::error_code error;
    const std::uintmax_t bytes = fs::file_size(journal, error);
    return !error && bytes > kJournalHeaderBytes;
}

// An emptied file beside a journal with frames is damaged, since the journal holds only changes to
// the file. SQLite would throw that journal away, though it may hold all the progress. A first
// launch never leaves the two so: its file has a page before the journal is begun.
bool isEmptiedBesideItsJournal(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t fileBytes = fs::file_size(file, error);
    return !error && fileBytes == 0 && hasFrames(journalOf(file));
}

// A file that this process may not change, or beside which it may not create its journal.
bool isReadOnly(const fs::path& file) {
    std::error_code error;
    if (!fs::exists(file, error)) return false;
    bool createsJournal = false;
    for (const char* journal : kJournals) {
        const std::string beside = file.string() + journal;
        if (!fs::exists(beside, error)) {
            createsJournal = true;
        } else if (access(beside.c_str(), W_OK) != 0) {
            return true;
        }
    }
    return access(file.c_str(), W_OK) != 0 || (createsJournal && access(file.parent_path().c_str(), W_OK) != 0);
}

// What the file had beside it before the game looked inside.
struct Found {
    explicit Found(const fs::path& file) {
        std::error_code error;
        for (int i = 0; const char* journal : kJournals) journals[i++] = fs::exists(file.string() + journal, error);
    }
    std::array<bool, std::size(kJournals)> journals{};
};

// Takes the journal along, since it may hold the newest progress for whoever tries a rescue, and
// leaves behind what only the game's own look inside made. No number is taken that a file or a
// journal of an earlier rescue already has.
bool moveAside(const fs::path& file, const Found& found) {
    std::error_code error;
    const auto taken = [&](const std::string& name) {
        return fs::exists(name, error) ||
               std::ranges::any_of(kJournals, [&](const char* journal) { return fs::exists(name + journal, error); });
    };
    std::string aside;
    for (int n = 1; aside.empty() || taken(aside); ++n) aside = file.string() + ".damaged" + std::to_string(n);
    fs::rename(file, aside, error);
    if (error) return false;
    for (int i = 0; const char* journal : kJournals) {
        const std::string beside = file.string() + journal;
        if (found.journals[i++]) {
            fs::rename(beside, aside + journal, error);
        } else {
            fs::remove(beside, error);
        }
    }
    logWarning("the saved game is damaged: it was moved to %s, and the game starts fresh", aside.c_str());
    return true;
}

// Nothing where the file can't be read whole: a folder, a read error, or a file that has gone.
std::optional<std::string> contentsOf(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    const std::uintmax_t size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    // Unlike a stream buffer, `read` reports a failure in the stream's state, and throws nothing.
    stream.read(bytes.data(), static_cast<std::streamsize>(size));
    if (!stream) return std::nullopt;
    return bytes;
}

using Connection = Handle<sqlite3, sqlite3_close>;

Connection connect(const char* name, int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE) {
    sqlite3* connection = nullptr;
    const int status = sqlite3_open_v2(name, &connection, flags, nullptr);
    Connection opened(connection);
    return status == SQLITE_OK ? std::move(opened) : nullptr;
}

// Only a writable copy of the file and its journal replays the journal into the file, so the copy
// is made in a private folder.
class ReplayedCopy {
public:
    explicit ReplayedCopy(const fs::path& file) {
        std::error_code error;
        _folder = (fs::temp_directory_path(error) / "nightlanterns-XXXXXX").string();
        if (error || mkdtemp(_folder.data()) == nullptr) {
            _folder.clear();
            return;
        }
        const fs::path copy = fs::path(_folder) / file.filename();
        constexpr auto kMine = fs::perms::owner_read | fs::perms::owner_write;
        for (const std::string end : {"", "-wal"}) {
            if (!fs::copy_file(file.string() + end, copy.string() + end, error)) return;
            fs::permissions(copy.string() + end, kMine, error);
        }
        connection = connect(copy.c_str(), SQLITE_OPEN_READWRITE);
    }
    ~ReplayedCopy() {
        connection.reset();
        std::error_code error;
        if (!_folder.empty()) fs::remove_all(_folder, error);
    }
    ReplayedCopy(const ReplayedCopy&) = delete;
    ReplayedCopy& operator=(const ReplayedCopy&) = delete;

    Connection connection;

private:
    std::string _folder;
};

// The file alone, read into memory, which touches nothing beside it.
Connection imageOf(const fs::path& file) {
    // SQLite's own header is 100 bytes; bytes 18 and 19 say that a journal goes with the file.
    constexpr std::size_t kHeaderBytes = 100;
    constexpr std::size_t kVersions[] = {18, 19};
    std::optional<std::string> contents = contentsOf(file);
    if (!contents || contents->size() < kHeaderBytes) return nullptr;
    std::string& bytes = *contents;
    for (const std::size_t at : kVersions) bytes[at] = 1;
    Connection image = connect(kInMemory);
    auto* data = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
    if (!image || data == nullptr) return sqlite3_free(data), nullptr;
    std::memcpy(data, bytes.data(), bytes.size());
    const auto size = static_cast<sqlite3_int64>(bytes.size());
    const unsigned flags = SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE;
    return sqlite3_deserialize(image.get(), "main", data, size, size, flags) == SQLITE_OK ? std::move(image) : nullptr;
}

}  // namespace

class SettingsStore::Database {
public:
    // With a `source`, the store starts as a copy of it.
    explicit Database(const char* name, sqlite3* source = nullptr) : _status(open(name, source)) {}

    // A store in memory that starts with what the file holds, and leaves nothing beside it. Where
    // the journal can't be replayed, it starts with the file alone, and `withoutJournal` says so.
    static std::unique_ptr<Database> copyOf(const fs::path& file, bool& withoutJournal) {
        withoutJournal = false;
        if (hasFrames(journalOf(file))) {
            const ReplayedCopy replayed(file);
            if (auto copy = inMemoryFrom(replayed.connection.get())) return copy;
            withoutJournal = true;
        }
        return inMemoryFrom(imageOf(file).get());
    }

    bool isOpen() const { return _status == SQLITE_OK; }
    // SQLITE_ERROR here means a table of another shape than ours.
    bool isDamaged() const { return _status == SQLITE_CORRUPT || _status == SQLITE_NOTADB || _status == SQLITE_ERROR; }
    const char* whyNotOpen() const { return sqlite3_errstr(_status); }
    const char* lastError() const { return sqlite3_errmsg(_connection.get()); }
    const char* file() const { return sqlite3_db_filename(_connection.get(), "main"); }
    // The last write, or beginning of one, found the store held by another program.
    bool isHeld() const { return _held; }

    int execute(const char* sql) { return noteLock(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr)); }
    bool begin() { return noteLock(execute("BEGIN IMMEDIATE"), true) == SQLITE_OK; }
    bool commit() { return noteLock(execute("COMMIT"), true) == SQLITE_OK; }
    // Lets the next write wait for a lock again, as long as this.
    void expectLock(int milliseconds = kBusyMilliseconds) { sqlite3_busy_timeout(_connection.get(), milliseconds); }

    // Moves the journal into the file. False if a reader keeps part of it there.
    bool emptyJournal() {
        Statement checkpoint;
        if (prepare("PRAGMA wal_checkpoint(TRUNCATE)", checkpoint) != SQLITE_OK) return false;
        constexpr int kFramesLeft = 1;
        return noteLock(sqlite3_step(checkpoint.get())) == SQLITE_ROW &&
               sqlite3_column_int(checkpoint.get(), kFramesLeft) <= 0;
    }

    // Leaves `value` alone unless the key holds a T.
    template <class T>
    bool read(std::string_view key, T& value) {
        const InUse select = bindKey(_select, key);
        const int status = sqlite3_step(select.get());
        if (status == SQLITE_ROW) value = valueIn<T>(select.get()).value_or(value);
        noteLock(status);
        return status == SQLITE_ROW || status == SQLITE_DONE;
    }

    template <class T>
    bool write(std::string_view key, T value) {
        const InUse upsert = bindKey(_upsert, key);
        if constexpr (std::is_same_v<T, float>) {
            sqlite3_bind_double(upsert.get(), 2, value);
        } else {
            sqlite3_bind_int(upsert.get(), 2, value);
        }
        return noteLock(sqlite3_step(upsert.get()), true) == SQLITE_DONE;
    }

private:
    static std::unique_ptr<Database> inMemoryFrom(sqlite3* source) {
        if (source == nullptr) return nullptr;
        auto copy = std::make_unique<Database>(kInMemory, source);
        return copy->isOpen() ? std::move(copy) : nullptr;
    }

    // A lock that outlasts one wait is held on purpose, and maybe for long. Until a write gets
    // through again, nothing waits for it, so that the game stalls once and not at every write.
    int noteLock(int status, bool wrote = false) {
        const bool busy = (status & 0xff) == SQLITE_BUSY;
        if (wrote) _held = busy;
        if (busy || (wrote && (status == SQLITE_OK || status == SQLITE_DONE))) {
            sqlite3_busy_timeout(_connection.get(), busy ? 0 : kBusyMilliseconds);
        }
        return status;
    }

    using Statement = Handle<sqlite3_stmt, sqlite3_finalize>;
    using InUse = Handle<sqlite3_stmt, sqlite3_reset>;

    static InUse bindKey(const Statement& statement, std::string_view key) {
        sqlite3_bind_text(statement.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        return InUse(statement.get());
    }

    int open(const char* name, sqlite3* source) {
        sqlite3* connection = nullptr;
        int status = sqlite3_open(name, &connection);
        _connection.reset(connection);
        if (status != SQLITE_OK) return status;
        // Before the first read, which would leave a journal index behind with the file's own
        // modes, and so a read-only one that fails every later launch.
        if (sqlite3_db_readonly(connection, "main") == 1) return SQLITE_READONLY;
        sqlite3_busy_timeout(connection, kBusyMilliseconds);
        // Closing must not touch a file that is about to be moved aside as evidence.
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        if (source != nullptr && (status = copyFrom(source)) != SQLITE_OK) return status;

        status = checkIntegrity();
        // Before anything is written, so that a file that is not ours is moved aside as it was found.
        if (status == SQLITE_OK) status = checkShape();
        if (status == SQLITE_OK) status = execute(kSetUp);
        // A store that another process holds is still ours, if its table is there: what the
        // game writes is saved again as soon as the lock goes.
        const bool locked = status == SQLITE_BUSY;
        if (locked) status = SQLITE_OK;
        if (status == SQLITE_OK) status = prepare("SELECT value FROM settings WHERE key = ?1", _select);
        if (status == SQLITE_OK) {
            status = prepare("INSERT INTO settings VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2", _upsert);
        }
        return locked && status != SQLITE_OK ? SQLITE_BUSY : status;
    }

    int copyFrom(sqlite3* source) {
        sqlite3_backup* backup = sqlite3_backup_init(_connection.get(), "main", source, "main");
        if (backup == nullptr) return sqlite3_errcode(_connection.get());
        const int status = sqlite3_backup_step(backup, -1);
        const int finished = sqlite3_backup_finish(backup);
        return status == SQLITE_DONE ? finished : status;
    }

    // The game's keys are text, and its values of any type. A table with keys of another type, or
    // with other columns, would refuse every write.
    int checkShape() {
        Statement check;
        int status = prepare(R"(
            SELECT count(*) = 0 OR (count(*) = 2 AND
                sum(cid = 0 AND name = 'key' COLLATE NOCASE AND pk = 1 AND upper(type) <> 'INTEGER') = 1 AND
                sum(cid = 1 AND name = 'value' COLLATE NOCASE AND pk = 0) = 1)
            FROM pragma_table_info('settings'))",
                             check);
        if (status == SQLITE_OK) status = sqlite3_step(check.get());
        if (status != SQLITE_ROW) return status;
        return sqlite3_column_int(check.get(), 0) == 1 ? SQLITE_OK : SQLITE_ERROR;
    }

    int checkIntegrity() {
        Statement check;
        int status = prepare("SELECT integrity_check = 'ok' FROM pragma_integrity_check", check);
        if (status == SQLITE_OK) status = sqlite3_step(check.get());
        if (status != SQLITE_ROW) return status;
        return sqlite3_column_int(check.get(), 0) == 1 ? SQLITE_OK : SQLITE_CORRUPT;
    }

    int prepare(const char* sql, Statement& statement) {
        sqlite3_stmt* prepared = nullptr;
        const int status = sqlite3_prepare_v2(_connection.get(), sql, -1, &prepared, nullptr);
        statement.reset(prepared);
        return status;
    }

    Handle<sqlite3, sqlite3_close> _connection;
    Statement _select;
    Statement _upsert;
    bool _held = false;
    int _status;
};

SettingsStore::SettingsStore() : _database(std::make_unique<Database>(kInMemory)) {}

SettingsStore::SettingsStore(const fs::path& file) {
    try {
        open(file);
    } catch (const std::exception& error) {
        _database.reset();
        logWarning("progress won't be saved: cannot open %s (%s)", file.c_str(), error.what());
    }
    if (!_database) _database = std::make_unique<Database>(kInMemory);
}

void SettingsStore::open(const fs::path& file) {
    if (file.empty()) return logWarning("progress won't be saved: there is no home folder to keep it in");
    std::error_code reportedByOpening;
    fs::create_directories(file.parent_path(), reportedByOpening);
    const Found found(file);
    const bool emptied = isEmptiedBesideItsJournal(file);
    const bool readOnly = !emptied && isReadOnly(file);
    if (!emptied && !readOnly) _database = std::make_unique<Database>(file.c_str());
    const char* problem = emptied    ? sqlite3_errstr(SQLITE_CORRUPT)
                          : readOnly ? sqlite3_errstr(SQLITE_READONLY)
                                     : _database->whyNotOpen();
    if (emptied || (_database && _database->isDamaged())) {
        _database.reset();
        if (moveAside(file, found)) _database = std::make_unique<Database>(file.c_str());
    }
    if (_database && _database->isOpen()) return;

    // The player's own progress still plays, though none of it can be saved.
    bool withoutJournal = false;
    _database = emptied ? nullptr : Database::copyOf(file, withoutJournal);
    const char* copy = !_database       ? ""
                       : withoutJournal ? ", so the game plays from a copy of it that leaves out the newest progress, "
                                          "still in its journal"
                                        : ", so the game plays from a copy of it";
    logWarning("progress won't be saved: cannot write %s (%s)%s", file.c_str(), problem, copy);
}

SettingsStore::~SettingsStore() = default;

fs::path SettingsStore::defaultFile() {
    // A relative folder would put the save wherever the game happens to be started.
    const auto absolute = [](const char* folder) {
        return folder != nullptr && fs::path(folder).is_absolute() ? fs::path(folder) : fs::path();
    };
    const fs::path data = absolute(std::getenv("XDG_DATA_HOME"));
    if (!data.empty()) return data / "nightlanterns/settings.db";
    fs::path home = absolute(std::getenv("HOME"));
    // A service, or `env -i`, starts the game with no HOME.
    if (home.empty()) {
        std::vector<char> buffer(std::max(sysconf(_SC_GETPW_R_SIZE_MAX), 16384L));
        passwd entry{};
        passwd* found = nullptr;
        if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr) {
            home = absolute(found->pw_dir);
        }
    }
    return home.empty() ? fs::path() : home / ".local/share/nightlanterns/settings.db";
}

template <class T>
T SettingsStore::read(Setting<T> setting) {
    const std::lock_guard lock(_mutex);
    T value = setting.fallback;
    // A default that stands in for an unreadable balance must never be written back.
    if (!_database->read(setting.key, value)) noteOutcome(false);
    for (const std::vector<Change>* changes : {&_kept, &_staged}) {
        for (const Change& change : *changes) {
            if (change.key != setting.key) continue;
            if (!change.added) {
                value = std::visit([](auto kept) { return static_cast<T>(kept); }, change.value);
            } else if constexpr (std::is_same_v<T, int>) {
                value = clampedSum(value, std::get<int>(change.value));
            }
        }
    }
    return value;
}

template <class T>
bool SettingsStore::write(std::string_view key, T value) {
    const std::lock_guard lock(_mutex);
    if (_keeping) {
        _staged.push_back({std::string(key), std::conditional_t<std::is_same_v<T, bool>, int, T>(value)});
        return true;
    }
    // SQLite may have rolled a failed transaction back already; a later write would then stand alone.
    if (_inTransaction && !_transactionSound) return false;
    if (_inTransaction) return noteOutcome(_database->write(key, value));
    // What was kept came first, and a later write must not be overwritten by it.
    if (!storeKept()) return false;
    const bool written = noteOutcome(_database->write(key, value));
    if (written) keepFileWhole();
    return written;
}

bool SettingsStore::get(Setting<bool> setting) { return read(setting); }
int SettingsStore::get(Setting<int> setting) { return read(setting); }
float SettingsStore::get(Setting<float> setting) { return read(setting); }

bool SettingsStore::set(Setting<bool> setting, bool value) { return write(setting.key, value); }
bool SettingsStore::set(Setting<int> setting, int value) { return write(setting.key, value); }
bool SettingsStore::set(Setting<float> setting, float value) { return write(setting.key, value); }

bool SettingsStore::add(Setting<int> setting, int amount) {
    const std::lock_guard lock(_mutex);
    // Kept as a sum, so that it adds to whatever another game has stored by the time it is stored.
    if (_keeping) {
        _staged.push_back({std::string(setting.key), amount, true, setting.fallback});
        return true;
    }
    return update(setting, [amount](int value) { return clampedSum(value, amount); });
}

bool SettingsStore::transaction(const std::function<bool()>& body) {
    const std::lock_guard lock(_mutex);
    if (_inTransaction || _keeping) return _transactionSound = body() && _transactionSound;
    if (!storeKept() || !noteOutcome(_database->begin())) return false;

    _inTransaction = _transactionSound = true;
    const bool kept = body() && _transactionSound && noteOutcome(_database->commit());
    if (!kept) _database->execute("ROLLBACK");
    _inTransaction = false;
    if (kept) keepFileWhole();
    return kept;
}

bool SettingsStore::keep(const std::function<bool()>& body) {
    const std::lock_guard lock(_mutex);
    if (_inTransaction || _keeping) return transaction(body);
    if (transaction(body)) return true;
    if (!_database->isHeld()) return false;

    _keeping = _transactionSound = true;
    const bool sound = body() && _transactionSound;
    _keeping = false;
    if (sound) _kept.insert(_kept.end(), _staged.begin(), _staged.end());
    _staged.clear();
    if (sound && _writeThrough) settle();
    return sound;
}

bool SettingsStore::grant(Setting<int> setting, int amount) {
    return keep([&] { return add(setting, amount); });
}

bool SettingsStore::storeKept() {
    const std::lock_guard lock(_mutex);
    if (_kept.empty() || _inTransaction || _keeping) return _kept.empty();
    const std::vector<Change> due = std::exchange(_kept, {});
    const bool stored =
        transaction([&] { return std::ranges::all_of(due, [this](const Change& each) { return store(each); }); });
    if (!stored) _kept.insert(_kept.begin(), due.begin(), due.end());
    return stored;
}

bool SettingsStore::store(const Change& change) {
    if (change.added) return add(Setting<int>{change.key, change.fallback}, std::get<int>(change.value));
    return std::visit([&](auto value) { return write(change.key, value); }, change.value);
}

void SettingsStore::checkpoint() {
    const std::lock_guard lock(_mutex);
    storeKept();
    _database->execute("PRAGMA wal_checkpoint(PASSIVE)");
}

void SettingsStore::setWriteThrough(bool on) {
    const std::lock_guard lock(_mutex);
    _writeThrough = on;
    if (on) return settle();
    _database->expectLock();
}

void SettingsStore::settle() {
    _database->expectLock(kSettleMilliseconds);
    if (!storeKept()) {
        std::string what;
        for (const Change& change : _kept) {
            const std::string figure = std::visit([](auto value) { return std::to_string(value); }, change.value);
            what += (what.empty() ? "" : ", ") + change.key + (change.added ? " +" : " = ") + figure;
        }
        logWarning("not saved, since another program holds the store: %s", what.c_str());
    }
    keepFileWhole();
}

void SettingsStore::keepFileWhole() {
    // Another game may still be reading. Its own end empties the journal, but until then the
    // file alone is not the whole save, and whoever copies it away should know.
    if (_writeThrough && !_database->emptyJournal()) {
        logWarning("the journal %s-wal still holds part of the save, since another program has the store open",
                   _database->file());
    }
}

bool SettingsStore::noteOutcome(bool worked) {
    if (worked) return true;
    _transactionSound = false;
    if (std::exchange(_warnedOfFailure, true)) return false;
    if (_database->isHeld()) {
        logWarning("progress waits to be saved: another program holds the store (%s)", _database->lastError());
    } else {
        logWarning("progress could not be saved: %s", _database->lastError());
    }
    return false;
}

}  // namespace nightlanterns
