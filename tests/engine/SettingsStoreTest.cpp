/*
 * Checks that the player's progress, kept in an SQLite file with a write-ahead journal, survives
 * what can happen to it: relaunches, values edited by hand, damage, locks, missing permissions, no
 * home folder, and processes killed in the middle of a purchase. A second SettingsStore on the
 * same file, or plain SQL, serves to see what is on disk rather than in memory. Writes may rest in
 * the journal, until the store is told to write through or to make a checkpoint. Tests that need
 * another process fork one and learn of its failures through its exit code.
 */
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <climits>
#include <csignal>
#include <fstream>
#include <functional>
#include <optional>
#include <random>
#include <thread>

#include "Classes/rules/Shop.h"
#include "tests/support/GameTest.h"

namespace nightlanterns {
namespace {

namespace fs = std::filesystem;

// The defaults are not zero, so a value that fell back to its default can be told from one read as
// 0, false or 0.0.
constexpr Setting<int> kNumber{"number", 7};
constexpr Setting<bool> kFlag{"flag", true};
constexpr Setting<float> kReal{"real", 0.5f};

// Reads the raw bytes, and gives an empty string for a file that is not there.
std::string contents(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), {}};
}

// SQLite keeps the write-ahead journal beside the database, under the same name with this ending.
std::string journalOf(const fs::path& file) { return file.string() + "-wal"; }

using Store = GameTest;

TEST_F(Store, KeepsEachTypeExactlyAcrossLaunches) {
    // The next float after 1, about 1.0000001. Saving it as text with six digits would turn it
    // into 1.
    const auto justPastOne = std::bit_cast<float>(0x3F800001);
    keepStoreIn(folder() / "new/folder/settings.db");
    EXPECT_EQ(store().get(kNumber), 7);
    store().set(kNumber, INT_MIN);
    store().set(kFlag, false);
    store().set(kReal, justPastOne);
    store().set(Setting<float>{"whole"}, 2.0f);

    // Opening the same file again makes the values come from the disk.
    keepStoreIn(folder() / "new/folder/settings.db");
    EXPECT_EQ(store().get(kNumber), INT_MIN);
    EXPECT_EQ(stored("flag"), 0);
    EXPECT_EQ(store().get(kReal), justPastOne);
    EXPECT_EQ(store().get(Setting<float>{"whole"}), 2.0f);
}

// A database browser may store a typed figure as text, and arithmetic on a whole one leaves a real.
TEST_F(Store, WhatSQLiteTakesForANumberReadsAsItWhereTheKeysTypeHoldsItExactlyAndAnythingElseAsItsDefault) {
    keepStoreIn(storeFile());
    // Each row gives a value in SQL and what it reads as in the three types. 4294967296 is beyond
    // an int, so the int falls back to 7, while a float holds that power of two exactly. 1e39 is
    // beyond a float too, and gives 0.5. Text with letters after the figure, a blob and NULL are
    // no numbers for any of them.
    const struct {
        std::string value;
        int number;
        bool flag;
        float real;
    } cases[] = {{"'12'", 12, true, 12},
                 {"'0'", 0, false, 0},
                 {"' 4500 '", 4500, true, 4500},
                 {"'4500.0'", 4500, true, 4500},
                 {"4500.0", 4500, true, 4500},
                 {"0.0", 0, false, 0},
                 {"'+1e3'", 1000, true, 1000},
                 {"4294967296", 7, true, 4294967296.0f},
                 {"'-2.5'", 7, true, -2.5f},
                 {"4500.5", 7, true, 4500.5f},
                 {"2147483648.0", 7, true, 2147483648.0f},
                 {"'4294967296'", 7, true, 4294967296.0f},
                 {"'12 coins'", 7, true, 0.5f},
                 {"'inf'", 7, true, 0.5f},
                 {"'1e39'", 7, true, 0.5f},
                 {"1e39", 7, true, 0.5f},
                 {"''", 7, true, 0.5f},
                 {"x'3132'", 7, true, 0.5f},
                 {"NULL", 7, true, 0.5f}};
    for (const auto& [value, number, flag, real] : cases) {
        // SQLite calls the first column of VALUES column1, so one statement puts the value under
        // all three keys. It goes past the open store, whose next read must see it.
        runSql(storeFile(),
               "REPLACE INTO settings SELECT column1, " + value + " FROM (VALUES ('number'), ('flag'), ('real'))");
        EXPECT_EQ(store().get(kNumber), number) << value;
        EXPECT_EQ(store().get(kFlag), flag) << value;
        EXPECT_EQ(store().get(kReal), real) << value;
    }

    // The second row works on what the first leaves: 5000 less a dagger at 300 is 4700, which
    // times 1.5 is the real number 7050.0. The shop has to show and spend it like a whole number.
    const struct {
        std::string sql;
        std::string balance;
        int afterADagger;
    } balances[] = {{"REPLACE INTO settings VALUES('gold', '5000')", "5,000", 4700},
                    {"UPDATE settings SET value = value * 1.5 WHERE key = 'gold'", "7,050", 6750}};
    for (const auto& [sql, balance, afterADagger] : balances) {
        runSql(storeFile(), sql);
        openShop();
        EXPECT_TRUE(shown(balance)) << sql;
        tap("buy_non.png", 1);
        tap("confirm_non.png");
        EXPECT_EQ(storedIn(storeFile(), "gold"), afterADagger) << sql;
        back();
    }
}

