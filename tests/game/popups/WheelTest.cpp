/*
 * Follows the daily wheel from the draw to the payout. SetTargetZ draws a RewardArea and an angle
 * within it, UpdateDo turns the disc step by step until the state is Reward, and the reward popup
 * then offers the prize once more for an advert. Two tests drive these steps by hand, and the
 * other three play them on the screen. WinningArea looks up the table row of the current
 * RewardArea, so it means something only after a draw.
 */
#include "PopupTest.h"
#include "engine/ui/Label.h"
#include "game/data/DailyWheelTable.h"
#include "game/foundation/ResourceStation.h"
#include "game/popups/PopupDailyWheel.h"

namespace game {
namespace {

class WheelTest : public PopupTest {
protected:
    static PopupDailyWheel& Wheel() { return UIStation::Canvas<PopupDailyWheel>(); }
    static const DailyWheelData& WinningArea() {
        return ResourceStation::LoadJson<DailyWheelTable>().Data(ToText(Wheel().RewardArea));
    }
    // Returns while the disc is still turning. The area is drawn by then, so a test can read the
    // prize before it is shown.
    void StartAndSpin() {
        Start(SaveBuilder::Veteran());
        Tap("richBox");
        Tap("ButtonWheel");
        Game().Wait(1);
        Tap("ButtonSpin");
    }
};

TEST_F(WheelTest, DrawsByTheTablesWeightsAndStopsWithinTheArea) {
    Start(SaveBuilder::Veteran());
    Wheel().SetupPercent();
    constexpr int kDraws = 40000;
    std::map<int, int> wins;
    for (int draw = 0; draw < kDraws; ++draw) {
        Wheel().SetTargetZ();
        ++wins[Wheel().RewardArea];
        // Angles above 330 are taken as negative, so that an area lying across zero is one
        // unbroken range: 350 becomes -10, while 330 stays 330.
        const float angle = Wheel().TargetZ > 330 ? Wheel().TargetZ - 360 : Wheel().TargetZ;
        ASSERT_TRUE(angle >= WinningArea().AreaMin && angle < WinningArea().AreaMax) << angle;
    }
    for (int area = 1; area <= PopupDailyWheel::AreaCount; ++area) {
        // With 40000 draws the share of an area has a standard deviation of at most 0.25 points,
        // so 0.7 leaves room for chance.
        EXPECT_NEAR(100.0 * wins[area] / kDraws, ResourceStation::LoadJson<DailyWheelTable>().Percent(ToText(area)),
                    0.7);
    }
}

TEST_F(WheelTest, EndsExactlyOnEveryTargetWithoutAJump) {
    Start(SaveBuilder::Veteran());
    const Node& disc = *Wheel().RectTransformWheel;
    for (int target = 0; target < 360; ++target) {
        Wheel().TargetZ = static_cast<float>(target);
        Wheel().SetState(eWheelStateNow::SpeedUp);
        // The limit of 100 steps makes a wheel that does not stop fail the test instead of hanging
        // it.
        for (int step = 0; step < 100 && Wheel().StateNow != eWheelStateNow::Reward; ++step) {
            const float before = disc.LocalRotation();
            Wheel().UpdateDo();
            // The rotation falls as the disc turns, and adding 360 carries the difference over
            // zero: from 5 to 355 gives 10. A step backwards by 1 would give 359 and fail.
            ASSERT_LE(std::fmod(before - disc.LocalRotation() + 360, 360), 15) << target;
        }
        ASSERT_EQ(Wheel().StateNow, eWheelStateNow::Reward) << target;
        ASSERT_EQ(std::fmod(disc.LocalRotation(), 360), target);
    }
}

TEST_F(WheelTest, PaysWhatLiesUnderThePointerAndAgainOnlyForAWholeAdvert) {
    StartAndSpin();
    EXPECT_EQ(ValueSystem::Instance().GemFake(), 0);
    ASSERT_TRUE(Opens(eUI::WheelReward));
    Game().Wait(1);
    const int prize = WinningArea().RewardCount;
    // The pointer is at the top, so the label with the greatest height is the one it points to.
    const auto topmost =
        std::ranges::max(Wheel().LabelsCount, {}, [](Label* label) { return label->GetNode().Position().y; });
    EXPECT_EQ(topmost->Text(), ToText(prize));
    EXPECT_EQ(TextOf("LabelCount"), ToText(prize));

    Tap("ButtonAds");
    SitThroughAdvert(/*toTheEnd=*/false);
    EXPECT_EQ(Gems(), prize);
    Tap("ButtonAds");
    SitThroughAdvert();
    EXPECT_EQ(Gems(), 2 * prize);
    EXPECT_FALSE(IsOpen(eUI::WheelReward) || IsOpen(eUI::DailyWheel));

    Wheel().Show();
    Game().Wait(1);
    EXPECT_FALSE(IsOnScreen("ButtonSpin"));
    // Just under four hours are left, which is why the last test stays away for four hours before
    // it spins again.
    EXPECT_THAT(TextOf("LabelCDTime"), testing::StartsWith("3:59:"));
}

TEST_F(WheelTest, ASpinGoesOnBehindTheBackKeyAndShowsItsPrize) {
    StartAndSpin();
    Back();
    EXPECT_FALSE(IsOpen(eUI::DailyWheel));
    Tap("PopupWheelReward/ButtonX");
    Game().Wait(1);
    EXPECT_EQ(TextOf("TextGem"), ToText(WinningArea().RewardCount));
    EXPECT_EQ(Gems(), WinningArea().RewardCount);
}

TEST_F(WheelTest, ASpinCutShortStillPaysOnce) {
    StartAndSpin();
    const int prize = WinningArea().RewardCount;
    Back();
    // Showing the wheel again cuts the spin short: no reward popup follows, but GemFake still
    // catches up with the prize.
    Wheel().Show();
    Game().Wait(3);
    EXPECT_FALSE(IsOpen(eUI::WheelReward));
    EXPECT_EQ(ValueSystem::Instance().GemFake(), prize);

    Game().Away(4 * 3600);
    Tap("ButtonSpin");
    const int second = WinningArea().RewardCount;
    // The crash comes right after the draw, so the second prize must be saved when the spin
    // starts, not when the disc stops.
    CrashAndRestart();
    EXPECT_EQ(Gems(), prize + second);
}

}  // namespace
}  // namespace game
