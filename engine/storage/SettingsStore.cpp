#include "engine/storage/SettingsStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>

#include "engine/base/Handle.h"
#include "engine/base/Log.h"

namespace nightlanterns {
namespace {

namespace fs = std::filesystem;

constexpr const char* kInMemory = ":memory:";
// Long enough for any transaction of another game, which takes well under that, and short enough
// to pass for a hitch.
constexpr int kBusyMilliseconds = 500;
constexpr std::uintmax_t kJournalHeaderBytes = 32;

// A checkpoint waits for the disk, so SQLite's own is pushed far enough out (some 25 minutes of
// the busiest play) that the ones between scenes nearly always come first.
constexpr const char* kSetUp = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = NORMAL;
    PRAGMA wal_autocheckpoint = 10000;
    CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY, value);
    BEGIN IMMEDIATE; DELETE FROM settings WHERE 0; COMMIT;
)";

template <class T>
bool holds(sqlite3_stmt* row) {
    const int type = sqlite3_column_type(row, 0);
    if constexpr (std::is_same_v<T, float>) {
        return type == SQLITE_FLOAT;
    } else {
        const std::int64_t value = sqlite3_column_int64(row, 0);
        return type == SQLITE_INTEGER && value >= std::numeric_limits<T>::min() &&
               value <= std::numeric_limits<T>::max();
    }
}

// An emptied file beside a journal with frames is damaged, since the journal holds only changes to
// the file. SQLite would throw that journal away, though it may hold all the progress. A first
// launch never leaves the two so: its file has a page before the journal is begun.
bool isEmptiedBesideItsJournal(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t fileBytes = fs::file_size(file, error);
    if (error || fileBytes != 0) return false;
    const std::uintmax_t journalBytes = fs::file_size(file.string() + "-wal", error);
    return !error && journalBytes > kJournalHeaderBytes;
}

// Takes the journal along, since it may hold the newest progress for whoever tries a rescue.
bool moveAside(const fs::path& file) {
    std::error_code error;
    std::string aside;
    for (int n = 1; aside.empty() || fs::exists(aside, error); ++n) {
        aside = file.string() + ".damaged" + std::to_string(n);
    }
    fs::rename(file, aside, error);
    if (error) return false;
    for (const char* journal : {"-wal", "-shm"}) fs::rename(file.string() + journal, aside + journal, error);
    logWarning("the saved game is damaged: it was moved to %s, and the game starts fresh", aside.c_str());
    return true;
}

}  // namespace

class SettingsStore::Database {
public:
    explicit Database(const char* name) : _status(open(name)) {}

    bool isOpen() const { return _status == SQLITE_OK; }
    // SQLITE_ERROR here means a table of another shape than ours.
    bool isDamaged() const { return _status == SQLITE_CORRUPT || _status == SQLITE_NOTADB || _status == SQLITE_ERROR; }
    const char* whyNotOpen() const { return sqlite3_errstr(_status); }
    const char* lastError() const { return sqlite3_errmsg(_connection.get()); }

