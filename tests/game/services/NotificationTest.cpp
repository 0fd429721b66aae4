/*
 * Pauses and resumes the game and compares the reminders that the device holds at each point. A
 * set of described lines makes the comparison independent of the order in which they were
 * scheduled.
 */
#include <set>

#include "game/progress/PlayerDataSystem.h"
#include "support/GameTest.h"

namespace game {
namespace {

using NotificationTest = GameTest;

TEST_F(NotificationTest, LeavingSchedulesTheRemindersAndComingBackCancelsThem) {
    Start(SaveBuilder::Veteran());
    // Bound once as a reference, so the later checks see the list as it stands then.
    const std::vector<device::Notification>& scheduled = Game().GetDevice().Notifications().Scheduled();
    const DateTime now = Game().Clock().Now();
    const auto describe = [&] {
        std::set<std::string> lines, texts;
        for (const device::Notification& one : scheduled) {
            lines.insert(Format("{0} {1}h {2} {3}", one.id, (one.time - now).TotalHours(), one.profile, one.badge));
            EXPECT_FALSE(one.title.empty() || one.text.empty());
            // The insert reports false for a text already in the set, so two reminders with the
            // same words fail here.
            EXPECT_TRUE(texts.insert(one.text).second) << one.text;
        }
        return lines;
    };

    std::set<std::string> expected{"1 48h kel2 1", "2 72h kel3 1", "3 128h kel4 1"};
    Game().App().SetPaused(true);
    EXPECT_EQ(describe(), expected);

    Game().App().SetFocus(false);
    Game().App().SetPaused(false);
    Game().App().SetFocus(true);
    EXPECT_TRUE(scheduled.empty());

    PlayerDataSystem::Instance().SetWheelCDEndTime(now.AddHours(2));
    PlayerDataSystem::Instance().SetFreeGachaCDEndTime(now.AddHours(3));
    Game().App().SetPaused(true);
    // Cooldowns ending in 2 and 3 hours add reminders 4 and 5 to the three fixed ones.
    expected.insert({"4 2h kel0 1", "5 3h kel1 1"});
    EXPECT_EQ(describe(), expected);
}

}  // namespace
}  // namespace game