TEST_F(Store, TransactionThatFailsChangesNothingAndSaysSo) {
    keepStoreIn(storeFile());
    // The body itself returns false here, which takes back the write without any warning.
    EXPECT_FALSE(store().transaction([&] { return store().set(kNumber, 1) && false; }));
    EXPECT_EQ(store().get(kNumber), 7);

    refuseWrites("flag");
    // The write in the middle fails. The body still returns true, but the transaction must report
    // failure and undo the number before it as well as the real after it.
    EXPECT_FALSE(store().transaction([&] {
        store().add(kNumber, 1);
        store().set(kFlag, false);
        store().set(kReal, 1.0f);
        return true;
    }));
    EXPECT_EQ(store().get(kNumber), 7);
    EXPECT_EQ(store().get(kReal), 0.5f);
    EXPECT_THAT(takeWarnings(), ElementsAre("progress could not be saved: disk full"));
    // A failed transaction must not stay open, or this write would fail too.
    EXPECT_TRUE(store().add(kNumber, 1));
}

TEST_F(Store, DamagedFileIsMovedAsideAsItWasFoundAndTheGameStartsFresh) {
    runSql(folder() / "sound.db",
           "CREATE TABLE settings(key TEXT PRIMARY KEY, value); INSERT INTO settings VALUES('number', 1)");
    runSql(folder() / "stranger.db", "CREATE TABLE settings(stranger)");
    runSql(folder() / "numbered.db", "CREATE TABLE settings(key INTEGER PRIMARY KEY, value)");
    runSql(folder() / "wider.db", "CREATE TABLE settings(key TEXT PRIMARY KEY, value, since)");
    const std::string sound = contents(folder() / "sound.db");
    // Text that is no database, a file cut in its second page, a good first page followed by
    // rubbish, and three sound databases whose settings table has the wrong columns. The page size
    // is 4096 bytes.
    const std::string damaged[] = {"not a database, but long enough to be taken for one",
                                   sound.substr(0, 5000),
                                   sound.substr(0, 4096) + std::string(sound.size() - 4096, 'x'),
                                   contents(folder() / "stranger.db"),
                                   contents(folder() / "numbered.db"),
                                   contents(folder() / "wider.db")};
    // The journal of an earlier rescue, whose file has gone.
    std::ofstream(storeFile().string() + ".damaged1-wal") << "not this one's";
    // The count starts at 2, because the old journal has taken the name .damaged1. A file moved
    // there would later be opened with a journal that belongs to another.
    for (int n = 2; const std::string& bytes : damaged) {
        SCOPED_TRACE(n);
        // A journal from the round before must not be applied to the new bytes.
        for (const char* journal : {"-wal", "-shm"}) fs::remove(storeFile().string() + journal);
        std::ofstream(storeFile(), std::ios::binary) << bytes;
        SettingsStore reopened(storeFile());
        EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("damaged")));
        const std::string aside = storeFile().string() + ".damaged" + std::to_string(n++);
        EXPECT_EQ(contents(aside), bytes);
        EXPECT_FALSE(fs::exists(aside + "-wal") || fs::exists(aside + "-shm"));
        EXPECT_TRUE(reopened.add(kNumber, 1));
        // 8 is the default 7 plus 1, so nothing of the damaged file, where the number was 1, has
        // come through.
        EXPECT_EQ(SettingsStore(storeFile()).get(kNumber), 8);
    }
    EXPECT_EQ(contents(storeFile().string() + ".damaged1-wal"), "not this one's");
}

