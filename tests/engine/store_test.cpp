/*
 * Tests the key-value store on real SQLite files: what it gives back after restarts, kills,
 * damage, full disks, read-only folders, refused file locks and a second copy. Some tests go
 * through the running app and move it between data folders by changing
 * `settings.files.writableFolder` and restarting; others build `KeyValueStore` objects on a path
 * directly. Two helpers serve the harder cases: one forks a process that writes until it is
 * killed, the other watches the temporary folder. Where a store must be closed before its file is
 * opened again, it sits in an inner scope or is a temporary.
 */
#include <csignal>
#include <limits>
#include <map>
#include <set>

#include <sqlite3.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/app_test.h"
#include "support/file_locks.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Store : AppTest {
    // Worked out once, when the fixture is built, so it still names the file in the first folder
    // after a test points the settings elsewhere.
    fs::path file = files().writablePath("store.db");
};

TEST_F(Store, KeepsTypedValuesInAPrivatePlainTable) {
    store().setInt("n", -7);
    store().setBool("b", true);
    // The quote, the SQL, the line break and the character outside ASCII would each show a value
    // pasted into a statement or cut on its way to the file.
    store().setString("s", "'); DROP TABLE kv; --\n益");
    restart();
    EXPECT_EQ(store().getInt("n"), -7);
    EXPECT_EQ(store().getString("s"), "'); DROP TABLE kv; --\n益");
    // A value of the other type counts as absent: the caller's default comes back, not a
    // conversion.
    EXPECT_EQ(store().getInt("s", 20), 20);
    EXPECT_EQ(store().getString("n", "fallback"), "fallback");
    // Goes through the whole folder, so that any side file beside the database is held to mode
    // 0600 too.
    for (const auto& entry : fs::directory_iterator(files().writableFolder)) {
        EXPECT_EQ(entry.status().permissions(), fs::perms::owner_read | fs::perms::owner_write) << entry;
    }

    const auto outside = sqlite::open(file, SQLITE_OPEN_READWRITE);
    // Matches only if true was stored as the integer 1. The new value, 1 << 40 or
    // 1,099,511,627,776, does not fit an int, so the read below must give the largest int and not
    // the low bits, which are 0.
    const auto raise =
        sqlite::prepare(outside, "UPDATE kv SET value = 1 << 40 WHERE key = 'b' AND value = 1");
    sqlite3_step(raise.get());
    EXPECT_EQ(store().getInt("b"), std::numeric_limits<int>::max());
}

TEST_F(Store, ADamagedFileIsSetAsideAndTheAppStartsAfresh) {
    store().setInt("n", 1);
    const fs::path data = files().writableFolder;
    // The app moves to another folder, so that it no longer uses this file while the test reads
    // and overwrites it.
    settings.files.writableFolder = data / "elsewhere";
    restart();
    const std::string sound = *readFile(file);
    settings.files.writableFolder = data;

    // No database at all, one cut to half its length, and one of full length with only its first
    // 4096 bytes intact. The order matters: earlier files set aside stay in the folder, so each
    // case expects the next free name.
    const std::pair<std::string, std::string> cases[]{
        {"this is no database, though it is long enough to be read as one", "store.db.damaged"},
        {sound.substr(0, sound.size() / 2), "store.db.damaged2"},
        {sound.substr(0, 4096) + std::string(sound.size() - 4096, '\xAB'), "store.db.damaged3"}};
    for (const auto& [bytes, aside] : cases) {
        writeFile(file, bytes);
        {
            // Closed at the end of the scope, so that the next line reads 2 from the file and not
            // from this store's memory.
            KeyValueStore fresh(file);
            EXPECT_EQ(fresh.getInt("n"), 0);
            fresh.setInt("m", 2);
        }
        EXPECT_EQ(KeyValueStore(file).getInt("m"), 2);
        EXPECT_EQ(readFile(data / aside), bytes);
        // One line in each round: `problems()` is expected to give only what was reported since it
        // was last asked.
        EXPECT_THAT(problems(), ElementsAre(HasSubstr(aside)));
    }
}

