#include "device/Preferences.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include <regex>

#include "common/FullDisk.h"
#include "common/TemporaryFolder.h"
#include "device/DeviceError.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace device {
namespace {

enum class LogOnClose { Folded, Kept };

/// A kept log leaves what the statements wrote in the write-ahead log alone, as a program that was stopped does.
void Execute(const std::filesystem::path& file, const char* sql, LogOnClose log = LogOnClose::Folded) {
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    if (log == LogOnClose::Kept) sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(connection);
    sqlite3_close(connection);
}

int CountRows(const std::filesystem::path& file, std::string_view key) {
    sqlite3* connection = nullptr;
    sqlite3_stmt* count = nullptr;
    sqlite3_open(file.c_str(), &connection);
    sqlite3_prepare_v2(connection, "SELECT count(*) FROM preferences WHERE key = ?", -1, &count, nullptr);
    sqlite3_bind_text(count, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int rows = sqlite3_step(count) == SQLITE_ROW ? sqlite3_column_int(count, 0) : -1;
    sqlite3_finalize(count);
    sqlite3_close(connection);
    return rows;
}

/// Another program's database, whose rows are all still in its write-ahead log.
constexpr const char* ForeignWithLog =
    "PRAGMA journal_mode=WAL; CREATE TABLE preferences(key TEXT, value);"
    "INSERT INTO preferences VALUES('GameSave1', 'old'), ('GameSave1', 'save'), ('IsMuteBGM', 1)";

class PreferencesTest : public testing::Test {
protected:
    /// The content of each copy set aside, by name.
    std::map<std::string, std::string> KeptAside() const {
        static const std::regex name(R"(preferences\.db\.damaged-\d+)");
        std::map<std::string, std::string> kept;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
            const std::string fileName = entry.path().filename().string();
            if (std::regex_match(fileName, name)) kept[fileName] = engine::ReadFile(entry.path()).value();
        }
        return kept;
    }

    void PutBack(const std::string& content, const std::string& writeAheadLog) {
        ASSERT_TRUE(engine::WriteFileAtomically(file, content));
        ASSERT_TRUE(engine::WriteFileAtomically(file.string() + "-wal", writeAheadLog));
        std::filesystem::remove(file.string() + "-shm");
    }

    TemporaryFolder folder;
    std::filesystem::path file = folder / "preferences.db";
    engine::Log::Capture log;
};

TEST_F(PreferencesTest, KeepsWhatWasCommittedAndNothingElse) {
    const std::string awkward("'); DROP TABLE preferences;\0劍", 31);
    {
        Preferences preferences(file);
        preferences.SetInt("int", -3);
        preferences.SetFloat("float", 2.0f);
        preferences.SetString(awkward, awkward);
        preferences.SetString("empty", "");
        preferences.SetInt("deleted", 1);
        ASSERT_TRUE(preferences.Commit());
        preferences.DeleteKey("deleted");
        ASSERT_TRUE(preferences.Commit());
        preferences.SetInt("int", 99);
    }
    const Preferences preferences(file);
    EXPECT_EQ(preferences.GetInt("int"), -3);
    EXPECT_EQ(preferences.GetFloat("float"), 2.0f);
    EXPECT_EQ(preferences.GetString(awkward), awkward);
    EXPECT_EQ(preferences.GetString("empty", "fallback"), "");
    EXPECT_EQ(preferences.GetInt("float", 7), 7);
    EXPECT_FALSE(preferences.HasKey("deleted"));
}

TEST_F(PreferencesTest, AFailedCommitWritesNothingSaysWhyAndIsTriedAgain) {
    Preferences preferences(file);
    Execute(
        file,
        "CREATE TRIGGER refuse BEFORE INSERT ON preferences WHEN NEW.key = 'b' BEGIN SELECT RAISE(FAIL, 'no'); END");
    preferences.SetInt("a", 1);
    preferences.SetInt("b", 2);
    EXPECT_FALSE(preferences.Commit());
    EXPECT_FALSE(preferences.Commit());
    EXPECT_EQ(preferences.Failure(), SaveFailure::CannotWrite);
    EXPECT_EQ(CountRows(file, "a"), 0);

    Execute(file, "DROP TRIGGER refuse");
    {
        const FullDisk full;
        EXPECT_FALSE(preferences.Commit());
        EXPECT_EQ(preferences.Failure(), SaveFailure::DiskFull);
    }
    EXPECT_EQ(log.Errors().size(), 1u);

    EXPECT_TRUE(preferences.Commit());
    EXPECT_EQ(preferences.Failure(), std::nullopt);
    EXPECT_EQ(Preferences(file).GetInt("a"), 1);
    EXPECT_EQ(Preferences(file).GetInt("b"), 2);
}

TEST_F(PreferencesTest, EachDamagedFileIsSetAsideUnchangedAndWhatCanBeReadCarriedOver) {
    {
        Preferences preferences(file);
        preferences.SetInt("settings", 1);
        preferences.Commit();
        preferences.SetString("save", std::string(50'000, 'x'));
        preferences.Commit();
    }
    const std::string sound = engine::ReadFile(file).value();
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
        EXPECT_EQ(Preferences(file).GetInt("settings"), keepsSettings ? 1 : 0);
    }
    std::vector<std::string> kept;
    for (const auto& entry : KeptAside()) kept.push_back(entry.second);
    for (const auto& entry : damaged) EXPECT_EQ(std::ranges::count(kept, entry.first), 1);
}

TEST_F(PreferencesTest, ADatabaseTheGameDidNotMakeIsSetAsideAndWhatItHoldsCarriedOver) {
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
        std::filesystem::remove_all(folder.Path());
        std::filesystem::create_directory(folder.Path());
        Execute(file, maker);
        const std::string original = engine::ReadFile(file).value();
        const bool holdsASave = std::string_view(maker).find("GameSave1") != std::string_view::npos;
        {
            Preferences preferences(file);
            EXPECT_EQ(preferences.GetString("GameSave1", "none"), holdsASave ? "save" : "none");
            EXPECT_EQ(preferences.GetInt("IsMuteBGM"), holdsASave ? 1 : 0);
            for (const char* text : {"a longer save", "the longest save"}) {
                preferences.SetString("GameSave1", text);
                EXPECT_TRUE(preferences.Commit());
            }
        }
        EXPECT_THAT(KeptAside(), testing::ElementsAre(testing::Pair(testing::_, original)));
        EXPECT_EQ(Preferences(file).GetString("GameSave1"), "the longest save");
        EXPECT_EQ(CountRows(file, "GameSave1"), 1);
        EXPECT_EQ(Preferences(file).GetInt("IsMuteBGM"), holdsASave ? 1 : 0);
    }
}

TEST_F(PreferencesTest, TheSameFileSetAsideAgainMakesOneCopyAndReplacesNoOther) {
    Execute(file, ForeignWithLog, LogOnClose::Kept);
    const std::string foreign = engine::ReadFile(file).value();
    const std::string foreignLog = engine::ReadFile(file.string() + "-wal").value();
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
    EXPECT_TRUE(engine::ReadFile(copy.string() + "-wal") == foreignLog);

    // A copy that has changed since, as when a player rescues from it, is another file.
    ASSERT_TRUE(engine::WriteFileAtomically(copy, "rescued"));
    PutBack(foreign, foreignLog);
    EXPECT_EQ(Preferences(file).GetString("GameSave1"), "save");
    EXPECT_EQ(engine::ReadFile(copy), "rescued");
    EXPECT_EQ(KeptAside().size(), 2u);
}

// Each is what a start that was killed at some moment of a carry-over leaves.
TEST_F(PreferencesTest, AStartStoppedInTheMiddleOfACarryOverLosesNothing) {
    const char* const foreign =
        "CREATE TABLE preferences(key TEXT, value); INSERT INTO preferences VALUES('GameSave1', 'save')";
    const char* const ours = "CREATE TABLE preferences(key TEXT PRIMARY KEY, value)";
    const std::filesystem::path olderCopy = folder / "preferences.db.damaged-1";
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
        EXPECT_EQ(Preferences(file).GetString("GameSave1"), stop.save);
        EXPECT_EQ(CountRows(file, "GameSave1"), 1);
        EXPECT_FALSE(std::filesystem::exists(building));
        EXPECT_FALSE(std::filesystem::exists(built));
    }
}