TEST_F(Store, FileEmptiedBesideAJournalWithFramesIsDamagedThoughAKilledFirstLaunchIsNot) {
    // Left in the journal, as by a game that was killed.
    SettingsStore(storeFile()).set(kNumber, 1);
    const std::string journal = contents(journalOf(storeFile()));
    // A journal begins with a header of 32 bytes and each frame carries a whole page, so more than
    // 4096 bytes means at least one frame. The first 32 bytes, used below, are the header alone.
    ASSERT_GT(journal.size(), 4096U);
    // A first launch killed at any moment leaves no journal beside an empty file, or an empty one.
    const std::optional<std::string> journals[] = {std::nullopt, "", journal.substr(0, 32), journal};
    for (const std::optional<std::string>& left : journals) {
        for (const char* end : {"", "-wal", "-shm"}) fs::remove(storeFile().string() + end);
        std::ofstream{storeFile()};
        if (left) std::ofstream(journalOf(storeFile()), std::ios::binary) << *left;
        SettingsStore reopened(storeFile());
        // Just the case with frames counts as damage: the empty file has lost what the journal
        // belonged to. The journal is then moved aside under the matching name.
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
    // Copies the file without its journal, as a backup program might, so the quit must have left
    // nothing in the journal.
    fs::copy_file(storeFile(), backup);

    openShop();
    tap("buy_non.png", 1);
    tap("confirm_non.png");
    quit();
    // This grant comes after the game has ended, with no later quit to save it, so it has to reach
    // the file itself.
    application().bridge().addMoney(500);
    fs::copy_file(storeFile(), folder() / "copy.db");
    EXPECT_EQ(SettingsStore(folder() / "copy.db").get(kGold), 4700 + 500);

    // Moves the game off the file before it is replaced, so that no open store writes to it.
    keepStoreIn(folder() / "elsewhere.db");
    fs::copy_file(backup, storeFile(), fs::copy_options::overwrite_existing);
    keepStoreIn(storeFile());
    // A journal left over from the later game would be replayed over the restored file and show
    // 5200 here.
    EXPECT_EQ(stored("gold"), 5000) << "the restored save";
}

TEST_F(Store, LockedFromOutsideItKeepsTheHostsGrantsAndSavesAgainOnceFree) {
    {
        // The starting values are saved and this store is closed before the lock is taken, as
        // nothing can be written after that.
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
        // A plain set reports that it failed, while the host's grants are kept in memory and
        // counted into what the shop shows: 1000 + 500.
        EXPECT_FALSE(store().set(kNumber, 1));
        EXPECT_TRUE(shown("1,500"));
        EXPECT_EQ(storedIn(storeFile(), "gold"), 1000);
    }
    EXPECT_THAT(takeWarnings(),
                ElementsAre("progress waits to be saved: another program holds the store (database is locked)"));
    // Once the lock is gone, going back is enough to save what was kept.
    back();
    EXPECT_TRUE(stored("gold") == 1500 && stored("random_box_purchase_count") == 3);
    EXPECT_TRUE(store().set(kNumber, 1));
}

TEST_F(Store, AtTheEndWhatIsKeptWaitsAFewSecondsForTheLockAndWhatStillCannotBeSavedIsNamed) {
    keepStoreIn(storeFile());
    put("gold", 1000);
    launchToMenu();
    // Held in an optional, so that the thread below can release the lock before the end of the
    // scope.
    std::optional<OutsideLock> lock(std::in_place, storeFile());
    application().bridge().addMoney(500);
    {
        const std::jthread letGo([&] {
            std::this_thread::sleep_for(std::chrono::seconds(1));
            lock.reset();
        });
        // The quit runs while the lock is still held and has to wait about a second for it. The
        // end of the scope then joins the thread before the file is checked.
        quit();
    }
    EXPECT_EQ(storedIn(storeFile(), "gold"), 1500);

    // The lock outlasts the wait, at the end of a game and for a grant from the host's last moments.
    launchToMenu();
    lock.emplace(storeFile());
    application().bridge().addMoney(300);
    quit();
    application().bridge().addLottery();
    lock.reset();
    EXPECT_EQ(storedIn(storeFile(), "gold"), 1500);
    // What is named are the amounts not saved, and not the balance. The file stays at 1500, and
    // the later grant adds its own amount to the list.
    const std::string notSaved = "not saved, since another program holds the store: gold +300";
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("another program holds the store"), notSaved,
                                            notSaved + ", random_box_purchase_count +3"));
}

