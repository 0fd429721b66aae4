/*
 * Plays the popups that pay out for an advert or an absence, from the moment they open to the
 * balance afterwards. Each test starts the game from a built save and brings its popup up through
 * an absence or the queue. Where money or gems are paid, it reads the amount from the popup's own
 * label and compares the balance with that, so no payout is written down here.
 */
#include "PopupTest.h"
#include "engine/ui/Label.h"
#include "game/battle/background/BackgroundSystem.h"
#include "game/battle/cooldown/CoolDownSystem.h"
#include "game/battle/stage/StageManager.h"
#include "game/foundation/Usefull.h"
#include "game/popups/PopupBonusCD_Content.h"
#include "game/popups/PopupBonusGem.h"

namespace game {
namespace {

class OffersTest : public PopupTest {
protected:
    /// Comes back from an absence, to monsters too strong to pay anything. Returns the coins that the popup shows.
    int ReturnToEarnings() {
        Start(SaveBuilder::Veteran().Scene("Chapter", 2).Platforms({"Weapon1_1"}));
        GameSystem::Instance().StageManager().BackgroundSystem->DragonPause(true);
        Game().Away(5 * 60);
        EXPECT_TRUE(Opens(eUI::Offline));
        // std::stoi stops at the first character that is not a digit, so the label must show a
        // plain whole number, and an empty label would throw.
        return std::stoi(FindNode("textMoney").Get<Label>()->Text());
    }
};

TEST_F(OffersTest, OfflineEarningsAreCollectedOnceAndOnlyByTheButton) {
    const int shown = ReturnToEarnings();
    Game().Wait(1.3);
    Back();
    // After 1.3 seconds the close button is not up yet, and Back must not have dismissed the
    // popup: its labels are still read and its button is still tapped below.
    EXPECT_FALSE(IsOnScreen("PopupOffline/close"));
    EXPECT_EQ(TextOf("textMoneyX2"), ToText(2 * shown));
    Tap("PopupOffline/close");
    // The advert button is pressed after the close. The coins must still come to the single
    // amount, not to twice it.
    Game().Tap("playAds");
    Game().Wait(0.5);
    EXPECT_FALSE(UIStation::HaveAnyPopupOpen());
    // The balance is read only after a crash, so the payment and the cleared OfflineMoney must
    // both have reached the save without a further call.
    CrashAndRestart();
    EXPECT_EQ(Coins(), shown);
    EXPECT_TRUE(ValueSystem::Instance().OfflineMoney().IsZero());
}

TEST_F(OffersTest, TheAdvertDoublesTheEarningsThatWereShownWhenItWasAskedFor) {
    const int shown = ReturnToEarnings();
    Tap("playAds");
    ASSERT_TRUE(Game().WaitFor("AdvertClose"));
    // The game lies paused under the advert, and hears of this absence when the advert has gone.
    Game().Away(20 * 60);
    EXPECT_EQ(ValueSystem::Instance().OfflineMoney().ToInt(), shown);
    SitThroughAdvert();
    const int later = std::stoi(FindNode("textMoney").Get<Label>()->Text());
    ASSERT_GT(later, shown);
    // If 100 was shown first and 400 later, the coins come to 600: the advert doubles only the
    // first amount, and the second absence is paid once on top.
    EXPECT_EQ(Coins(), 2 * shown + later);
    EXPECT_FALSE(IsOpen(eUI::Offline));
}

TEST_F(OffersTest, TheGemOfferPaysWhatItShowsForAWholeAdvert) {
    Start(SaveBuilder::Veteran());
    Queue(eUI::BonusGem, PopupBonusGem::PopShow);
    Tap("ButtonGetAdsGem");
    ASSERT_TRUE(Game().WaitFor("AdvertClose"));
    Game().Wait(1);
    // Back ends this advert before its time, so it pays nothing, and the popup stays open for a
    // second try.
    Back();
    Game().Wait(1);
    ASSERT_TRUE(IsOpen(eUI::BonusGem)) << "the key was meant for the advert";
    EXPECT_EQ(Gems(), 0);
    const int offer = std::stoi(TextOf("PopupBonusGem/Count"));
    Tap("ButtonGetAdsGem");
    SitThroughAdvert();
    EXPECT_EQ(Gems(), offer);
    EXPECT_FALSE(IsOpen(eUI::BonusGem));
}

TEST_F(OffersTest, TheCoolDownOfferReadiesTheFiveSkillsAndNothingElse) {
    Start(SaveBuilder::Veteran());
    for (const auto timer :
         {&SceneData::SpeedUpEndTime, &SceneData::ThunderCDEndTime, &SceneData::DotCDEndTime,
          &SceneData::ProfitsUpEndTime, &SceneData::DoubleStrikeEndTime, &SceneData::TripleStrikeEndTime,
          &SceneData::FreeGachaCDEndTime, &SceneData::WheelCDEndTime}) {
        Player().NowSceneData().*timer = Usefull::Now() + TimeSpan::FromSeconds(60);
    }
    // The end times were written straight into the record, so a restart is needed for the timers
    // to take them up.
    Restart();
    Queue(eUI::BonusCD_Content, PopupBonusCD_Content::PopShow);
    Tap("ButtonAdsCDZero");
    SitThroughAdvert();
    std::vector<bool> counting;
    for (const CoolDownSystem* timer : GameSystem::Instance().Timers())
        counting.push_back(timer->StateNow == eCoolDownStateNow::CD);
    // The match goes by position in Timers(): a timer added or moved there changes this list.
    EXPECT_THAT(counting, testing::ElementsAre(true, false, false, false, false, false, true, true));
}

}  // namespace
}  // namespace game
