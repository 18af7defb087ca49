#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <climits>
#include <csignal>
#include <fstream>
#include <optional>
#include <random>

#include "Classes/rules/Shop.h"
#include "tests/support/GameTest.h"

namespace nightlanterns {
namespace {

namespace fs = std::filesystem;

constexpr Setting<int> kNumber{"number", 7};
constexpr Setting<bool> kFlag{"flag", true};
constexpr Setting<float> kReal{"real", 0.5f};

std::string contents(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

std::string journalOf(const fs::path& file) { return file.string() + "-wal"; }

// Holds the store's lock until the end of its scope, as another program may.
class OutsideLock {
public:
    explicit OutsideLock(const fs::path& file) {
        sqlite3* opened = nullptr;
        sqlite3_open(file.c_str(), &opened);
        _database.reset(opened);
        EXPECT_EQ(sqlite3_exec(opened, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~OutsideLock() { sqlite3_exec(_database.get(), "COMMIT", nullptr, nullptr, nullptr); }

private:
    Handle<sqlite3, sqlite3_close> _database;
};

using Store = GameTest;

TEST_F(Store, KeepsEachTypeExactlyAcrossLaunches) {
    const auto justPastOne = std::bit_cast<float>(0x3F800001);
    keepStoreIn(folder() / "new/folder/settings.db");
    EXPECT_EQ(store().get(kNumber), 7);
    store().set(kNumber, INT_MIN);
    store().set(kFlag, false);
    store().set(kReal, justPastOne);
    store().set(Setting<float>{"whole"}, 2.0f);

    keepStoreIn(folder() / "new/folder/settings.db");
    EXPECT_EQ(store().get(kNumber), INT_MIN);
    EXPECT_EQ(stored("flag"), 0);
    EXPECT_EQ(store().get(kReal), justPastOne);
    EXPECT_EQ(store().get(Setting<float>{"whole"}), 2.0f);
}

TEST_F(Store, ValueOfTheWrongTypeReadsAsItsDefault) {
    keepStoreIn(storeFile());
    for (const std::string value : {"'12'", "x'01'", "NULL", "4294967296"}) {
        runSql(storeFile(),
               "REPLACE INTO settings SELECT column1, " + value + " FROM (VALUES ('number'), ('flag'), ('real'))");
        EXPECT_EQ(store().get(kNumber), 7) << value;
        EXPECT_TRUE(store().get(kFlag)) << value;
        EXPECT_EQ(store().get(kReal), 0.5f) << value;
    }
    runSql(storeFile(), "UPDATE settings SET value = 0.0");
    EXPECT_EQ(store().get(kNumber), 7);
}

TEST_F(Store, TransactionThatFailsChangesNothingAndSaysSo) {
    keepStoreIn(storeFile());
    EXPECT_FALSE(store().transaction([&] { return store().set(kNumber, 1) && false; }));
    EXPECT_EQ(store().get(kNumber), 7);

    refuseWrites("flag");
    EXPECT_FALSE(store().transaction([&] {
        store().add(kNumber, 1);
        store().set(kFlag, false);
        store().set(kReal, 1.0f);
        return true;
    }));
    EXPECT_EQ(store().get(kNumber), 7);
    EXPECT_EQ(store().get(kReal), 0.5f);
    EXPECT_THAT(takeWarnings(), ElementsAre("progress could not be saved: disk full"));
    EXPECT_TRUE(store().add(kNumber, 1));
}

TEST_F(Store, DamagedFileIsMovedAsideWholeAndTheGameStartsFresh) {
    runSql(folder() / "sound.db",
           "CREATE TABLE settings(key TEXT PRIMARY KEY, value); INSERT INTO settings VALUES('number', 1)");
    runSql(folder() / "other.db", "CREATE TABLE settings(stranger)");
    const std::string sound = contents(folder() / "sound.db");
    const std::string damaged[] = {"not a database, but long enough to be taken for one", sound.substr(0, 5000),
                                   sound.substr(0, 4096) + std::string(sound.size() - 4096, 'x'),
                                   contents(folder() / "other.db")};
    for (int n = 1; const std::string& bytes : damaged) {
        for (const char* journal : {"-wal", "-shm"}) fs::remove(storeFile().string() + journal);
        std::ofstream(storeFile(), std::ios::binary) << bytes;
        SettingsStore reopened(storeFile());
        EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("damaged")));
        const std::string aside = contents(storeFile().string() + ".damaged" + std::to_string(n++));
        EXPECT_TRUE(aside.size() == bytes.size() && aside.ends_with(bytes.substr(bytes.size() / 2)));
        EXPECT_TRUE(reopened.add(kNumber, 1));
        EXPECT_EQ(SettingsStore(storeFile()).get(kNumber), 8);
    }
}

TEST_F(Store, FileEmptiedBesideAJournalWithFramesIsDamagedThoughAKilledFirstLaunchIsNot) {
    // Left in the journal, as by a game that was killed.
    SettingsStore(storeFile()).set(kNumber, 1);
    const std::string journal = contents(journalOf(storeFile()));
    ASSERT_GT(journal.size(), 4096U);
    // A first launch killed at any moment leaves no journal beside an empty file, or an empty one.
    const std::optional<std::string> journals[] = {std::nullopt, "", journal.substr(0, 32), journal};
    for (const std::optional<std::string>& left : journals) {
        for (const char* end : {"", "-wal", "-shm"}) fs::remove(storeFile().string() + end);
        std::ofstream{storeFile()};
        if (left) std::ofstream(journalOf(storeFile()), std::ios::binary) << *left;
        SettingsStore reopened(storeFile());
        if (left == journal) {
            EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("damaged")));
            EXPECT_EQ(contents(journalOf(storeFile().string() + ".damaged1")), journal);
        }
        EXPECT_TRUE(reopened.add(kNumber, 1));
        EXPECT_EQ(SettingsStore(storeFile()).get(kNumber), 8);
    }
}

TEST_F(Store, AfterAGameTheFileAloneIsTheWholeSaveWithWhatTheHostGrantsLater) {
    const fs::path backup = folder() / "backup.db";
    keepStoreIn(storeFile());
    put("gold", 5000);
    launchToMenu();
    quit();
    fs::copy_file(storeFile(), backup);

    openShop();
    tap("buy_non.png", 1);
    tap("confirm_non.png");
    quit();
    application().bridge().addMoney(500);
    fs::copy_file(storeFile(), folder() / "copy.db");
    EXPECT_EQ(SettingsStore(folder() / "copy.db").get(kGold), 4700 + 500);

    keepStoreIn(folder() / "elsewhere.db");
    fs::copy_file(backup, storeFile(), fs::copy_options::overwrite_existing);
    keepStoreIn(storeFile());
    EXPECT_EQ(stored("gold"), 5000) << "the restored save";
}

TEST_F(Store, LockedFromOutsideItKeepsTheHostsGrantsAndSavesAgainOnceFree) {
    {
        SettingsStore earlier(storeFile());
        earlier.set(kGold, 1000);
        earlier.set(Setting<int>{"intro_movie_value"}, 0);
    }
    {
        const OutsideLock lock(storeFile());
        keepStoreIn(storeFile());
        launchToMenu();
        application().bridge().addMoney(500);
        application().bridge().addLottery();
        openShop();
        EXPECT_FALSE(store().set(kNumber, 1));
        EXPECT_TRUE(shown("1,000"));
    }
    EXPECT_THAT(takeWarnings(), ElementsAre("progress could not be saved: database is locked"));
    back();
    EXPECT_TRUE(stored("gold") == 1500 && stored("random_box_purchase_count") == 3);
    EXPECT_TRUE(store().set(kNumber, 1));
}

// Root writes to any file, so the launches are made by another user.
TEST_F(Store, OneLaunchOnAReadOnlyFileLeavesItWritableOnceItIsAllowedAgain) {
    constexpr uid_t kNobody = 65534;
    if (getuid() == 0) {
        ASSERT_EQ(chown(folder().c_str(), kNobody, kNobody), 0);
    }
    const pid_t user = fork();
    if (user == 0) {
        if (getuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(2);
        {
            SettingsStore first(storeFile());
            first.set(kNumber, 1);
            first.setWriteThrough(true);
        }
        for (const char* journal : {"-wal", "-shm"}) fs::remove(storeFile().string() + journal);
        chmod(storeFile().c_str(), 0444);
        const bool ranInMemory = SettingsStore(storeFile()).set(kNumber, 2);
        chmod(storeFile().c_str(), 0644);
        SettingsStore allowed(storeFile());
        const bool sound = ranInMemory && allowed.get(kNumber) == 1 && allowed.set(kNumber, 3);
        _exit(sound && SettingsStore(storeFile()).get(kNumber) == 3 ? 0 : 1);
    }
    int status = 0;
    waitpid(user, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST_F(Store, RunsFromMemoryWhereItCannotWrite) {
    std::ofstream(folder() / "file") << "in the way";
    keepStoreIn(folder() / "file/settings.db");
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("progress won't be saved")));
    EXPECT_TRUE(store().set(kNumber, 1));
    EXPECT_EQ(store().get(kNumber), 1);
}

constexpr int kFortune = 1'000'000'000;

int worth(SettingsStore& store) { return store.get(kGold) + store.get(kDagger.units()) * kDagger.price; }

// Writes a byte to `pipe` for every purchase that has returned.
[[noreturn]] void buyForEver(const fs::path& file, int pipe) {
    SettingsStore store(file);
    for (int bought = 1;; ++bought) {
        if (buy(store, kDagger.units(), kDagger.price) != Deal::Done || write(pipe, ".", 1) != 1) _exit(1);
        if (bought % 50 == 0) store.checkpoint();
    }
}

TEST_F(Store, NothingIsLostWhenABuyingProcessIsKilled) {
    SettingsStore(storeFile()).set(kGold, kFortune);
    std::mt19937 random(1);
    int unitsBefore = 0;
    for (int round = 0; round < 100; ++round) {
        std::array<int, 2> ends{};
        ASSERT_EQ(pipe(ends.data()), 0);
        const pid_t buyer = fork();
        if (buyer == 0) buyForEver(storeFile(), ends[1]);
        close(ends[1]);

        // Every fifth dies while it may still be opening the store; the others once they are buying.
        char byte = 0;
        int reported = round % 5 == 0 ? 0 : static_cast<int>(read(ends[0], &byte, 1));
        usleep(random() % 8000);
        ::kill(buyer, SIGKILL);
        int status = 0;
        waitpid(buyer, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        while (read(ends[0], &byte, 1) == 1) ++reported;
        close(ends[0]);

        SettingsStore reopened(storeFile());
        ASSERT_EQ(worth(reopened), kFortune) << "round " << round;
        const int units = reopened.get(kDagger.units());
        ASSERT_GE(units - std::exchange(unitsBefore, units), reported) << "round " << round;
    }
    EXPECT_GE(unitsBefore, 80);
}

TEST_F(Store, TwoRunningGamesLoseNoneOfEachOthersRewards) {
    constexpr int kTimes = 2000;
    SettingsStore(storeFile()).set(kGold, kFortune);
    const pid_t other = fork();
    if (other == 0) {
        SettingsStore store(storeFile());
        HostBridge bridge(store);
        for (int i = 0; i < kTimes; ++i) bridge.addMoney(500);
        store.setWriteThrough(true);
        _exit(0);
    }
    keepStoreIn(storeFile());
    int bought = 0;
    for (int i = 0; i < kTimes; ++i) bought += buy(store(), kDagger.units(), kDagger.price) == Deal::Done ? 1 : 0;
    int status = 0;
    waitpid(other, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(stored("weapon1_purchase_count"), bought);
    EXPECT_EQ(worth(store()), kFortune + kTimes * 500);
}

TEST_F(Store, NothingIsLostWhileTheHostGrantsCoinsFromAnotherThread) {
    constexpr int kTimes = 3000;
    keepStoreIn(storeFile());
    store().set(kGold, kFortune);
    HostBridge bridge(store());
    {
        const std::jthread adverts([&] {
            for (int i = 0; i < kTimes; ++i) bridge.addMoney(500);
        });
        for (int i = 0; i < kTimes; ++i) buy(store(), kDagger.units(), kDagger.price);
    }
    EXPECT_EQ(stored("weapon1_purchase_count"), kTimes);
    EXPECT_EQ(worth(store()), kFortune + kTimes * 500);
}

}  // namespace
}  // namespace nightlanterns
