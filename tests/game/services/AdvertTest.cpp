/*
 * Plays the game through its screens to check rewarded adverts: when they pay, what happens when
 * loading or showing fails, and how the advert's card behaves over the game. A test asks for an
 * advert, either through Request or through a button of the game, and then lets Watch wait for the
 * card and close it after a chosen time. Closing it too early pays nothing. The device's faults
 * make loads or shows fail on purpose, and the analytics file shows which events were sent.
 */
#include "common/TemporaryFolder.h"
#include "engine/core/Files.h"
#include "engine/draw/Bitmap.h"
#include "game/battle/BattleTest.h"
#include "game/battle/GameSystem.h"
#include "game/battle/cooldown/ProfitsUpSystem.h"
#include "game/battle/cooldown/SpeedUpSystem.h"
#include "game/battle/cooldown/ThunderSkillSystem.h"
#include "game/foundation/UIStation.h"
#include "game/popups/PopupBonusCD_Content.h"
#include "game/popups/PopupBonusGem.h"
#include "game/popups/PopupOffline.h"
#include "game/popups/PopupWheelReward.h"
#include "game/progress/PlayerPrefsSystem.h"
#include "game/progress/ValueSystem.h"
#include "game/services/AdsSystem.h"

namespace game {
namespace {

class AdvertTest : public BattleTest {
protected:
    // Sets only the callback that pays, so rewards counts the adverts that were watched long
    // enough and stays as it is for one closed early.
    void Request() {
        AdsRewardVideoCallBack callBack;
        callBack.CloseEvent = [this] { ++rewards; };
        AdsSystem::Instance().ShowRewardVideo(std::move(callBack));
    }

    // The seconds count from the moment the close button is found, not from the request. The
    // frames at the end let the effects of closing happen before the caller checks them. A failed
    // ASSERT leaves only this helper, and the test goes on.
    void Watch(double seconds) {
        ASSERT_TRUE(Game().WaitFor("AdvertClose", 7));
        Game().Wait(seconds);
        Tap("AdvertClose");
        Game().Frames(5);
    }

    /// How often the analytics heard of the event.
    int Sent(std::string_view event) {
        // Reads the whole log afresh at each call, one JSON object per line. A file that does not
        // exist yet counts as no events, and the empty piece after the last line break is skipped
        // before parsing.
        int count = 0;
        for (const std::string& line :
             Split(ReadFile(Game().GetDevice().DataPath() / "analytics.jsonl").value_or(""), '\n'))
            count += !line.empty() && Json::Parse(line)["event"].AsString() == event;
        return count;
    }

