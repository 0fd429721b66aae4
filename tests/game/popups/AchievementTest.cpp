/*
 * Counts player actions through the achievement system and checks which ranks become reached, what
 * collecting them pays, and how the popup's list shows and sorts them. The tests start from a
 * built save, drive progress either by single counts or by writing the stored number directly, and
 * then read the reward states from the player and the rows from the popup. Several restart the
 * game after a crash, so what they then read has come from the stored save.
 */
#include "PopupTest.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/popups/AchievementElement.h"
#include "game/popups/AchievementSystem.h"
#include "game/popups/PopupAchievement.h"

namespace game {
namespace {

class AchievementTest : public PopupTest {
protected:
    // Adds progress in single steps, as separate actions would, because how many ranks one step
    // may mark is part of what is tested.
    static void Count(eAchievementType type, int times) {
        for (int time = 0; time < times; ++time) GameSystem::AchievementSystem().AddProgress(type);
    }
    static eAchievementRewardState State(const std::string& id) { return Player().GetAchievementRewardState(id); }
    // Returns the popup's own list by reference, so each call sees the current order. The rows
    // exist even when the popup has not been opened.
    static std::vector<AchievementElement*>& Rows() {
        return UIStation::Canvas<PopupAchievement>().AchievementElements;
    }
};

TEST_F(AchievementTest, OneActionMarksOneRankAndOnlyAReachedRankPaysOnce) {
    Start(SaveBuilder::Veteran());
    Count(eAchievementType::ClickCloneWeapon, 49);
    GameSystem::AchievementSystem().GetReward("ClickCloneWeapon_1");
    EXPECT_EQ(Gems(), 0);

    // 600 lies past the goals of both rank 1 (50) and rank 2 (500). The next count may still mark
    // rank 1 alone, and rank 2 has to wait for the one after it.
    Player().GetAchievementProgressDatas(eAchievementType::ClickCloneWeapon).Progress = 600;
    Count(eAchievementType::ClickCloneWeapon, 1);
    EXPECT_EQ(State("ClickCloneWeapon_1"), eAchievementRewardState::Achieved);
    EXPECT_EQ(State("ClickCloneWeapon_2"), eAchievementRewardState::Processing);
    Count(eAchievementType::ClickCloneWeapon, 1);
    EXPECT_EQ(State("ClickCloneWeapon_2"), eAchievementRewardState::Achieved);
    Game().Wait(1);
    EXPECT_TRUE(log.Contains("Achievement ID:ClickCloneWeapon_2 GoogleID:achievement_click_clone_weapon_2 is "));

    // The first round pays 5 gems. The second claims the same rank after a restart, and the total
    // must still be 5, so the claim itself has to survive the crash.
    for (int run = 0; run < 2; ++run) {
        GameSystem::AchievementSystem().GetReward("ClickCloneWeapon_1");
        Game().Frames(1);
        CrashAndRestart();
        EXPECT_EQ(Gems(), 5);
    }
    EXPECT_EQ(Rows().front()->ID, "ClickCloneWeapon_2");
}

// However long a damaged save says an action has been counted, counting goes on without wrapping round, and what it
// saves loads as it was.
TEST_F(AchievementTest, ACounterAtItsLimitStaysThere) {
    Start(SaveBuilder::Veteran());
    constexpr std::int64_t kLimit = std::numeric_limits<std::int64_t>::max();
    for (const std::int64_t start : {kLimit / 2, kLimit - 1}) {
        Player().GetAchievementProgressDatas(eAchievementType::MergeTimes).Progress = start;
        Count(eAchievementType::MergeTimes, 2);
        // From kLimit - 1 the first count reaches the limit and the second must leave it there.
        // From kLimit / 2 both counts are added as usual.
        const std::int64_t counted = start == kLimit - 1 ? kLimit : start + 2;
        EXPECT_EQ(Player().GetAchievementProgressDatas(eAchievementType::MergeTimes).Progress, counted);
        Game().Frames(1);
        // Cleared just before the crash, so a repair message found later can only come from
        // loading the counter again.
        log.Clear();
        CrashAndRestart();
        EXPECT_EQ(Player().GetAchievementProgressDatas(eAchievementType::MergeTimes).Progress, counted);
        EXPECT_FALSE(log.Contains("Repairing the save"));
    }
}

TEST_F(AchievementTest, CollectingOpensTheNextRankAndSortsTheList) {
    Start(SaveBuilder::Veteran());
    Count(eAchievementType::MergeTimes, 1);
    Count(eAchievementType::ClickCloneWeapon, 60);
    OpenFromSideMenu("achievement");
    ASSERT_TRUE(Opens(eUI::Achievement));
    ASSERT_EQ(Rows().size(), 11u);
    EXPECT_EQ(Rows()[0]->ID, "ClickCloneWeapon_1");
    EXPECT_EQ(Rows()[1]->ID, "MergeTimes_1");
    // One merge fills about a tenth of the first rank's bar.
    EXPECT_NEAR(Rows()[1]->SliderProgress->Value() / Rows()[1]->SliderProgress->MaxValue(), 0.1, 0.021);
    EXPECT_EQ(Rows()[2]->SliderProgress->Value(), 0);
    Game().Wait(1);
    EXPECT_EQ(TextOf("ClickCloneWeapon_1/TextProgress"), "50/50");

    Tap("ClickCloneWeapon_1/ButtonGetReward");
    EXPECT_EQ(Gems(), 5);
    // The collected rank drops to the end of the list and its successor takes the front. The count
    // is carried over rather than reset, so 60 clicks read as 60/500.
    EXPECT_EQ(Rows().front()->ID, "ClickCloneWeapon_2");
    EXPECT_EQ(Rows().back()->ID, "ClickCloneWeapon_1");
    EXPECT_EQ(TextOf("ClickCloneWeapon_2/TextProgress"), "60/500");
    Tap("PopupAchievement/ButtonClose");
    EXPECT_FALSE(IsOpen(eUI::Achievement));
}

TEST_F(AchievementTest, TheTextsOfEveryRankFitInEveryLanguage) {
    for (const char* locale : {"en_US", "zh_TW", "zh_CN", "ja_JP"}) {
        // Set before the restart so that the new run builds its texts in this language.
        Game().Settings().locale = locale;
        Game().Restart();
        Start(SaveBuilder::Veteran());
        for (const eAchievementType type : EnumMembers<eAchievementType>())
            Player().GetAchievementProgressDatas(type) = {1'000'000, 5};
        PopupAchievement::PopShow();
        Game().Frames(2);
        // The filled progress brings out five rows for each of the 11 that a fresh save shows,
        // which puts all the rank texts on the page at once.
        ASSERT_EQ(Rows().size(), 55u);
        for (const Label* label : FindNode("PopupAchievement").GetAllBelow<Label>())
            EXPECT_FALSE(label->Overflows()) << label->Text();
    }
}

}  // namespace
}  // namespace game
