#include "device/Preferences.h"

#include <gmock/gmock.h>
#include <sqlite3.h>

#include "common/FullDisk.h"
#include "common/TemporaryFolder.h"
#include "device/DeviceError.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace device {
namespace {

void Execute(const std::filesystem::path& file, const char* sql) {
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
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

class PreferencesTest : public testing::Test {
protected:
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

TEST_F(PreferencesTest, EachDamagedFileIsSetAsideUnchanged) {
    {
        Preferences preferences(file);
        preferences.SetString("save", std::string(50'000, 'x'));
        preferences.Commit();
    }
    const std::string sound = engine::ReadFile(file).value();
    const std::string damaged[] = {"not a database at all", sound.substr(0, sound.size() / 2),
                                   std::string(sound).replace(4096, 4096, 4096, '\xFF')};
    for (const std::string& content : damaged) {
        ASSERT_TRUE(engine::WriteFileAtomically(file, content));
        Preferences preferences(file);
        EXPECT_FALSE(preferences.HasKey("save"));
        preferences.SetInt("works", 1);
        EXPECT_TRUE(preferences.Commit());
    }
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(engine::ReadFile(engine::Format("{0}.damaged-{1}", file.string(), i + 1)) == damaged[i]) << i;
    }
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
        EXPECT_TRUE(engine::ReadFile(file.string() + ".damaged-1") == original);
        EXPECT_EQ(Preferences(file).GetString("GameSave1"), "the longest save");
        EXPECT_EQ(CountRows(file, "GameSave1"), 1);
        EXPECT_EQ(Preferences(file).GetInt("IsMuteBGM"), holdsASave ? 1 : 0);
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