TEST_F(Store, AReaderThatKeepsTheJournalFromEmptyingAtTheEndIsNamed) {
    keepStoreIn(storeFile());
    launchToMenu();
    put("gold", 1234);
    sqlite3* opened = nullptr;
    sqlite3_open(storeFile().c_str(), &opened);
    const Handle<sqlite3, sqlite3_close> reader(opened);
    // An open transaction that has read keeps its view of the store, so SQLite cannot start the
    // journal afresh while this reader lives.
    ASSERT_EQ(sqlite3_exec(opened, "BEGIN; SELECT count(*) FROM settings", nullptr, nullptr, nullptr), SQLITE_OK);
    quit();
    EXPECT_THAT(takeWarnings(), ElementsAre("the journal " + journalOf(storeFile()) +
                                            " still holds part of the save, since another program has the store open"));
}

// Root writes to any file, so what can't be written is tried by another user, in a process of its
// own that owns `folder`. The result is `body`'s, which gives 0 where all went well.
int asAnotherUser(const fs::path& folder, const std::function<int()>& body) {
    constexpr uid_t kNobody = 65534;
    if (getuid() == 0 && chown(folder.c_str(), kNobody, kNobody) != 0) return -1;
    const pid_t user = fork();
    if (user == 0) {
        // The group goes first, since a process that has given up root may no longer change it.
        if (getuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(100);
        // The child leaves by _exit, so it runs neither the destructors nor the remaining tests of
        // the parent. An exit code keeps 8 bits, so the body's results have to stay below 256.
        _exit(body());
    }
    int status = 0;
    waitpid(user, &status, 0);
    // A child that ended by a signal gives -1, and so cannot be taken for success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Its first launch writes 1 into the file, and a second, killed, leaves 2 in the journal.
void leaveASaveWithItsJournal(const fs::path& file) {
    for (const char* end : {"", "-wal", "-shm"}) fs::remove(file.string() + end);
    {
        SettingsStore first(file);
        first.set(kNumber, 1);
        // Brings the 1 from the journal into the file. The store below goes without this call, so
        // its 2 stays in the journal.
        first.setWriteThrough(true);
    }
    SettingsStore(file).set(kNumber, 2);
}

TEST_F(Store, StoreThatCanBeReadButNotWrittenPlaysThePlayersOwnProgressAndChangesNothingBesideIt) {
    // A failed EXPECT in the child would not reach the parent, so each check ends the child with a
    // code of its own. The tens tell which check failed and the units which case, counted from 1.
    const int failed = asAnotherUser(folder(), [&] {
        const struct {
            bool withJournal;
            std::vector<std::string> readOnly;
        } cases[] = {{false, {""}}, {true, {"", "-wal", "-shm"}}, {true, {"-wal", "-shm"}}};
        // Names with sizes, so that a new file is noticed as well as one that has grown or shrunk.
        const auto listing = [&] {
            std::vector<std::pair<std::string, std::uintmax_t>> files;
            for (const auto& entry : fs::directory_iterator(folder())) {
                files.emplace_back(entry.path().filename(), fs::file_size(entry.path()));
            }
            std::ranges::sort(files);
            return files;
        };
        for (int n = 1; const auto& [withJournal, readOnly] : cases) {
            leaveASaveWithItsJournal(storeFile());
            if (!withJournal) {
                for (const char* journal : {"-wal", "-shm"}) fs::remove(storeFile().string() + journal);
            }
            // Without its journal the save holds the 1 from the file, and with it the newer 2.
            const int progress = withJournal ? 2 : 1;
            for (const std::string& end : readOnly) chmod((storeFile().string() + end).c_str(), 0444);
            const auto before = listing();
            {
                SettingsStore inMemory(storeFile());
                if (inMemory.get(kNumber) != progress || !inMemory.add(kNumber, 10)) _exit(n);
                if (inMemory.get(kNumber) != progress + 10) _exit(n);
                // Even when told to write through, a store that plays from memory must leave the
                // folder as it was.
                inMemory.setWriteThrough(true);
            }
            if (listing() != before) _exit(10 + n);
            for (const std::string& end : readOnly) chmod((storeFile().string() + end).c_str(), 0644);
            SettingsStore allowed(storeFile());
            // Progress made in memory, 10 more, must not have reached the file, and with the
            // permissions back writing works again.
            if (allowed.get(kNumber) != progress || !allowed.set(kNumber, 3)) _exit(20 + n);
            if (SettingsStore(storeFile()).get(kNumber) != 3) _exit(30 + n);
            ++n;
        }
        return 0;
    });
    EXPECT_EQ(failed, 0);
}

// The newest progress then stays where it is, in the journal, for a launch that can write.
TEST_F(Store, ReadOnlySaveWhoseJournalCannotBeReplayedPlaysTheFileAloneAndSaysWhatItLeavesOut) {
    const fs::path temporary = folder() / "temporary";
    // The copy that the store plays from fails in three ways: its folder is missing, there is no
    // room for even one page of 4096 bytes, or there is room for the start and not for all.
    const struct {
        fs::path folder;
        rlim_t room;
    } cases[] = {{folder() / "missing", RLIM_INFINITY}, {temporary, 1024}, {temporary, 16 * 1024}};
    const int failed = asAnotherUser(folder(), [&] {
        fs::create_directory(temporary);
        // Running out of room then costs a write, and not the process.
        std::signal(SIGXFSZ, SIG_IGN);
        for (int n = 1; const auto& [temporaryFolder, room] : cases) {
            leaveASaveWithItsJournal(storeFile());
            for (const char* end : {"", "-wal", "-shm"}) chmod((storeFile().string() + end).c_str(), 0444);
            setenv("TMPDIR", temporaryFolder.c_str(), 1);
            // Lowers just the soft limit. The hard one stays open, since without root a lowered
            // hard limit could not be raised again.
            rlimit limit{room, RLIM_INFINITY};
            setrlimit(RLIMIT_FSIZE, &limit);
            {
                SettingsStore fileAlone(storeFile());
                // The file holds 1 and the journal 2, so 1 means that the journal was left out.
                if (fileAlone.get(kNumber) != 1) return n;
            }
            limit.rlim_cur = RLIM_INFINITY;
            setrlimit(RLIMIT_FSIZE, &limit);
            const std::string said = storeFile().string() +
                                     " (attempt to write a readonly database), so the game plays "
                                     "from a copy of it that leaves out the newest progress, still in its journal";
            if (takeWarnings() != std::vector{"progress won't be saved: cannot write " + said}) return 10 + n;
            // A copy that failed halfway must be cleaned up.
            if (!fs::is_empty(temporary)) return 20 + n;
            for (const char* end : {"", "-wal", "-shm"}) chmod((storeFile().string() + end).c_str(), 0644);
            // With the permissions back, the 2 in the journal is found again.
            if (SettingsStore(storeFile()).get(kNumber) != 2) return 30 + n;
            ++n;
        }
        return 0;
    });
    EXPECT_EQ(failed, 0);
}

TEST_F(Store, FolderInTheSavesPlaceIsLeftAsItIsAndTheGamePlaysFromMemory) {
    const fs::path saves = folder() / "saves";
    // A folder stands where the file should be, once directly and once through a link. It is not a
    // damaged save and must not be moved aside like one.
    fs::create_directories(saves / "settings.db");
    std::ofstream(saves / "settings.db/inside") << "someone's";
    fs::create_directory_symlink(saves / "settings.db", saves / "linked.db");
    const auto listing = [&] {
        std::vector<std::string> files;
        for (const auto& entry : fs::recursive_directory_iterator(saves)) files.push_back(entry.path());
        std::ranges::sort(files);
        return files;
    };
    const auto before = listing();
    for (const char* name : {"settings.db", "linked.db"}) {
        SettingsStore inMemory(saves / name);
        EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("progress won't be saved"))) << name;
        EXPECT_TRUE(inMemory.set(kNumber, 1));
        EXPECT_EQ(inMemory.get(kNumber), 1);
    }
    EXPECT_EQ(listing(), before);
    EXPECT_EQ(contents(saves / "settings.db/inside"), "someone's");
}