TEST_F(Store, AFolderThatCannotBeWrittenIsReportedAndValuesLastForTheRun) {
    // Not even root can make a folder inside a file.
    settings.files.writableFolder = support::bakedAssets() / "strings.plist/data";
    restart();
    // The write is accepted although nothing can be stored; the read that follows is served from
    // this run's memory.
    store().setInt("n", 3);
    EXPECT_EQ(store().getInt("n"), 3);
    EXPECT_THAT(problems(), ElementsAre(HasSubstr("store.db: cannot be written")));
}

TEST_F(Store, AFolderThatCannotBeWrittenAnyMoreStillGivesAllThatItsFileHolds) {
    launch();
    tapPicture("yszc_btn_ok.png");
    store().setInt("appUseTime_new", 5);
    store().setInt("savedItemNo", 16);
    const fs::path data = files().writableFolder;
    // Ending the app's use of the folder first leaves a database that was closed in good order.
    // The check for the -shm file confirms it, since the case of a killed app has a test of its
    // own.
    settings.files.writableFolder = data / "elsewhere";
    restart();
    ASSERT_FALSE(fileExists(file.string() + "-shm")) << "the app that used the folder has ended";

    settings.files.writableFolder = data;
    {
        const support::UnwritableFolder readOnly(data);
        launch();
        EXPECT_FALSE(shows("yszc_btn_ok.png")) << "the consent given is stored";
        EXPECT_EQ(stored<int>("savedItemNo"), 16);
        // 5 was stored, and the launch in the read-only folder adds one, which shows that counting
        // works on top of values that can only be read.
        EXPECT_EQ(stored<int>("appUseTime_new"), 6) << "counted on for this run";
        store().setInt("savedItemNo", 17);
        EXPECT_EQ(stored<int>("savedItemNo"), 17);
        EXPECT_THAT(problems(), ElementsAre("" + file.string() +
                                            ": cannot be written; what it holds is read, "
                                            "but new progress lasts only until the app ends"));
    }
    restart();
    // The 17 set while the folder was read-only lived in that run alone, so the file still has 16.
    EXPECT_EQ(stored<int>("savedItemNo"), 16);
}

