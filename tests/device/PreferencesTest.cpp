/*
 * Runs Preferences against real SQLite files in a temporary folder and checks what it loads, what
 * it leaves on disk and what it sets aside. A test usually builds a starting state with raw SQL,
 * file copies or a killed child process, then opens Preferences on it, often twice, since the
 * first open may rebuild the file and the second shows that the result was stored. The write-ahead
 * log is central: closing a database normally folds it into the file, so the helpers control
 * whether a log survives, and the order of closing, reading and putting back files matters.
 */
#include "device/Preferences.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <functional>
#include <regex>
#include <set>

#include "common/FullDisk.h"
#include "common/TemporaryFolder.h"
#include "device/DeviceError.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace device {
namespace {

// SQLite folds the write-ahead log into the database and deletes it when the last connection
// closes. Folded leaves that default in place; Kept switches it off.
enum class LogOnClose { Folded, Kept };

/// A kept log leaves what the statements wrote in the write-ahead log alone, as a program that was stopped does.
void Execute(const std::filesystem::path& file, const char* sql, LogOnClose log = LogOnClose::Folded) {
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    // Has to be set before the close, which is when SQLite would fold the log. It changes nothing
    // for a file that is not in WAL mode.
    if (log == LogOnClose::Kept) sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // An expectation and not an assertion, so that the connection is still closed after a failing
    // statement.
    EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(connection);
    sqlite3_close(connection);
}

// Gives -1 when the query cannot run, for example without a preferences table, so that a failure
// is not taken for a count of zero. It opens and closes with SQLite's defaults, so a log beside
// the file may be folded by the call.
int CountRows(const std::filesystem::path& file, std::string_view key) {
    sqlite3* connection = nullptr;
    sqlite3_stmt* count = nullptr;
    sqlite3_open(file.c_str(), &connection);
    sqlite3_prepare_v2(connection, "SELECT count(*) FROM preferences WHERE key = ?", -1, &count, nullptr);
    // SQLITE_STATIC makes SQLite use the caller's bytes without a copy, so the key has to live
    // until the statement is finalized.
    sqlite3_bind_text(count, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int rows = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
    sqlite3_finalize(count);
    sqlite3_close(connection);
    return rows;
}

/// The text of a key, read with the write-ahead log beside the file, which stays as it is; nothing for no such row.
std::optional<std::string> ValueIn(const std::filesystem::path& file, std::string_view key) {
    sqlite3* connection = nullptr;
    sqlite3_stmt* select = nullptr;
    // Without the create flag a missing file is not made by the mere look at it; the query then
    // fails and the result is empty.
    sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE, nullptr);
    // Without this the close would fold the log into the file, and a copy set aside would no
    // longer be the pair that was kept.
    sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_prepare_v2(connection, "SELECT value FROM preferences WHERE key = ?", -1, &select, nullptr);
    sqlite3_bind_text(select, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    std::optional<std::string> value;
    if (sqlite3_step(select) == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
    sqlite3_finalize(select);
    sqlite3_close(connection);
    return value;
}

/// Runs `play` on the file in a process of its own, which is killed once it is done, as a crash would stop the game.
void KillAfter(const std::filesystem::path& file, const std::function<void(Preferences&)>& play) {
    const pid_t child = fork();
    // An assertion in a helper returns from the helper only; the test that called it goes on, with
    // the failure recorded.
    ASSERT_GE(child, 0);
    if (child == 0) {
        try {
            Preferences preferences(file);
            play(preferences);
            // SIGKILL cannot be caught, so no destructor runs and the connection is never closed.
            // That is what leaves the -wal file behind.
            kill(getpid(), SIGKILL);
        } catch (...) {
        }
        // Reached when the constructor or `play` threw. _exit skips the exit handlers and buffers
        // inherited from the test process, and the status 1 makes the parent's check for a kill
        // fail.
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game did not get as far as the kill";
}

/// Throws, for the process that plays is not the test's.
void CommitAll(Preferences& preferences) {
    // A failed expectation in the child would be recorded in the child's memory and lost. The
    // exception ends in the catch of KillAfter, which the parent sees as an exit without a kill.
    if (!preferences.Commit()) throw std::runtime_error("cannot commit");
}

/// What a game writes in one frame: its save in both keys.
void SaveGame(Preferences& preferences, const std::string& game) {
    // The two keys go into one commit, so a start that loaded only part of it would show as two
    // values that differ.
    preferences.SetString("GameSave1", game);
    preferences.SetString("GameSave2", game);
    CommitAll(preferences);
}

/// Another program's database, whose rows are all still in its write-ahead log.
constexpr const char* ForeignWithLog =
    "PRAGMA journal_mode=WAL; CREATE TABLE preferences(key TEXT, value);"
    "INSERT INTO preferences VALUES('GameSave1', 'old'), ('GameSave1', 'save'), ('IsMuteBGM', 1)";

// GoogleTest makes a new fixture for each test, so each one begins with its own folder and an
// empty capture of the log messages.
class PreferencesTest : public testing::Test {
protected:
    /// The content of each copy set aside, by name.
    std::map<std::string, std::string> KeptAside() const {
        // The whole name has to match, so the log kept beside a copy, as in
        // preferences.db.damaged-1-wal, is not counted as a copy.
        static const std::regex name(R"(preferences\.db\.damaged-\d+)");
        std::map<std::string, std::string> kept;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            const std::string fileName = entry.path().filename().string();
            if (std::regex_match(fileName, name)) kept[fileName] = engine::ReadFile(entry.path()).value();
        }
        return kept;
    }

    // Unlike KeptAside, this lists side files too, so it can show that no log or half-made file
    // was left.
    std::set<std::string> FileNames() const {
        std::set<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            names.insert(entry.path().filename().string());
        return names;
    }

    // Restores a database and its log as a pair, as if neither had been opened since. No
    // connection to the file may be open. The -shm file is only an index of the log, which SQLite
    // builds again when it is missing, and removing one that is not there is no error.
    void PutBack(const std::string& content, const std::string& writeAheadLog) {
        ASSERT_TRUE(engine::WriteFileAtomically(file, content));
        ASSERT_TRUE(engine::WriteFileAtomically(file.string() + "-wal", writeAheadLog));
        std::filesystem::remove(file.string() + "-shm");
    }

    // Has to stay above `file`, which is initialised from it: members are initialised in the order
    // of their declaration.
    TemporaryFolder folder;
    std::filesystem::path file = folder / "preferences.db";
    engine::Log::Capture log;
};

TEST_F(PreferencesTest, KeepsWhatWasCommittedAndNothingElse) {
    // The length is given because the text has a zero byte inside: 27 characters, the zero and the
    // 3 bytes of the last character in UTF-8 make 31. Without it the string would end at the zero.
    // The quote would end an SQL literal if keys or values were pasted into a statement.
    const std::string awkward("'); DROP TABLE preferences;\0劍", 31);
    {
        Preferences preferences(file);
        preferences.SetInt("int", -3);
        // A whole number on purpose: read as an int below it gives the fallback 7 and not 2, so
        // the type is kept even where the value would fit the other one.
        preferences.SetFloat("float", 2.0f);
        preferences.SetString(awkward, awkward);
        preferences.SetString("empty", "");
        preferences.SetInt("deleted", 1);
        // Commits before the delete, so that the delete has to remove a row already stored and not
        // merely cancel a pending change.
        ASSERT_TRUE(preferences.Commit());
        preferences.DeleteKey("deleted");
        ASSERT_TRUE(preferences.Commit());
        // Left uncommitted when the scope ends. The -3 read back below shows that destruction does
        // not commit.
        preferences.SetInt("int", 99);
    }
    const Preferences preferences(file);
    EXPECT_EQ(preferences.GetInt("int"), -3);
    EXPECT_EQ(preferences.GetFloat("float"), 2.0f);
    EXPECT_EQ(preferences.GetString(awkward), awkward);
    // The fallback tells a stored empty string from a missing key.
    EXPECT_EQ(preferences.GetString("empty", "fallback"), "");
    EXPECT_EQ(preferences.GetInt("float", 7), 7);
    EXPECT_FALSE(preferences.HasKey("deleted"));
}

TEST_F(PreferencesTest, AFailedCommitWritesNothingSaysWhyAndIsTriedAgain) {
    Preferences preferences(file);
    // Added through a second connection while Preferences has the file open. RAISE(FAIL) stops the
    // statement but, unlike ABORT, does not undo what it has already done, nor does it end the
    // transaction. A row for 'a' written before 'b' is therefore gone only if the commit rolls
    // back itself.
    Execute(
        file,
        "CREATE TRIGGER refuse BEFORE INSERT ON preferences WHEN NEW.key = 'b' BEGIN SELECT RAISE(FAIL, 'no'); END");
    preferences.SetInt("a", 1);
    preferences.SetInt("b", 2);
    EXPECT_FALSE(preferences.Commit());
    // Fails again because both changes are still pending; a commit that had dropped them would
    // have nothing for the trigger to refuse.
    EXPECT_FALSE(preferences.Commit());
    EXPECT_EQ(preferences.Failure(), SaveFailure::CannotWrite);
    EXPECT_EQ(CountRows(file, "a"), 0);

    Execute(file, "DROP TRIGGER refuse");
    {
        // The disk counts as full until the end of this scope, so the commit after it can succeed.
        const FullDisk full;
        EXPECT_FALSE(preferences.Commit());
        EXPECT_EQ(preferences.Failure(), SaveFailure::DiskFull);
    }
    // Three commits have failed by now, for two different reasons, but only one error is logged.
    EXPECT_EQ(log.Errors().size(), 1u);

    EXPECT_TRUE(preferences.Commit());
    EXPECT_EQ(preferences.Failure(), std::nullopt);
    // A second Preferences on the same file reads what is on disk, not what the first one holds in
    // memory.
    EXPECT_EQ(Preferences(file).GetInt("a"), 1);
    EXPECT_EQ(Preferences(file).GetInt("b"), 2);
}

TEST_F(PreferencesTest, EachDamagedFileIsSetAsideUnchangedAndWhatCanBeReadCarriedOver) {
    {
        Preferences preferences(file);
        // Committed before the large value. At 4096 bytes a page, 50,000 bytes take more than
        // twelve pages, so damage can hit the save and spare the settings.
        preferences.SetInt("settings", 1);
        preferences.Commit();
        preferences.SetString("save", std::string(50'000, 'x'));
        preferences.Commit();
    }
    // Read once the scope has closed the database, so the file holds both commits and needs no
    // log.
    const std::string sound = engine::ReadFile(file).value();
    // Pages count from zero here: garbled(1) overwrites bytes 4096 to 8191, which hold the
    // settings, and garbled(6) bytes 24576 to 28671, which belong to the save.
    const auto garbled = [&](int page) { return std::string(sound).replace(page * 4096, 4096, 4096, '\xFF'); };
    // The settings are in the table's first page and the save runs on over later ones.
    const std::pair<std::string, bool> damaged[] = {{"not a database at all", false},
                                                    {sound.substr(0, sound.size() / 2), true},
                                                    {garbled(1), false},
                                                    {garbled(6), true}};
    for (const auto& [content, keepsSettings] : damaged) {
        SCOPED_TRACE(content.size());
        ASSERT_TRUE(engine::WriteFileAtomically(file, content));
        {
            Preferences preferences(file);
            EXPECT_EQ(preferences.GetInt("settings"), keepsSettings ? 1 : 0);
            EXPECT_FALSE(preferences.HasKey("save"));
        }
        // Reads the replacement file, which shows that the settings were stored there and not just
        // loaded from the damaged one.
        EXPECT_EQ(Preferences(file).GetInt("settings"), keepsSettings ? 1 : 0);
    }
    std::vector<std::string> kept;
    for (const auto& entry : KeptAside()) kept.push_back(entry.second);
    // Each damaged content was opened twice but may be kept once only, and the four copies must
    // not overwrite one another.
    for (const auto& entry : damaged) EXPECT_EQ(std::ranges::count(kept, entry.first), 1);
}

TEST_F(PreferencesTest, ADatabaseTheGameDidNotMakeIsSetAsideAndWhatItHoldsCarriedOver) {
    // Apart from the last, each holds the same two preferences in a database that differs from the
    // game's own: no primary key, a typed or checked value, a strict table, a view, a trigger or
    // an extra table. Some would accept the old values and refuse later ones: 'save' has 4
    // characters and passes length(value) < 5, while 'a longer save' has 13.
    const char* const makers[] = {
        // Every write adds a row, and the last one is what counts.
        "CREATE TABLE preferences(key TEXT, value);"
        "INSERT INTO preferences VALUES('GameSave1', 'old'), ('GameSave1', 'save'), ('IsMuteBGM', 1)",
        "CREATE TABLE preferences(key TEXT PRIMARY KEY, value INTEGER);"
        "INSERT INTO preferences VALUES('GameSave1', 'save'), ('IsMuteBGM', 1)",
        "CREATE TABLE preferences(key TEXT PRIMARY KEY, value CHECK(length(value) < 5));"
        "INSERT INTO preferences VALUES('GameSave1', 'save'), ('IsMuteBGM', 1)",
        "CREATE TABLE preferences(key TEXT PRIMARY KEY, value ANY) STRICT;"
        "INSERT INTO preferences VALUES('GameSave1', 'save'), ('IsMuteBGM', 1)",
        "CREATE TABLE kept(k, v); CREATE VIEW preferences(key, value) AS SELECT k, v FROM kept;"
        "INSERT INTO kept VALUES('GameSave1', 'save'), ('IsMuteBGM', 1)",
        "CREATE TABLE preferences(key TEXT PRIMARY KEY, value);"
        "INSERT INTO preferences VALUES('GameSave1', 'save'), ('IsMuteBGM', 1);"
        "CREATE TRIGGER refuse BEFORE INSERT ON preferences BEGIN SELECT RAISE(ABORT, 'no'); END",
        // Ours in all but an extra table, which is not worth the risk.
        "CREATE TABLE preferences(key TEXT PRIMARY KEY, value); CREATE TABLE other(x);"
        "INSERT INTO preferences VALUES('GameSave1', 'save'), ('IsMuteBGM', 1)",
        // Nothing that can be read.
        "CREATE TABLE settings(key TEXT PRIMARY KEY, value)"};
    for (const char* maker : makers) {
        SCOPED_TRACE(maker);
        // Clears the copies of the previous round, so that exactly one can be expected below.
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directory(folder.Path());
        Execute(file, maker);
        const std::string original = engine::ReadFile(file).value();
        // Taken from the SQL text itself; only the last maker does not mention the key, so there
        // the fallbacks are expected.
        const bool holdsASave = std::string_view(maker).find("GameSave1") != std::string_view::npos;
        {
            Preferences preferences(file);
            EXPECT_EQ(preferences.GetString("GameSave1", "none"), holdsASave ? "save" : "none");
            EXPECT_EQ(preferences.GetInt("IsMuteBGM"), holdsASave ? 1 : 0);
            // Both texts break the length check of the third maker, and the second commit has to
            // replace the row of the first.
            for (const char* text : {"a longer save", "the longest save"}) {
                preferences.SetString("GameSave1", text);
                EXPECT_TRUE(preferences.Commit());
            }
        }
        // Exactly one copy, whatever its number, with the bytes from before the start: the later
        // commits must not have reached it.
        EXPECT_THAT(KeptAside(), testing::ElementsAre(testing::Pair(testing::_, original)));
        EXPECT_EQ(Preferences(file).GetString("GameSave1"), "the longest save");
        // The first maker had two rows for this key, so this also shows that the new file holds
        // one row a key.
        EXPECT_EQ(CountRows(file, "GameSave1"), 1);
        EXPECT_EQ(Preferences(file).GetInt("IsMuteBGM"), holdsASave ? 1 : 0);
    }
}

TEST_F(PreferencesTest, TheSameFileSetAsideAgainMakesOneCopyAndReplacesNoOther) {
    Execute(file, ForeignWithLog, LogOnClose::Kept);
    // Kept has left the rows in the log, so these bytes alone hold no preferences; the pair is
    // needed to read 'save'.
    const std::string foreign = engine::ReadFile(file).value();
    const std::string foreignLog = engine::ReadFile(file.string() + "-wal").value();
    // Each round puts back the same pair, and the object is destroyed at the end of the round,
    // before the files are replaced again.
    for (int start = 0; start < 3; ++start) {
        PutBack(foreign, foreignLog);
        const Preferences preferences(file);
        EXPECT_EQ(preferences.GetString("GameSave1"), "save");
        EXPECT_EQ(preferences.GetInt("IsMuteBGM"), 1);
    }
    const auto kept = KeptAside();
    ASSERT_EQ(kept.size(), 1u);
    const std::filesystem::path copy = folder / kept.begin()->first;
    EXPECT_TRUE(kept.begin()->second == foreign);
    // The log is kept under the copy's own name plus -wal, where SQLite looks for it when the copy
    // is opened.
    EXPECT_TRUE(engine::ReadFile(copy.string() + "-wal") == foreignLog);

    // A copy that has changed since, as when a player rescues from it, is another file.
    ASSERT_TRUE(engine::WriteFileAtomically(copy, "rescued"));
    // The same content comes back, but the existing copy no longer equals it. A second copy is
    // needed, and the changed one has to stay as it is.
    PutBack(foreign, foreignLog);
    EXPECT_EQ(Preferences(file).GetString("GameSave1"), "save");
    EXPECT_EQ(engine::ReadFile(copy), "rescued");
    EXPECT_EQ(KeptAside().size(), 2u);
}

// Each is what a start that was killed at some moment of a carry-over leaves.
TEST_F(PreferencesTest, AStartStoppedInTheMiddleOfACarryOverLosesNothing) {
    const char* const foreign =
        "CREATE TABLE preferences(key TEXT, value); INSERT INTO preferences VALUES('GameSave1', 'save')";
    // The layout that Preferences takes as its own. Left empty beside a damaged copy, it must
    // still lead to the save in that copy.
    const char* const ours = "CREATE TABLE preferences(key TEXT PRIMARY KEY, value)";
    const std::filesystem::path olderCopy = folder / "preferences.db.damaged-1";
    // The two names tell the stages apart: what is under .building may be half written and is
    // thrown away, while .carried is complete and is used as it stands.
    const std::filesystem::path building = file.string() + ".building";
    const std::filesystem::path built = file.string() + ".carried";
    struct Stop {
        const char* when;
        std::function<void()> leave;
        const char* save;
    };
    const Stop stops[] = {
        {"an older game had set the file aside and made an empty one",
         [&] {
             Execute(olderCopy, foreign);
             Execute(file, ours);
         },
         "save"},
        {"an older game had set the file aside and made none", [&] { Execute(olderCopy, foreign); }, "save"},
        {"the new file was being written",
         [&] {
             Execute(file, ForeignWithLog, LogOnClose::Kept);
             ASSERT_TRUE(engine::WriteFileAtomically(building, "half of it"));
         },
         "save"},
        // The log of the file set aside must not be read as the new file's.
        {"the new file was whole",
         [&] {
             Execute(file, ForeignWithLog, LogOnClose::Kept);
             // 'carried' is found nowhere in the foreign file, so loading it proves that the
             // finished file was taken and the carry-over not done again.
             Execute(built,
                     "CREATE TABLE preferences(key TEXT PRIMARY KEY, value);"
                     "INSERT INTO preferences VALUES('GameSave1', 'carried')");
         },
         "carried"},
    };
    for (const Stop& stop : stops) {
        SCOPED_TRACE(stop.when);
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directory(folder.Path());
        stop.leave();
        EXPECT_EQ(Preferences(file).GetString("GameSave1"), stop.save);
        // The second start runs on what the first one left, so the recovery has to be complete and
        // not repeated in a way that changes the result.
        EXPECT_EQ(Preferences(file).GetString("GameSave1"), stop.save);
        EXPECT_EQ(CountRows(file, "GameSave1"), 1);
        EXPECT_FALSE(std::filesystem::exists(building));
        EXPECT_FALSE(std::filesystem::exists(built));
    }
}

TEST_F(PreferencesTest, AStartOnAFullDiskSaysSoAndChangesNothing) {
    // The samples are made under other names while the disk still has room, and read into memory
    // before the first FullDisk.
    Execute(folder / "foreign.db",
            "CREATE TABLE preferences(key TEXT, value); INSERT INTO preferences VALUES('GameSave1', 'save')");
    Execute(folder / "logged.db", ForeignWithLog, LogOnClose::Kept);
    {
        Preferences own(folder / "own.db");
        SaveGame(own, "own game");
    }
    // The kill leaves other.db-wal beside its database; a clean close would have deleted it.
    KillAfter(folder / "other.db", [](Preferences& other) { SaveGame(other, "other game"); });
    struct Start {
        const char* what;
        // Nothing here means that the file is absent at the start, which is not the same as an
        // empty file.
        std::optional<std::string> content;
        std::optional<std::string> writeAheadLog;
    };
    const Start starts[] = {
        {"a first start", std::nullopt, std::nullopt},
        {"another program's file", engine::ReadFile(folder / "foreign.db"), std::nullopt},
        {"another program's file with a log", engine::ReadFile(folder / "logged.db"),
         engine::ReadFile(folder / "logged.db-wal")},
        {"a damaged file", "not a database at all", std::nullopt},
        {"a file with another's -wal", engine::ReadFile(folder / "own.db"), engine::ReadFile(folder / "other.db-wal")},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.what);
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
        ASSERT_TRUE(!start.content || engine::WriteFileAtomically(file, *start.content));
        ASSERT_TRUE(!start.writeAheadLog || engine::WriteFileAtomically(file.string() + "-wal", *start.writeAheadLog));
        {
            const FullDisk full;
            // The braces matter: `Preferences(file);` would declare a variable called file instead
            // of opening the database.
            EXPECT_THAT([&] { Preferences{file}; },
                        testing::ThrowsMessage<DeviceError>(testing::HasSubstr("the disk is full")));
        }
        // Checked once FullDisk has ended. A start that fails must leave the database and its log
        // byte for byte, so that it can be tried again when there is room.
        EXPECT_TRUE(!start.content || engine::ReadFile(file) == start.content);
        EXPECT_TRUE(!start.writeAheadLog || engine::ReadFile(file.string() + "-wal") == start.writeAheadLog);
        EXPECT_TRUE(KeptAside().empty());
    }
}

TEST_F(PreferencesTest, RefusesAFolderOrALinkThatLeadsNowhereAndDeletesNothing) {
    std::filesystem::create_directory(folder / "folder");
    ASSERT_TRUE(engine::WriteFileAtomically(folder / "folder" / "inside", "kept"));
    // A relative target is resolved from the folder that holds the link, so this one leads to the
    // folder made above, and "loop" below leads to itself.
    std::filesystem::create_directory_symlink("folder", folder / "linked folder");
    std::filesystem::create_symlink("nowhere", folder / "dangling");
    std::filesystem::create_symlink("loop", folder / "loop");
    const std::pair<const char*, const char*> cases[] = {{"folder", "it is a folder"},
                                                         {"linked folder", "it is a folder"},
                                                         {"dangling", "it is a link to nothing"},
                                                         {"loop", "its links go round in a loop"}};
    for (const auto& [name, problem] : cases) {
        EXPECT_THAT([&] { Preferences{folder / name}; },
                    testing::ThrowsMessage<DeviceError>(
                        testing::AllOf(testing::HasSubstr((folder / name).string()), testing::HasSubstr(problem))));
    }
    EXPECT_EQ(engine::ReadFile(folder / "folder" / "inside"), "kept");
    // The iterator does not descend, so the four are the folder and the three links. A database
    // made through the dangling link would appear as a fifth entry.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 4) << "something was made";
    // read_symlink reads the link without following it, so this shows that the link was not
    // replaced by a file.
    EXPECT_EQ(std::filesystem::read_symlink(folder / "dangling"), "nowhere");
    EXPECT_EQ(std::filesystem::read_symlink(folder / "loop"), "loop");
}

// A kill leaves the write-ahead log beside the file, and the next start applies it, as SQLite does with any log that it
// finds there. Only one that continues the file may be applied; with any other, the file as it was is what loads, and
// the two are kept together.
TEST_F(PreferencesTest, AWriteAheadLogIsAppliedOnlyToTheFileThatItContinues) {
    const TemporaryFolder otherFolder;
    const std::filesystem::path otherFile = otherFolder / "preferences.db";
    const std::string fileLog = file.string() + "-wal";
    const std::string big(40'000, 'x');
    // `leave` builds the state on disk, and `loads` is what both save keys must then give. Each
    // case also has to end with IsMuteBGM at 1, which the common loop checks.
    struct Case {
        const char* what;
        std::function<void()> leave;
        const char* loads;
        /// Whether the file as it was and the log are kept, as `backup` and `killedLog`.
        bool keeps;
        /// What can be read from the copy with its log.
        const char* rescued;
    };
    // What the cases that keep a copy leave.
    std::string backup;
    // Both strings are filled by the `leave` functions, which hold them by reference, and are
    // compared only for cases that keep a copy.
    std::string killedLog;
    const Case cases[] = {
        {"the -wal of a game killed in another data folder beside a file closed cleanly",
         [&] {
             {
                 Preferences own(file);
                 SaveGame(own, "own game");
                 own.SetInt("IsMuteBGM", 1);
                 CommitAll(own);
             }
             KillAfter(otherFile, [](Preferences& other) {
                 SaveGame(other, "other game");
                 other.SetInt("IsMuteBGM", 1);
                 CommitAll(other);
             });
             // Read after the clean close and before the other log is put beside it, so it is the
             // file as the start finds it.
             backup = engine::ReadFile(file).value();
             killedLog = engine::ReadFile(otherFile.string() + "-wal").value();
             ASSERT_TRUE(engine::WriteFileAtomically(fileLog, killedLog));
         },
         "own game", true, "other game"},
        {"a game killed in this folder",
         [&] {
             {
                 Preferences own(file);
                 SaveGame(own, "first");
             }
             // All three commits stay in the log, and the last one counts: 'second' would mean
             // that the log was applied only in part.
             KillAfter(file, [](Preferences& own) {
                 own.SetInt("IsMuteBGM", 1);
                 CommitAll(own);
                 SaveGame(own, "second");
                 SaveGame(own, "third");
             });
         },
         "third", false, nullptr},
        // The log is folded into the file every thousand pages or so, and only there.
        {"a game killed in this folder after its log was folded",
         [&] {
             KillAfter(file, [&](Preferences& own) {
                 own.SetInt("IsMuteBGM", 1);
                 CommitAll(own);
                 // Each save takes about 10 pages a key, so 150 frames write about 3,000 pages,
                 // well past the thousand at which SQLite folds by default. The log is then
                 // written again from its beginning.
                 for (int frame = 0; frame < 150; ++frame) SaveGame(own, big + std::to_string(frame));
                 SaveGame(own, "third");
             });
             // A folded log stays near 1,000 pages and under this limit of 4,505,600 bytes; one
             // that was never folded would be almost three times as large.
             EXPECT_LT(std::filesystem::file_size(fileLog), 1100u * 4096) << "the log was not folded";
         },
         "third", false, nullptr},
        {"a backup put back under the -wal of a later game killed in this folder",
         [&] {
             {
                 Preferences own(file);
                 SaveGame(own, "own game");
                 own.SetInt("IsMuteBGM", 1);
                 CommitAll(own);
             }
             // Taken between two sessions: the log of the killed game continues the file that
             // holds 'later', not this earlier state, although both come from the same folder.
             backup = engine::ReadFile(file).value();
             {
                 Preferences own(file);
                 SaveGame(own, "later");
             }
             KillAfter(file, [](Preferences& own) { SaveGame(own, "latest"); });
             killedLog = engine::ReadFile(fileLog).value();
             ASSERT_TRUE(engine::WriteFileAtomically(file, backup));
         },
         "own game", true, nullptr},
    };
    for (const Case& start : cases) {
        SCOPED_TRACE(start.what);
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directory(folder.Path());
        std::filesystem::remove_all(otherFolder.Path());
        std::filesystem::create_directory(otherFolder.Path());
        // The checks for warnings below have to see the messages of this case only.
        log.Clear();
        start.leave();
        // Without a log the case would test nothing, so it stops here.
        ASSERT_GT(std::filesystem::file_size(fileLog), 0u);
        // The second start must load the same and must not set the file aside once more.
        for (int again = 0; again < 2; ++again) {
            const Preferences preferences(file);
            EXPECT_EQ(preferences.GetString("GameSave1"), start.loads);
            EXPECT_EQ(preferences.GetString("GameSave2"), start.loads);
            EXPECT_EQ(preferences.GetInt("IsMuteBGM"), 1);
        }
        const auto kept = KeptAside();
        if (!start.keeps) {
            // The clean close has removed -wal and -shm, and a log that belongs to the file leaves
            // neither a copy nor a warning.
            EXPECT_THAT(FileNames(), testing::ElementsAre("preferences.db"));
            EXPECT_THAT(log.Messages(engine::Log::Level::Warning), testing::IsEmpty());
            continue;
        }
        EXPECT_EQ(kept.size(), 1u);
        // Goes on with the next case, as begin() of an empty map must not be read.
        if (kept.size() != 1u) continue;
        const std::filesystem::path copy = folder / kept.begin()->first;
        EXPECT_TRUE(kept.begin()->second == backup);
        EXPECT_TRUE(engine::ReadFile(copy.string() + "-wal") == killedLog);
        EXPECT_TRUE(log.Contains("did not belong to it")) << "no warning";
        if (start.rescued) {
            EXPECT_EQ(ValueIn(copy, "GameSave1"), start.rescued);
            EXPECT_EQ(ValueIn(copy, "GameSave2"), start.rescued);
        }
    }
}

/// The newest copy of each page that the log holds up to its last commit, by number, and the size of a page.
std::pair<std::map<std::uint32_t, std::string>, std::size_t> PagesIn(const std::string& log) {
    // Reads four bytes with the highest first, as the log stores its numbers: 00 00 10 00 gives
    // 4096. The cast to unsigned char keeps bytes from 0x80 up from turning negative and setting
    // the upper bits.
    const auto number = [&](std::size_t at) {
        return std::uint32_t{static_cast<unsigned char>(log[at])} << 24 |
               std::uint32_t{static_cast<unsigned char>(log[at + 1])} << 16 |
               std::uint32_t{static_cast<unsigned char>(log[at + 2])} << 8 |
               std::uint32_t{static_cast<unsigned char>(log[at + 3])};
    };
    // The page size stands at byte 8 of the log's header, so the log must not be shorter than that
    // header.
    const std::size_t pageSize = number(8);
    std::map<std::uint32_t, std::string> newest;
    // Kept apart from `newest`, which may hold pages of a transaction that never ended. With
    // frames for page 2, page 5 ending a commit, then page 2 again without one, the result has the
    // first page 2.
    std::map<std::uint32_t, std::string> committed;
    // Each frame has the salts of the log's header, and the size of the file after it when it ends a commit.
    for (std::size_t frame = 32; frame + 24 + pageSize <= log.size(); frame += 24 + pageSize) {
        // After a fold SQLite writes the log from the start again with new salts, so a frame with
        // other salts is left over from an earlier round and ends the valid part.
        if (log.compare(frame + 8, 8, log, 16, 8) != 0) break;
        newest[number(frame)] = log.substr(frame + 24, pageSize);
        if (number(frame + 4) != 0) committed = newest;
    }
    return {committed, pageSize};
}

/// What a fold that was stopped midway leaves in the file: the first pages of the log, in the order of their numbers,
/// which is the order in which SQLite copies them, or the last ones, as a power cut may leave them when the system had
/// not written the others yet. The log stays whole.
std::string FoldedInPart(std::string file, const std::string& log, std::size_t pages, bool fromTheEnd) {
    const auto [logged, pageSize] = PagesIn(log);
    // Copied out of the map, which is sorted by page number, because a map cannot be reversed.
    std::vector<std::pair<std::uint32_t, std::string>> order(logged.begin(), logged.end());
    if (fromTheEnd) std::ranges::reverse(order);
    for (const auto& [page, content] : order) {
        // Checked before the copy: 0 leaves the file untouched, 2 copies two pages, and a number
        // above what the log holds copies them all.
        if (pages-- == 0) break;
        // SQLite counts pages from 1, so page 3 begins at byte 8192.
        const std::size_t at = (page - 1) * pageSize;
        // The log may hold pages past the end of the file. Growing it fills the gap with zeros,
        // which stay for pages not yet copied when the last ones go first.
        if (file.size() < at + pageSize) file.resize(at + pageSize);
        file.replace(at, pageSize, content);
    }
    return file;
}

// A fold copies the log into the file page by page, and only then empties the log: the file alone is a mix until then.
TEST_F(PreferencesTest, AStartStoppedWhileFoldingTheLogLosesNothingAndKeepsNothing) {
    const std::string big(6'000, 'x');
    {
        Preferences preferences(file);
        SaveGame(preferences, "first");
        // Each value is larger than a page, so the table is spread over many pages and a partial
        // fold leaves old ones beside new ones.
        for (int key = 0; key < 20; ++key) preferences.SetString("Key" + std::to_string(key), big);
        CommitAll(preferences);
    }
    KillAfter(file, [&](Preferences& preferences) {
        // Changes keys 0, 3, 6 and so on up to 18. Key3 and Key4 below therefore stand for a
        // changed and an untouched value, and Key21 for one that only the log knows.
        for (int key = 0; key < 20; key += 3) preferences.SetString("Key" + std::to_string(key), "changed");
        preferences.SetString("Key21", big);
        CommitAll(preferences);
        SaveGame(preferences, big + "last");
    });
    // Both files are read before anything opens the database again, as the next open could fold
    // the log. The local `log` hides the fixture's message capture from here on.
    const std::string content = engine::ReadFile(file).value();
    const std::string log = engine::ReadFile(file.string() + "-wal").value();
    const std::size_t logged = PagesIn(log).first.size();
    ASSERT_GT(logged, 10u) << "the log changed too few pages";
    // Covers both orders in one count: with 12 logged pages, parts 0 to 12 copy that many in
    // order, and parts 13 to 24 copy 1 to 12 from the end.
    for (std::size_t part = 0; part <= 2 * logged; ++part) {
        const bool fromTheEnd = part > logged;
        const std::size_t pages = fromTheEnd ? part - logged : part;
        SCOPED_TRACE(engine::Format("{0} pages {1}", pages, fromTheEnd ? "from the end" : "in order"));
        PutBack(FoldedInPart(content, log, pages, fromTheEnd), log);
        {
            const Preferences preferences(file);
            EXPECT_EQ(preferences.GetString("GameSave1"), big + "last");
            EXPECT_EQ(preferences.GetString("Key3"), "changed");
            EXPECT_EQ(preferences.GetString("Key4"), big);
            EXPECT_EQ(preferences.GetString("Key21"), big);
        }
        // A mix of old and new pages must not be taken for a damaged file, nor its log for another
        // file's.
        EXPECT_THAT(KeptAside(), testing::IsEmpty());
    }
}

// A file of an older game has no lineage: whether the log is its own cannot be told. It is applied, as it always was,
// and the file as it was is kept when the log changes what it holds.
TEST_F(PreferencesTest, AFileOfAnOlderGameKeepsItsLogAndALineageFromThenOn) {
    const char* const older =
        "PRAGMA journal_mode=WAL; CREATE TABLE preferences(key TEXT PRIMARY KEY, value);"
        "INSERT INTO preferences VALUES('GameSave1', 'older'), ('IsMuteBGM', 1)";
    // The second entry writes the value that is already there: a log exists but changes nothing,
    // so no copy is expected.
    const std::pair<const char*, const char*> logs[] = {
        {"REPLACE INTO preferences VALUES('GameSave1', 'older, later')", "older, later"},
        {"REPLACE INTO preferences VALUES('GameSave1', 'older')", "older"}};
    for (const auto& [writes, loads] : logs) {
        SCOPED_TRACE(writes);
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directory(folder.Path());
        Execute(file, older);
        const std::string before = engine::ReadFile(file).value();
        Execute(file, writes, LogOnClose::Kept);
        {
            Preferences preferences(file);
            EXPECT_EQ(preferences.GetString("GameSave1"), loads);
            EXPECT_EQ(preferences.GetInt("IsMuteBGM"), 1);
            EXPECT_FALSE(preferences.HasKey("~Lineage"));
            // The key is reserved: setting it has no visible effect, and the pattern below shows
            // that 'mine' did not reach the file either.
            preferences.SetString("~Lineage", "mine");
            EXPECT_FALSE(preferences.HasKey("~Lineage"));
            EXPECT_TRUE(preferences.Commit());
        }
        const bool changed = std::string_view(loads) != "older";
        EXPECT_THAT(KeptAside(), testing::SizeIs(changed ? 1 : 0));
        if (changed) {
            EXPECT_EQ(KeptAside().begin()->second, before);
        }
        // The fallback turns a missing row into a failed match instead of an exception. The row
        // has three parts with colons between them, and the middle one may be `none`.
        EXPECT_THAT(ValueIn(file, "~Lineage").value_or(""),
                    testing::MatchesRegex("[0-9a-f]{16}:(none|[0-9]+-[0-9a-f]{16}):[0-9]+-[0-9a-f]{16}"));

        // From then on its own log is told apart.
        KillAfter(file, [](Preferences& preferences) { SaveGame(preferences, "newer"); });
        // This log continues a file that now has a lineage, so it is applied without a further
        // copy, though it changes the save.
        EXPECT_EQ(Preferences(file).GetString("GameSave1"), "newer");
        EXPECT_THAT(KeptAside(), testing::SizeIs(changed ? 1 : 0));
    }
}

// What is carried over is the game's preferences: the new file starts a lineage of its own.
TEST_F(PreferencesTest, ACarriedOverFileHasALineageOfItsOwn) {
    // The table has no primary key, so the file counts as foreign and is carried over, although it
    // brings a lineage row.
    Execute(file,
            "CREATE TABLE preferences(key TEXT, value);"
            "INSERT INTO preferences VALUES('GameSave1', 'save'), ('~Lineage', '0123456789abcdef:none:1-0')");
    {
        const Preferences preferences(file);
        EXPECT_EQ(preferences.GetString("GameSave1"), "save");
        EXPECT_FALSE(preferences.HasKey("~Lineage"));
    }
    // Also guards the next check, which a missing row would pass, as the empty fallback does not
    // begin with the foreign number.
    EXPECT_EQ(CountRows(file, "~Lineage"), 1);
    EXPECT_THAT(ValueIn(file, "~Lineage").value_or(""), testing::Not(testing::StartsWith("0123456789abcdef")));
}

}  // namespace
}  // namespace device