TEST_F(PreferencesTest, AStartOnAFullDiskSaysSoAndChangesNothing) {
    Execute(folder / "foreign.db",
            "CREATE TABLE preferences(key TEXT, value); INSERT INTO preferences VALUES('GameSave1', 'save')");
    Execute(folder / "logged.db", ForeignWithLog, LogOnClose::Kept);
    struct Start {
        const char* what;
        std::optional<std::string> content;
        std::optional<std::string> writeAheadLog;
    };
    const Start starts[] = {
        {"a first start", std::nullopt, std::nullopt},
        {"another program's file", engine::ReadFile(folder / "foreign.db"), std::nullopt},
        {"another program's file with a log", engine::ReadFile(folder / "logged.db"),
         engine::ReadFile(folder / "logged.db-wal")},
        {"a damaged file", "not a database at all", std::nullopt},
    };
    for (const Start& start : starts) {
        SCOPED_TRACE(start.what);
        for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
        ASSERT_TRUE(!start.content || engine::WriteFileAtomically(file, *start.content));
        ASSERT_TRUE(!start.writeAheadLog || engine::WriteFileAtomically(file.string() + "-wal", *start.writeAheadLog));
        {
            const FullDisk full;
            EXPECT_THAT([&] { Preferences{file}; },
                        testing::ThrowsMessage<DeviceError>(testing::HasSubstr("the disk is full")));
        }
        EXPECT_TRUE(!start.content || engine::ReadFile(file) == start.content);
        EXPECT_TRUE(!start.writeAheadLog || engine::ReadFile(file.string() + "-wal") == start.writeAheadLog);
        EXPECT_TRUE(KeptAside().empty());
    }
}

TEST_F(PreferencesTest, RefusesAFolderOrALinkThatLeadsNowhereAndDeletesNothing) {
    std::filesystem::create_directory(folder / "folder");
    ASSERT_TRUE(engine::WriteFileAtomically(folder / "folder" / "inside", "kept"));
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
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 4) << "something was made";
    EXPECT_EQ(std::filesystem::read_symlink(folder / "dangling"), "nowhere");
    EXPECT_EQ(std::filesystem::read_symlink(folder / "loop"), "loop");
}

}  // namespace
}  // namespace device