TEST(StoreFile, AnyTableKeepsOneValueOfEachKeyAndTakesNewWrites) {
    struct Layout {
        const char* schema;
        // What "n" is to read as once 1, 2 and 3 have been inserted under it in that order.
        int n;
    };
    // Without a unique index on the key alone, OR REPLACE finds no conflict and all five rows
    // stay, so the store has to choose the newest. With one, only 3 is left. The partial index
    // makes 's' unique but leaves 'n' with three rows.
    const Layout layouts[]{
        {"CREATE TABLE kv(key TEXT, value)", 3},
        {"CREATE TABLE kv(key TEXT, value); CREATE INDEX byKey ON kv(key)", 3},
        {"CREATE TABLE kv(key TEXT, value); CREATE UNIQUE INDEX byKey ON kv(key) WHERE key <> 'n'", 3},
        {"CREATE TABLE kv(key TEXT, value); CREATE UNIQUE INDEX byKey ON kv(key, value)", 3},
        {"CREATE TABLE kv(key TEXT, value); CREATE UNIQUE INDEX byKey ON kv(key)", 3},
        {"CREATE TABLE kv(key TEXT UNIQUE, value)", 3},
        {"CREATE TABLE kv(key TEXT PRIMARY KEY, value) WITHOUT ROWID", 3},
        // Such a table keeps its rows in the order of their values, not of their writes: what a read has
        // always found, the first, stays.
        {"CREATE TABLE kv(key TEXT, value, PRIMARY KEY(key, value)) WITHOUT ROWID", 1},
    };
    for (const auto& [schema, n] : layouts) {
        const support::TempFolder folder;
        const fs::path file = folder / "store.db";
        {
            const auto earlier = sqlite::open(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            const std::string rows = std::string(schema) +
                                     "; INSERT OR REPLACE INTO kv VALUES('n', 1), ('s', 'old'), ('n', 2), "
                                     "('s', 'new'), ('n', 3)";
            ASSERT_EQ(sqlite3_exec(earlier.get(), rows.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
        }
        {
            KeyValueStore store(file);
            EXPECT_EQ(store.getInt("n"), n) << schema;
            // Holds for the last layout as well, though it reads the first row by value: 'new'
            // sorts before 'old'.
            EXPECT_EQ(store.getString("s"), "new") << schema;
            store.setInt("n", 4);
        }
        // A fresh store has to find the new number, which fails if the write only added a row
        // behind older ones for the same key.
        EXPECT_EQ(KeyValueStore(file).getInt("n"), 4) << schema;
        EXPECT_FALSE(fileExists(folder / "store.db.damaged")) << schema;
    }
}

TEST_F(Store, ATableThatCannotBeRebuiltIsReadAsItStandsAndKeptInPlace) {
    const support::TempFolder folder;
    const fs::path other = folder / "store.db";
    // The key is not unique, so 'n' has two rows, and the view depends on the table, which stands
    // in the way of replacing it.
    const char* const rows =
        "CREATE TABLE kv(key TEXT, value); CREATE VIEW progress AS SELECT key FROM kv;"
        "INSERT INTO kv VALUES('n', 1), ('s', 'kept'), ('n', 2)";
    {
        const auto earlier = sqlite::open(other, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        ASSERT_EQ(sqlite3_exec(earlier.get(), rows, nullptr, nullptr, nullptr), SQLITE_OK);
    }
    {
        KeyValueStore kept(other);
        EXPECT_EQ(kept.getString("s"), "kept");
        // The first row, where a table that could be rebuilt would give the newest, 2.
        EXPECT_EQ(kept.getInt("n"), 1) << "as the file reads";
        // A write would add a row that no read finds, so it is kept for the run only, and said so.
        kept.setInt("n", 5);
        EXPECT_EQ(kept.getInt("n"), 5);
    }
    EXPECT_THAT(problems(), ElementsAre(other.string() + ": cannot be written; what it holds is read, "
                                                         "but new progress lasts only until the app ends"));
    EXPECT_FALSE(fileExists(folder / "store.db.damaged"));
    // Opened read-only, so that the check itself cannot change the file.
    const auto after = sqlite::open(other, SQLITE_OPEN_READONLY);
    const auto count = sqlite::prepare(after, "SELECT count(*) FROM kv");
    ASSERT_EQ(sqlite3_step(count.get()), SQLITE_ROW);
    // The three rows inserted above: neither was the double 'n' removed nor the 5 added.
    EXPECT_EQ(sqlite3_column_int(count.get(), 0), 3);
}

TEST(StoreFile, SeveralValuesAreKeptAllOrNoneAndTheCallerIsToldWhich) {
    support::SmallDisk disk;
    if (!disk.isMounted()) GTEST_SKIP() << "no file system of its own can be mounted here";
    const fs::path file = disk.path() / "store.db";
    // Together they take several pages, so that a disk may have room for some of them.
    const auto values = [](const std::string& text) {
        std::map<std::string, std::string> all;
        // Each value is the text and 2000 copies of its key's letter, so "old" gives 2003 bytes,
        // and the three together about 6000, more than one page of 4096 holds.
        for (const char* key : {"a", "b", "c"}) all[key] = text + std::string(2000, key[0]);
        return all;
    };
    // Reads through a connection of its own, so it sees what was committed to the file and nothing
    // that the store merely remembers.
    const auto inFile = [&file] {
        const auto reader = sqlite::open(file, SQLITE_OPEN_READONLY);
        const auto select = sqlite::prepare(reader, "SELECT key, value FROM kv WHERE key IN ('a', 'b', 'c')");
        std::map<std::string, std::string> all;
        while (sqlite3_step(select.get()) == SQLITE_ROW) {
            all[sqlite::columnText(select, 0)] = sqlite::columnText(select, 1);
        }
        return all;
    };

    // In between no room and plenty, whether the write fits is left open. What must hold for each
    // size is that the file agrees with the answer: all new values after true, all old ones after
    // false.
    for (const std::size_t room : {0, 4096, 8192, 16384, 24576, 65536}) {
        disk.empty();
        KeyValueStore store(file);
        ASSERT_TRUE(store.setStrings(values("old")));
        disk.fill(room);
        const bool kept = store.setStrings(values("new"));
        EXPECT_EQ(inFile(), values(kept ? "new" : "old")) << "with room for " << room;
        // Holds whatever `kept` says, since a refused write still counts in memory.
        EXPECT_EQ(store.getString("a"), values("new")["a"]) << "for this run, at least";
        if (room == 0 || room == 65536) {
            EXPECT_EQ(kept, room > 0) << "with room for " << room;
        }

        // The same store stays open while room comes back, because the refused values are only in
        // its memory. Writing the unrelated key "n" must bring them into the file.
        disk.empty();
        EXPECT_TRUE(store.setInt("n", 1)) << "with room for " << room;
        EXPECT_EQ(inFile(), values("new")) << "what was refused is kept along with the next write";
    }
}

/// A process that counts upwards under one key, and tells each number once its write has returned.
class Writer {
public:
    // The child never leaves this constructor: it writes until it is killed or the pipe fails.
    // Call `killAfter` exactly once for each object, as that is what ends and reaps the child and
    // closes the pipe.
    Writer(const fs::path& file, const std::string& key) {
        int ends[2];
        if (::pipe(ends) != 0) throw std::runtime_error("no pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            KeyValueStore store(file);
            // Goes on from the stored number, so over several rounds on one file the count keeps
            // rising and a lost write shows as a step back.
            for (int n = store.getInt(key) + 1;; ++n) {
                store.setInt(key, n);
                // Told only after `setInt` has returned, so each number that the parent reads
                // stands for a finished write. `_exit` keeps the child from running the test
                // program's exit handlers.
                if (::write(ends[1], &n, sizeof n) < 0) ::_exit(1);
                ::usleep(50);
            }
        }
        ::close(ends[1]);
        // The parent keeps only the reading end. With its writing end closed, reading comes to an
        // end as soon as the child is dead.
        told_ = ends[0];
    }

    /// Returns the last number that it told.
    int killAfter(int writes) const {
        int last = 0;
        // Reads on after the kill until the pipe is drained. With `writes` 3 the kill follows the
        // third number, but if 4 and 5 were already in the pipe, 5 is returned. `writes` must be
        // at least 1, or the kill never comes.
        for (int n = 0; ::read(told_, &n, sizeof n) == sizeof n; last = n) {
            if (--writes == 0) ::kill(pid_, SIGKILL);
        }
        ::close(told_);
        ::waitpid(pid_, nullptr, 0);
        return last;
    }

private:
    pid_t pid_;
    int told_;
};

TEST(StoreFile, NoWriteThatReturnedIsLostToAKillOrToASecondCopy) {
    const support::TempFolder folder;
    const fs::path file = folder / "store.db";
    for (int round = 1; round <= 12; ++round) {
        const Writer first(file, "first");
        // Runs beside the first on the same file under a key of its own, and is still writing when
        // the first is killed.
        const Writer second(file, "second");
        const int firstTold = first.killAfter(round * 37);
        const int secondTold = second.killAfter(round * 11);
        const KeyValueStore store(file);
        // Each number is at least one above the last and the first is at least 1, so after 37 of
        // them the last cannot be below 37. Less means that the child ended early.
        ASSERT_GE(firstTold, round * 37);
        // Not an exact match: a write may have reached the file just before the kill, without
        // having been told.
        ASSERT_GE(store.getInt("first"), firstTold);
        ASSERT_GE(store.getInt("second"), secondTold);
    }
    EXPECT_FALSE(fileExists(folder / "store.db.damaged"));
}

/// The names in the folder of temporary files that begin with `prefix`.
std::set<std::string> temporaryFiles(const std::string& prefix) {
    std::set<std::string> names;
    // The path follows TMPDIR at the time of the call, so two results compare only if both are
    // taken outside the life of a `WatchedTemporaryFolder`.
    for (const auto& entry : fs::directory_iterator(fs::temp_directory_path())) {
        if (entry.path().filename().string().starts_with(prefix)) names.insert(entry.path().filename());
    }
    return names;
}

/// Stands for the folder of temporary files while it lives, and tells whether anything was made there,
/// where a kill would have left it.
class WatchedTemporaryFolder {
public:
    // Non-blocking, so that asking when nothing was made returns at once instead of waiting for an
    // event.
    WatchedTemporaryFolder() : watch_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        // The watch stands before TMPDIR points here, so nothing made through that variable can
        // slip by.
        if (watch_ < 0 || ::inotify_add_watch(watch_, folder_.path().c_str(), IN_CREATE) < 0)
            throw std::runtime_error("cannot watch " + folder_.path().string());
        // Copied into a string before the variable is changed, as the pointer may not outlast
        // `setenv`.
        if (const char* earlier = std::getenv("TMPDIR")) earlier_ = earlier;
        ::setenv("TMPDIR", folder_.path().c_str(), 1);
    }
    WatchedTemporaryFolder(const WatchedTemporaryFolder&) = delete;
    WatchedTemporaryFolder& operator=(const WatchedTemporaryFolder&) = delete;
    ~WatchedTemporaryFolder() {
        earlier_ ? ::setenv("TMPDIR", earlier_->c_str(), 1) : ::unsetenv("TMPDIR");
        ::close(watch_);
    }

    // Creation leaves an event even if the file is deleted straight away, which a listing of the
    // folder would miss. Reading uses the events up, so a second call does not repeat the answer.
    bool sawAnythingMade() const {
        char events[4096];
        return ::read(watch_, events, sizeof events) > 0;
    }

private:
    support::TempFolder folder_;
    int watch_;
    // Empty if TMPDIR was not set, in which case the destructor removes the variable again.
    std::optional<std::string> earlier_;
};

TEST_F(Store, AFolderThatCannotBeWrittenAfterAKillGivesTheLatestProgressOrSaysThatItCannot) {
    const fs::path data = files().writableFolder;
    const std::string log = file.string() + "-wal";
    settings.files.writableFolder = data / "elsewhere";
    restart();
    // This store closes at the end of the statement, which leaves 1 in the main file. The killed
    // writer then counts from 2, and its numbers stay in the log: reading the file without the log
    // gives 1.
    KeyValueStore(file).setInt("n", 1);
    const int told = Writer(file, "n").killAfter(3);
    ASSERT_GT(told, 1);
    ASSERT_TRUE(fileExists(log)) << "the log still holds the last writes";
    // Without this index of the log, and in a folder where it cannot be made anew, the log has to
    // be read some other way.
    fs::remove(file.string() + "-shm");
    const auto bytes = readFile(file);
    const auto logBytes = readFile(log);
    const auto temporary = temporaryFiles("store.db");
    settings.files.writableFolder = data;

    const std::string latestRead =
        ": cannot be written; what it holds is read, but new progress lasts only "
        "until the app ends";
    const std::string latestLost =
        ": cannot be written, and its latest progress cannot be read; older "
        "progress is read, and new progress lasts only until the app ends";
    const struct {
        // With the log unreadable, only the main file's 1 can be given, so lowest and highest are
        // both 1 and the other message is due.
        fs::perms logMode;
        int lowest, highest;
        std::string line;
    } cases[]{// The last write may have been made but not told before the kill.
              {fs::perms::owner_read | fs::perms::owner_write, told, told + 1, latestRead},
              {fs::perms::none, 1, 1, latestLost}};
    for (const auto& [logMode, lowest, highest, line] : cases) {
        fs::permissions(log, logMode);
        {
            const WatchedTemporaryFolder temporaryFolder;
            {
                const support::UnwritableFolder readOnly(data);
                restart();
                EXPECT_GE(store().getInt("n"), lowest);
                EXPECT_LE(store().getInt("n"), highest);
                store().setInt("m", 2);
                EXPECT_EQ(store().getInt("m"), 2);
                EXPECT_THAT(problems(), ElementsAre(file.string() + line));
            }
            EXPECT_FALSE(temporaryFolder.sawAnythingMade()) << "nothing that a kill would leave behind";
        }
        // Given back before the comparison, which has to read the log.
        fs::permissions(log, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(readFile(file), bytes);
        EXPECT_EQ(readFile(log), logBytes);
        EXPECT_EQ(temporaryFiles("store.db"), temporary) << "no copy is left behind";
    }
}

TEST_F(Store, AFolderWithoutFileLocksKeepsProgressThroughKillsAndKeepsASecondCopyAway) {
    const support::FileLocksFail locks(files().writableFolder);
    launch();
    tapPicture("yszc_btn_ok.png");
    store().setInt("savedItemNo", 16);
    launch();
    EXPECT_FALSE(shows("yszc_btn_ok.png")) << "the consent given is stored";
    EXPECT_EQ(stored<int>("savedItemNo"), 16);

    {
        KeyValueStore second(file);
        // The first copy has stored 16, but the second must start empty and not read a file that
        // it cannot share.
        EXPECT_EQ(second.getInt("savedItemNo"), 0) << "not read past the first copy's lock";
        EXPECT_FALSE(second.setInt("savedItemNo", 1));
        EXPECT_THAT(problems(), ElementsAre(file.string() + ": is in use by another copy of the app, and its "
                                                            "folder has no file locks to share it by; "
                                                            "progress lasts only until the app ends"));
    }
    EXPECT_TRUE(store().setInt("savedItemNo", 17));

    // A copy that is killed leaves its lock, which the next start takes over.
    const fs::path data = files().writableFolder;
    // Leaving the folder gives up the app's own lock; otherwise the writer would be the second
    // copy, and its numbers would not reach the file.
    settings.files.writableFolder = data / "elsewhere";
    restart();
    const int told = Writer(file, "n").killAfter(5);
    ASSERT_TRUE(fileExists(file.string() + ".lock"));
    settings.files.writableFolder = data;
    restart();
    EXPECT_GE(store().getInt("n"), told);
    EXPECT_EQ(store().getInt("savedItemNo"), 17);
    // True shows that the dead process's lock was really taken over: a store that is kept out
    // answers false, as above.
    EXPECT_TRUE(store().setInt("n", 100));
    restart();
    EXPECT_EQ(store().getInt("n"), 100);
    EXPECT_EQ(fs::status(file.string() + ".lock").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    settings.files.writableFolder = data / "elsewhere";
    restart();
    EXPECT_FALSE(fileExists(file.string() + ".lock")) << "given up when the app ends";
}

TEST_F(Store, AFolderWhoseFileSystemRefusesLocksInAnyOfItsWaysKeepsProgress) {
    // Each way of refusing gets a new folder, so no value or lock is carried over from the one
    // before.
    for (const int refusal : {ENOLCK, EOPNOTSUPP, ENOSYS}) {
        SCOPED_TRACE(refusal);
        const support::TempFolder folder;
        const support::FileLocksFail locks(folder.path(), refusal);
        const fs::path other = folder / "store.db";
        {
            KeyValueStore first(other);
            EXPECT_TRUE(first.setInt("finishGateId_game31", 4));
            KeyValueStore second(other);
            EXPECT_FALSE(second.setInt("finishGateId_game31", 1));
            EXPECT_THAT(problems(), ElementsAre(HasSubstr(": is in use by another copy of the app")));
        }
        // Both stores are closed by now, so this one may take the lock. It finds the first copy's
        // 4, not the 1 that was refused.
        EXPECT_EQ(KeyValueStore(other).getInt("finishGateId_game31"), 4);
        EXPECT_FALSE(fileExists(other.string() + ".lock"));
    }
}

TEST_F(Store, ALockThatIsNeverJudgedEndedIsNamedSoThatThePlayerCanRemoveIt) {
    const support::TempFolder folder;
    const support::FileLocksFail locks(folder.path());
    const fs::path other = folder / "store.db";
    const std::string lock = other.string() + ".lock";
    const std::string inUse = other.string() +
                              ": is in use by another copy of the app, and its folder has no file locks to "
                              "share it by; progress lasts only until the app ends; ";
    const struct {
        const char* what;
        std::function<void()> make;
        // What follows `inUse` in the report. In the escaped case the control byte is shown as
        // four characters, so the name becomes 7 characters plus 53 of its 100 h's, 60 in all, and
        // then the ellipsis.
        std::string line;
    } cases[]{
        {"another machine's", [&] { writeFile(lock, "elsewhere\nboot\n4321\n99\n"); },
         lock + " names process 4321 on elsewhere; if no copy of the app runs there, remove it"},
        {"a folder", [&] { fs::create_directory(lock); },
         lock + " is a folder, so it names no copy of the app; if none runs, remove it"},
        {"a symbolic link", [&] { fs::create_symlink("nowhere", lock); },
         lock + " is a symbolic link, so it names no copy of the app; if none runs, remove it"},
        {"a FIFO", [&] { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); },
         lock + " is not a plain file, so it names no copy of the app; if none runs, remove it"},
        {"refused", [&] { writeFile(lock, ""), fs::permissions(lock, fs::perms::none); },
         lock + " cannot be read, so it names no copy of the app; if none runs, remove it"},
        {"shown escaped", [&] { writeFile(lock, "\x1b[2J" + std::string(100, 'h') + "\nboot\n1\x1b\n1\n"); },
         lock + " names process 1\\x1b on \\x1b[2J" + std::string(53, 'h') +
             "…; if no copy of the app runs there, remove it"},
    };
    for (const auto& [what, make, line] : cases) {
        SCOPED_TRACE(what);
        // Made before the modes are enforced, so that setting up the lock does not itself run into
        // them.
        make();
        {
            // As a user who may not read what another user made.
            const support::HeldToModes held;
            KeyValueStore second(other);
            EXPECT_FALSE(second.setInt("n", 1));
        }
        EXPECT_THAT(problems(), ElementsAre(inUse + line));
        // One of the cases is a folder, which `remove_all` takes away as well as a plain file or a
        // link.
        fs::remove_all(lock);
        EXPECT_TRUE(KeyValueStore(other).setInt("n", 1)) << "once it is removed";
    }
}

TEST_F(Store, AFolderWrittenWithALeadingDoubleSlashIsReadWhereItCannotBeWritten) {
    const support::TempFolder folder;
    // Turns a path like /tmp/x/store.db into //tmp/x/store.db, which on Linux names the same file.
    const fs::path other = "/" + (folder / "store.db").string();
    KeyValueStore(other).setInt("finishGateId_game31", 9);
    const support::UnwritableFolder readOnly(folder.path());
    EXPECT_EQ(KeyValueStore(other).getInt("finishGateId_game31"), 9);
    EXPECT_THAT(problems(),
                ElementsAre(other.string() + ": cannot be written; what it holds is read, but new progress "
                                             "lasts only until the app ends"));
}

TEST_F(Store, AFolderWithAPathTooLongToOpenIsSaidToBeSo) {
    const support::TempFolder folder;
    // SQLite opens no file whose path is longer than about 500 bytes, with the name of its longest side
    // file.
    for (const std::size_t length : {489, 500, 509}) {
        SCOPED_TRACE(length);
        // Adds a slash and at most 100 letters at a time until the length is met exactly. From 20
        // to 489, four steps of 101 give 424, and a last one of a slash and 64 letters gives 489.
        // No single name nears the usual limit of 255 bytes.
        fs::path data = folder.path();
        while (data.string().size() < length) {
            data /= std::string(std::min<std::size_t>(100, length - data.string().size() - 1), 'd');
        }
        fs::create_directories(data);
        {
            KeyValueStore kept(data / "store.db");
            // Of the three lengths only 489 is to be accepted; for 500 and 509 the value lasts for
            // the run alone.
            EXPECT_EQ(kept.setInt("n", 2), length < 490);
        }
        if (length < 490) {
            EXPECT_EQ(KeyValueStore(data / "store.db").getInt("n"), 2);
        } else {
            EXPECT_THAT(problems(), ElementsAre((data / "store.db").string() +
                                                ": cannot be opened, for its path is longer than the store "
                                                "can open; progress lasts only until the app ends, unless "
                                                "the data folder is given a shorter path"));
        }
    }
}

TEST_F(Store, AFileThatCannotBeReadIsSaidToBeSoAndLeftAsItIs) {
    store().setInt("n", 5);
    const fs::path data = files().writableFolder;
    settings.files.writableFolder = data / "elsewhere";
    restart();
    settings.files.writableFolder = data;
    // Read while the mode still allows it, to compare with at the end.
    const auto bytes = readFile(file);
    // As a file of mode 0600 that another user owns.
    fs::permissions(file, fs::perms::none);
    {
        const support::HeldToModes held;
        restart();
        // The stored 5 must not pass for known: the store answers with the default.
        EXPECT_EQ(store().getInt("n"), 0);
        store().setInt("n", 6);
        EXPECT_EQ(store().getInt("n"), 6) << "for this run";
        EXPECT_THAT(problems(), ElementsAre(file.string() + ": cannot be read, so progress is not shown; new "
                                                            "progress lasts only until the app ends"));
        // The app leaves the folder while the modes still bind it, so closing the store is covered
        // by the checks below too.
        settings.files.writableFolder = data / "elsewhere";
        restart();
    }
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::none);
    EXPECT_EQ(readFile(file), bytes);
    // Being refused a file says nothing of its contents, so it must not be set aside as a damaged
    // one would be.
    EXPECT_FALSE(fileExists(file.string() + ".damaged"));
}

}  // namespace
}  // namespace engine