// As under a service, or `env -i`.
TEST_F(Store, WithoutHomeInTheEnvironmentTheSaveGoesToTheUsersOwnHomeAndWithNoHomeNowhere) {
    const std::pair<const char*, const char*> variables[] = {{"XDG_DATA_HOME", nullptr}, {"HOME", nullptr}};
    std::vector<std::optional<std::string>> saved;
    for (const auto& [name, unused] : variables) {
        const char* value = std::getenv(name);
        // Copies the text at once, since the pointer from getenv may not outlive the changes to
        // the environment below.
        saved.push_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
    }
    const passwd* user = getpwuid(getuid());
    ASSERT_TRUE(user != nullptr && fs::path(user->pw_dir).is_absolute());
    unsetenv("XDG_DATA_HOME");
    // Unset, empty and relative are three ways of having no usable HOME. In each the home comes
    // from the user database.
    for (const char* home : {static_cast<const char*>(nullptr), "", "."}) {
        if (home == nullptr) {
            unsetenv("HOME");
        } else {
            setenv("HOME", home, 1);
        }
        EXPECT_EQ(SettingsStore::defaultFile(), fs::path(user->pw_dir) / ".local/share/nightlanterns/settings.db")
            << (home != nullptr ? home : "unset");
    }
    for (int i = 0; const auto& [name, unused] : variables) {
        if (const auto& value = saved[i++]) setenv(name, value->c_str(), 1);
    }

    const fs::path working = fs::current_path();
    // A store that took the empty path as a relative one would leave its files in the working
    // folder, so the test works in an empty one and looks there afterwards.
    fs::current_path(folder());
    {
        SettingsStore nowhere{fs::path()};
        EXPECT_TRUE(nowhere.set(kNumber, 1));
        EXPECT_EQ(nowhere.get(kNumber), 1);
    }
    fs::current_path(working);
    EXPECT_TRUE(fs::is_empty(folder()));
    EXPECT_THAT(takeWarnings(), ElementsAre("progress won't be saved: there is no home folder to keep it in"));
}

