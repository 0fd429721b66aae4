#include "device/Preferences.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "common/TemporaryFolder.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace device {
namespace {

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

TEST_F(PreferencesTest, AFailedCommitWritesNothingAndIsTriedAgain) {
    const auto execute = [&](const char* sql) {
        sqlite3* connection = nullptr;
        sqlite3_open(file.c_str(), &connection);
        EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(connection);
    };
    Preferences preferences(file);
    execute(
        "CREATE TRIGGER full BEFORE INSERT ON preferences WHEN NEW.key = 'b' BEGIN SELECT RAISE(FAIL, 'full'); END");
    preferences.SetInt("a", 1);
    preferences.SetInt("b", 2);
    EXPECT_FALSE(preferences.Commit());
    EXPECT_FALSE(preferences.Commit());
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_FALSE(Preferences(file).HasKey("a"));

    execute("DROP TRIGGER full");
    EXPECT_TRUE(preferences.Commit());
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

}  // namespace
}  // namespace device
