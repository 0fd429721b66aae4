/*
 * Drives the analytics calls on a simulated device and reads back what reached its
 * analytics.jsonl, one JSON object per line. An event becomes its name followed by its dumped
 * parameters, so one comparison of vectors checks names, parameters and order together.
 */
#include "engine/core/Files.h"
#include "game/services/AnalyticsSystem.h"
#include "support/GameTest.h"

namespace game {
namespace {

class AnalyticsTest : public GameTest {
protected:
    /// Each as its name and its parameters.
    std::vector<std::string> SentEvents() {
        std::vector<std::string> events;
        const device::Device& device = Game().GetDevice();
        for (const std::string& line : Split(ReadFile(device.DataPath() / "analytics.jsonl").value_or(""), '\n')) {
            // An empty piece, such as a final line break can leave, is no event and must not reach
            // the parser.
            if (line.empty()) continue;
            const Json event = Json::Parse(line);
            const Json* parameters = event.Find("parameters");
            EXPECT_EQ(event["user"].AsString(), device.UniqueId());
            events.push_back(event["event"].AsString() + (parameters ? parameters->Dump() : ""));
        }
        return events;
    }
};

TEST_F(AnalyticsTest, EventsChangeTheirFormAtTheLimits) {
    Game();
    AnalyticsSystem::SendAnalytics([] {
        // Both pairs straddle a limit: level 10 carries a parameter and 11 does not, while 2001
        // gems are reported as Cheat_Gem.
        for (const int level : {10, 11}) AnalyticsSystem::LevelUp(level);
        for (const int gems : {2000, 2001}) AnalyticsSystem::ClickIAP_Gem(gems);
        AnalyticsSystem::Rate2(false);
    });
    EXPECT_EQ(SentEvents(), (std::vector<std::string>{R"(LevelUp_1_10{"Level":10})", "LevelUp_11", "ClickIAP_Gem2000",
                                                      R"(Cheat_Gem{"MyBad":2001})", R"(Rate2{"IsRate":false})"}));
}

TEST_F(AnalyticsTest, ADeveloperSendsNothing) {
    settings.developer = true;
    Game();
    AnalyticsSystem::SendAnalytics(AnalyticsSystem::WatchAds_2X);
    EXPECT_TRUE(SentEvents().empty());
    EXPECT_FALSE(AnalyticsSystem::IsInit());
}

}  // namespace
}  // namespace game
