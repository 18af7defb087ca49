#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <climits>
#include <cstdlib>
#include <utility>

#include "Classes/Screen.h"
#include "engine/base/Handle.h"
#include "tests/support/Harness.h"

namespace nightlanterns {

using enum ZombieLane;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Gone, with all that is in it, at the end of its scope.
struct TempFolder {
    TempFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "nightlanterns-XXXXXX";
        path = mkdtemp(pattern.data());
    }
    ~TempFolder() { std::filesystem::remove_all(path); }

    std::filesystem::path path;
};

// Works on a store's file from outside the game.
inline void runSql(const std::filesystem::path& file, const std::string& sql) {
    sqlite3* opened = nullptr;
    sqlite3_open(file.c_str(), &opened);
    const Handle<sqlite3, sqlite3_close> database(opened);
    ASSERT_EQ(sqlite3_exec(opened, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(opened);
}

// Holds the store's lock until the end of its scope, as another program may.
class OutsideLock {
public:
    explicit OutsideLock(const std::filesystem::path& file) {
        sqlite3* opened = nullptr;
        sqlite3_open(file.c_str(), &opened);
        _database.reset(opened);
        EXPECT_EQ(sqlite3_exec(opened, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~OutsideLock() { sqlite3_exec(_database.get(), "COMMIT", nullptr, nullptr, nullptr); }
    OutsideLock(const OutsideLock&) = delete;
    OutsideLock& operator=(const OutsideLock&) = delete;

    // What the other program changes, stored when it lets go.
    void run(const std::string& sql) {
        EXPECT_EQ(sqlite3_exec(_database.get(), sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    }

private:
    Handle<sqlite3, sqlite3_close> _database;
};

// What the file holds, whatever the game keeps in memory.
inline int storedIn(const std::filesystem::path& file, std::string_view key) {
    return SettingsStore(file).get(Setting<int>{key, INT_MIN});
}

// Within half a unit.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "it is at " << arg.centre().x << ", " << arg.centre().y;
    return std::abs(arg.centre().x - x) < 0.5 && std::abs(arg.centre().y - y) < 0.5;
}

// A test fails on any warning that it has not taken, a missing resource above all.
class GameTest : public testing::Test, private TempFolder, public Harness {
protected:
    ~GameTest() override { EXPECT_THAT(warnings, IsEmpty()); }

    std::vector<std::string> takeWarnings() { return std::exchange(warnings, {}); }
    const std::filesystem::path& folder() const { return path; }
    std::filesystem::path storeFile() const { return path / "settings.db"; }

    // From now on every write of the key fails, as on a full disk. Needs `keepStoreIn(storeFile())`.
    void refuseWrites(const std::string& key) {
        runSql(storeFile(), "CREATE TRIGGER refuse_" + key + " BEFORE INSERT ON settings WHEN NEW.key = '" + key +
                                "' BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    }

    // How full the bar with that picture is drawn.
    float percentOf(std::string_view bar) {
        return std::round(1000 * find(bar).bounds.size.width / textures().get(bar)->size.width) / 10;
    }
};

}  // namespace nightlanterns