TEST_F(Store, RunsFromMemoryWhereItCannotWrite) {
    // A plain file stands where a folder is needed, which stops even root from creating the save.
    std::ofstream(folder() / "file") << "in the way";
    keepStoreIn(folder() / "file/settings.db");
    EXPECT_THAT(takeWarnings(), ElementsAre(HasSubstr("progress won't be saved")));
    EXPECT_TRUE(store().set(kNumber, 1));
    EXPECT_EQ(store().get(kNumber), 1);
}

// Large enough that no buyer here runs out of coins, and small enough that the fortune with all
// grants on top still fits an int.
constexpr int kFortune = 1'000'000'000;

// Coins plus the price of the daggers bought. A purchase moves value from one to the other and
// leaves the sum alone, so a purchase saved by half, or an update lost, changes it.
int worth(SettingsStore& store) { return store.get(kGold) + store.get(kDagger.units()) * kDagger.price; }

// Writes a byte to `pipe` for every purchase that has returned.
[[noreturn]] void buyForEver(const fs::path& file, int pipe) {
    SettingsStore store(file);
    for (int bought = 1;; ++bought) {
        // The byte follows the return of buy, so the reader never counts a purchase that was not
        // yet reported as done.
        if (buy(store, kDagger.units(), kDagger.price) != Deal::Done || write(pipe, ".", 1) != 1) _exit(1);
        // Copying the journal into the file now and then lets the kill fall into that work too.
        if (bought % 50 == 0) store.checkpoint();
    }
}