    int rewards = 0;
};

TEST_F(AdvertTest, EachPlacementPaysForAWatchedAdvertAndNotForOneClosedEarly) {
    // So far on that the monster outlasts the test: the lightning needs a target.
    Start(SaveBuilder::Veteran().Scene("Chapter", 30));
    ValueSystem& values = ValueSystem::Instance();
    const auto gems = [&] { return BigValue(values.TotalGem()); };
    const struct {
        const char* name;
        /// Told to the analytics when asked for and when watched.
        const char* event;
        // Brings up the screen that offers the advert; it runs once per placement, while ask runs
        // twice.
        Action offer;
        Action ask;
        // Reads the value that the advert should change. Timers give 1 while they run and 0
        // otherwise, so that all placements can be compared in the same way.
        std::function<BigValue()> measure;
        // The bounds differ only where the reward itself varies, as with the 6 to 10 bonus gems.
        int least;
        int most;
    } placements[] = {
        {"offline", "Offline",
         [&] {
             // Sets the offered amount to 500; the watched advert pays 1000, twice that.
             values.ResetOfflineMoney(500);
             PopupOffline::PopShow(500);
         },
         [&] { Tap("playAds"); }, [&] { return values.Money(); }, 1000, 1000},
        {"bonus gems", "BonusGem", PopupBonusGem::PopShow, [&] { Tap("ButtonGetAdsGem"); }, gems, 6, 10},
        {"wheel", "WheelDouble", [] { UIStation::Canvas<PopupWheelReward>().Show(30); },
         [&] { Tap("PopupWheelReward/ButtonAds"); }, gems, 30, 30},
        {"any timer", nullptr, [] {}, [] { GameSystem::ProfitsUpSystem().DoCD(); },
         [] { return BigValue(GameSystem::ProfitsUpSystem().IsCD() ? 1 : 0); }, 1, 1},
        {"speed-up", "2X", [] {}, [&] { Tap("speedUp"); },
         [] { return BigValue(GameSystem::SpeedUpSystem().IsCD() ? 1 : 0); }, 1, 1},
    };
    for (const auto& placement : placements) {
        SCOPED_TRACE(placement.name);
        placement.offer();
        // Taken once for both adverts: the first must leave the value as it was, so the later
        // difference is entirely the second one's.
        const BigValue before = placement.measure();
        placement.ask();
        // Half a second short of the 5 seconds that pay.
        Watch(4.5);
        EXPECT_EQ((placement.measure() - before).ToInt(), 0);
        // Asks again without a new offer, so this also needs the offer to survive an advert closed
        // early.
        placement.ask();
        Watch(5);
        EXPECT_GE((placement.measure() - before).ToInt(), placement.least);
        EXPECT_LE((placement.measure() - before).ToInt(), placement.most);
        if (placement.event) {
            // Asking is reported both times, finishing only for the advert that was watched.
            EXPECT_EQ(Sent(Format("WatchAds_{0}", placement.event)), 2);
            EXPECT_EQ(Sent(Format("FinishAds_{0}", placement.event)), 1);
        }
        Game().Wait(2);
    }

    // The lightning's advert starts its cool-down, and the fairy's ends it.
    for (const double seconds : {1, 5}) {
        GameSystem::ThunderSkillSystem().PlayAdsVideo();
        Watch(seconds);
        EXPECT_EQ(GameSystem::ThunderSkillSystem().IsCD(), seconds == 5);
    }
    PopupBonusCD_Content::PopShow();
    for (const double seconds : {1, 5}) {
        Tap("ButtonAdsCDZero");
        Watch(seconds);
        // The early close leaves the cool-down as it was, and only the full advert clears it.
        EXPECT_EQ(GameSystem::ThunderSkillSystem().IsCD(), seconds == 1);
    }
    EXPECT_EQ(Sent("WatchAds_BonusCDZero"), 2);
    EXPECT_EQ(Sent("FinishAds_BonusCDZero"), 1);
}

TEST_F(AdvertTest, TheCardSaysThatItIsASandboxAndKeepsTheBackKeyToItself) {
    Start(SaveBuilder::Veteran());
    for (const double seconds : {1, 6}) {
        Request();
        Game().Wait(seconds);
        EXPECT_EQ(TextOf("HouseAdvertCard/Tag"), "Sandbox advert");
        // The key has to close the card and go no further. If the game received it as well, a
        // popup could be open afterwards.
        Game().Key("Escape");
        Game().Wait(1);
        EXPECT_FALSE(IsOnScreen("HouseAdvertCard"));
        EXPECT_FALSE(UIStation::HaveAnyPopupOpen());
        // The count runs on over both rounds: 0 after the short one, 1 after the long one.
        EXPECT_EQ(rewards, seconds == 6 ? 1 : 0);
    }
}

TEST_F(AdvertTest, ARequestWaitsTenSecondsWhileFailedLoadsAreRetried) {
    // Set before the start, so that loads fail from the beginning and no advert is ready when the
    // request comes.
    Game().GetDevice().Faults().advertLoad.fail = true;
    Start(SaveBuilder::Veteran());
    Request();
    Game().Wait(9.9);
    EXPECT_TRUE(UIStation::IsOpen(eUI::Loading));
    // Now 10.1 seconds after the request: the loading screen has gone, and no card has taken its
    // place.
    Game().Wait(0.2);
    EXPECT_FALSE(UIStation::IsOpen(eUI::Loading));
    EXPECT_FALSE(IsOnScreen("HouseAdvertCard"));

    Game().GetDevice().Faults() = {};
    Request();
    Watch(5);
    // One and not two: the request that ran out of time is not paid later by this advert.
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdvertTest, ARequestMadeDuringAnAdvertIsPaidOnlyByItsOwn) {
    Start(SaveBuilder::Veteran());
    int earlier = 0;
    AdsRewardVideoCallBack callBack;
    callBack.CloseEvent = [&] { ++earlier; };
    AdsSystem::Instance().ShowRewardVideo(std::move(callBack));
    ASSERT_TRUE(Game().WaitFor("AdvertClose", 7));
    // Arrives while the first advert's card is still up, and its advert follows that one without
    // being asked for again.
    Request();
    // The first advert, watched: its own reward is lost, and it is not the second request's.
    Watch(5);
    EXPECT_EQ(earlier + rewards, 0);
    // The second request's advert, closed early.
    Watch(1);
    EXPECT_EQ(rewards, 0);
    Request();
    Watch(5);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdvertTest, AFailedShowLoadsANewAdvert) {
    Start(SaveBuilder::Veteran());
    // Set after the start, unlike a loading fault, because here only the showing is meant to fail.
    Game().GetDevice().Faults().advertShow.fail = true;
    Request();
    Game().Wait(1);
    EXPECT_TRUE(log.Contains("RewardVideo_OnFailToShow"));

    Game().GetDevice().Faults() = {};
    Request();
    Watch(5);
    EXPECT_EQ(rewards, 1);
}

TEST_F(AdvertTest, TheCardPausesTheGameAsLeavingItDoes) {
    // The share of the boss's time that has passed, by its bar.
    const auto timePassed = [this] {
        // The fill moves from the full mark towards zero as time runs out. With 20 of 30 seconds
        // left it stands at two thirds of the mark, which gives a third passed.
        return 1 - FindNode("ImageTimerFill").LocalPosition().x / FindNode("RectTransformTimerMax").LocalPosition().x;
    };
    const struct {
        const char* name;
        std::function<void()> leaveAndComeBack;
    } ways[] = {
        {"advert",
         [&] {
             Request();
             ASSERT_TRUE(Game().WaitFor("AdvertClose", 7));
             const float passed = timePassed();
             Game().Wait(70);
             // Compared exactly, since even one frame of game time during the 70 seconds would
             // move the bar.
             EXPECT_EQ(timePassed(), passed);
             Tap("AdvertClose");
         }},
        {"away", [&] { Game().Away(70); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        // Gives each way a newly started game and a new fight, so nothing is carried over from the
        // one before.
        Game().Crash();
        Game().Start();
        // The boss of this stage gives 30 seconds.
        Fight(At(2, 10));
        Game().Wait(10);
        // A known starting value for the check at the end: 70 seconds contain one full minute, so
        // 1 becomes 2.
        PlayerPrefsSystem::SetOfflineSaveMin(1);
        const float before = timePassed();
        way.leaveAndComeBack();

        // Over twice the boss's time, but the fight goes on with what was left of it.
        const float after = timePassed();
        // The tolerance is 0.6 of the 30 seconds, room for the few frames that run around leaving
        // and coming back.
        EXPECT_NEAR(after, before, 0.02f);
        const double secondsLeft = (1 - after) * 30;
        // Checks both sides of the end: 0.3 seconds before it the fight must still be on, and 0.3
        // seconds after it must be over.
        Game().Wait(secondsLeft - 0.3);
        EXPECT_TRUE(Stage().CanAttack());
        Game().Wait(0.6);
        EXPECT_FALSE(Stage().CanAttack());
        // The resume has added the minute away to those that wait for the next offline earnings.
        EXPECT_EQ(PlayerPrefsSystem::OfflineSaveMin(), 2);
    }
}

TEST_F(AdvertTest, NothingOfTheGameShowsThroughTheCard) {
    Start(SaveBuilder::Veteran());
    // The wheel is the brightest thing that a card may lie over.
    Tap("richBox");
    Tap("ButtonWheel");
    Request();
    ASSERT_TRUE(Game().WaitFor("AdvertClose", 7));
    // Gives the card time to be fully drawn before the picture is taken.
    Game().Wait(1);
    const TemporaryFolder folder;
    Game().Shot(folder / "card.png");
    const Bitmap shot = Bitmap::FromPng(ReadFile(folder / "card.png").value());

    // Around the panel there is nothing but the card's curtain, which is #140A18.
    constexpr int kMargin = 20;
    // With an empty picture the loops below would not run at all, and the test would pass without
    // having looked at a pixel.
    ASSERT_FALSE(shot.IsEmpty());
    // Counts the wrong pixels and reports them once, instead of failing separately for each.
    int seen = 0;
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x) {
            const bool isMargin = x < kMargin || x >= shot.width - kMargin || y < kMargin || y >= shot.height - kMargin;
            if (!isMargin) continue;
            const std::uint8_t* pixel = shot.At(x, y);
            // The bytes are stored as blue, green, red, so the colour's first part, 0x14, is at
            // index 2.
            if (pixel[2] != 0x14 || pixel[1] != 0x0A || pixel[0] != 0x18) ++seen;
        }
    }
    EXPECT_EQ(seen, 0) << "pixels of the game show through the card";
}

}  // namespace
}  // namespace game