    int execute(const char* sql) { return noteLock(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr)); }
    bool begin() { return noteLock(execute("BEGIN IMMEDIATE"), true) == SQLITE_OK; }
    // Lets the next write wait for a lock again.
    void expectLock() { sqlite3_busy_timeout(_connection.get(), kBusyMilliseconds); }

    // Leaves `value` alone unless the key holds a T.
    template <class T>
    bool read(std::string_view key, T& value) {
        const InUse select = bindKey(_select, key);
        const int status = sqlite3_step(select.get());
        if (status == SQLITE_ROW && holds<T>(select.get())) {
            value = static_cast<T>(sqlite3_column_double(select.get(), 0));
        }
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
    // A lock that outlasts one wait is held on purpose, and maybe for long. Until a write gets
    // through again, nothing waits for it, so that the game stalls once and not at every write.
    int noteLock(int status, bool wrote = false) {
        const bool busy = (status & 0xff) == SQLITE_BUSY;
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

    int open(const char* name) {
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

        status = checkIntegrity();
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
    int _status;
};

SettingsStore::SettingsStore() : _database(std::make_unique<Database>(kInMemory)) {}

SettingsStore::SettingsStore(const fs::path& file) {
    std::error_code reportedByOpening;
    fs::create_directories(file.parent_path(), reportedByOpening);
    const bool emptied = isEmptiedBesideItsJournal(file);
    if (!emptied) _database = std::make_unique<Database>(file.c_str());
    const char* problem = emptied ? sqlite3_errstr(SQLITE_CORRUPT) : _database->whyNotOpen();
    if (emptied || _database->isDamaged()) {
        _database.reset();
        if (moveAside(file)) _database = std::make_unique<Database>(file.c_str());
    }
    if (!_database || !_database->isOpen()) {
        logWarning("progress won't be saved: cannot write %s (%s)", file.c_str(), problem);
        _database = std::make_unique<Database>(kInMemory);
    }
}

SettingsStore::~SettingsStore() = default;

fs::path SettingsStore::defaultFile() {
    const auto folder = [](const char* variable) {
        const char* value = std::getenv(variable);
        return fs::path(value != nullptr ? value : "");
    };
    const fs::path data = folder("XDG_DATA_HOME");
    return (data.is_absolute() ? data : folder("HOME") / ".local/share") / "nightlanterns/settings.db";
}

template <class T>
T SettingsStore::read(Setting<T> setting) {
    const std::lock_guard lock(_mutex);
    T value = setting.fallback;
    // A default that stands in for an unreadable balance must never be written back.
    if (!_database->read(setting.key, value)) noteOutcome(false);
    return value;
}

template <class T>
bool SettingsStore::write(std::string_view key, T value) {
    const std::lock_guard lock(_mutex);
    // SQLite may have rolled a failed transaction back already; a later write would then stand alone.
    if (_inTransaction && !_transactionSound) return false;
    if (_inTransaction) return noteOutcome(_database->write(key, value));
    payGrants();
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
    return update(setting, [amount](std::int64_t value) {
        using Limits = std::numeric_limits<int>;
        return static_cast<int>(std::clamp<std::int64_t>(value + amount, Limits::min(), Limits::max()));
    });
}

void SettingsStore::grant(Setting<int> setting, int amount) {
    const std::lock_guard lock(_mutex);
    _grants.push_back({std::string(setting.key), setting.fallback, amount});
    payGrants();
}

bool SettingsStore::transaction(const std::function<bool()>& body) {
    const std::lock_guard lock(_mutex);
    if (_inTransaction) return _transactionSound = body() && _transactionSound;
    payGrants();
    if (!noteOutcome(_database->begin())) return false;

    _inTransaction = _transactionSound = true;
    const bool kept = body() && _transactionSound && noteOutcome(_database->execute("COMMIT") == SQLITE_OK);
    if (!kept) _database->execute("ROLLBACK");
    _inTransaction = false;
    if (kept) keepFileWhole();
    return kept;
}

void SettingsStore::checkpoint() {
    const std::lock_guard lock(_mutex);
    payGrants();
    _database->execute("PRAGMA wal_checkpoint(PASSIVE)");
}

void SettingsStore::setWriteThrough(bool on) {
    const std::lock_guard lock(_mutex);
    _writeThrough = on;
    // With no frame to hold up, a lock is worth waiting for.
    if (on) _database->expectLock();
    payGrants();
    keepFileWhole();
}

void SettingsStore::payGrants() {
    if (_grants.empty()) return;
    const std::vector<Grant> due = std::exchange(_grants, {});
    const bool paid = transaction([&] {
        return std::ranges::all_of(due, [this](const Grant& each) {
            return add(Setting<int>{each.key, each.fallback}, each.amount);
        });
    });
    if (!paid) _grants.insert(_grants.begin(), due.begin(), due.end());
}

void SettingsStore::keepFileWhole() {
    // Another game may still be reading, and then its own end does this.
    if (_writeThrough) _database->execute("PRAGMA wal_checkpoint(TRUNCATE)");
}

bool SettingsStore::noteOutcome(bool worked) {
    if (worked) return true;
    _transactionSound = false;
    if (!std::exchange(_warnedOfFailure, true)) {
        logWarning("progress could not be saved: %s", _database->lastError());
    }
    return false;
}

}  // namespace nightlanterns