TEST_F(Store, NothingIsLostWhenABuyingProcessIsKilled) {
    SettingsStore(storeFile()).set(kGold, kFortune);
    // The fixed seed gives the same waiting times in each run.
    std::mt19937 random(1);
    int unitsBefore = 0;
    for (int round = 0; round < 100; ++round) {
        std::array<int, 2> ends{};
        ASSERT_EQ(pipe(ends.data()), 0);
        const pid_t buyer = fork();
        if (buyer == 0) buyForEver(storeFile(), ends[1]);
        // The parent gives up its own writing end, or the reads below would wait for ever once the
        // child is dead.
        close(ends[1]);

        // Every fifth dies while it may still be opening the store; the others once they are buying.
        char byte = 0;
        // Waits for the first purchase, so the kill finds a process that is buying. Every fifth
        // round skips the wait.
        int reported = round % 5 == 0 ? 0 : static_cast<int>(read(ends[0], &byte, 1));
        usleep(random() % 8000);
        ::kill(buyer, SIGKILL);
        int status = 0;
        waitpid(buyer, &status, 0);
        // The buyer must have died by the signal. Leaving by its own _exit(1) would mean that a
        // purchase had failed.
        ASSERT_TRUE(WIFSIGNALED(status));
        while (read(ends[0], &byte, 1) == 1) ++reported;
        close(ends[0]);

        SettingsStore reopened(storeFile());
        ASSERT_EQ(worth(reopened), kFortune) << "round " << round;
        const int units = reopened.get(kDagger.units());
        // At least as many daggers as were reported must be there. There may be one more, saved
        // just before the kill and not yet reported. The exchange keeps this round's count for the
        // next one.
        ASSERT_GE(units - std::exchange(unitsBefore, units), reported) << "round " << round;
    }
    // Of the 100 rounds, 80 wait for at least one purchase.
    EXPECT_GE(unitsBefore, 80);
}

TEST_F(Store, TwoRunningGamesLoseNoneOfEachOthersRewards) {
    constexpr int kTimes = 2000;
    SettingsStore(storeFile()).set(kGold, kFortune);
    // Forks before this test opens its own store, as an SQLite connection must not be carried into
    // a child.
    const pid_t other = fork();
    if (other == 0) {
        SettingsStore store(storeFile());
        HostBridge bridge(store);
        for (int i = 0; i < kTimes; ++i) bridge.addMoney(500);
        // The child leaves by _exit, which runs no destructor, so anything the store still keeps
        // has to be saved here.
        store.setWriteThrough(true);
        _exit(0);
    }
    keepStoreIn(storeFile());
    int bought = 0;
    // A purchase may be refused while the other process holds the store, so just those reported as
    // done are counted, and the file must agree with that count.
    for (int i = 0; i < kTimes; ++i) bought += buy(store(), kDagger.units(), kDagger.price) == Deal::Done ? 1 : 0;
    int status = 0;
    waitpid(other, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(stored("weapon1_purchase_count"), bought);
    // The other process granted 2000 times 500, one million, and purchases leave the sum as it
    // was.
    EXPECT_EQ(worth(store()), kFortune + kTimes * 500);
}

TEST_F(Store, NothingIsLostWhileTheHostGrantsCoinsFromAnotherThread) {
    constexpr int kTimes = 3000;
    keepStoreIn(storeFile());
    store().set(kGold, kFortune);
    // Both threads work on the one store, the grants through this bridge and the purchases
    // directly.
    HostBridge bridge(store());
    {
        // The end of the scope joins this thread, so all the grants are in before the sums are
        // checked.
        const std::jthread adverts([&] {
            for (int i = 0; i < kTimes; ++i) bridge.addMoney(500);
        });
        for (int i = 0; i < kTimes; ++i) buy(store(), kDagger.units(), kDagger.price);
    }
    // Unlike with two processes, no purchase may be refused here, so all 3000 must be stored.
    EXPECT_EQ(stored("weapon1_purchase_count"), kTimes);
    EXPECT_EQ(worth(store()), kFortune + kTimes * 500);
}

}  // namespace
}  // namespace nightlanterns
