/*
 * Plays through the gem shop: free and paid draws, gem packs bought from a sandbox store, and the
 * lesson that teaches the free draw. The tests shape the situation first, through the save, the
 * machine's item list, the store's delay or the stored prices, and then use the shop's buttons.
 * During the lesson the box panel is moved out of the shop's popup in the node tree, and the later
 * tests check that each way of leaving the lesson puts it back and ends the teaching.
 */
#include "PopupTest.h"
#include "game/popups/gacha/GachaSystem.h"
#include "game/progress/PlayerPrefsSystem.h"
#include "game/services/IAPSystem.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {
namespace {

class GemShopTest : public PopupTest {
protected:
    // A failed ASSERT leaves only this helper, not the test that called it, so the test's later
    // lines still run.
    void OpenShop(const SaveBuilder& save) {
        Start(save);
        Tap("richBox");
        ASSERT_TRUE(Opens(eUI::IAP));
    }
    void OpenShopForItsLesson() {
        // Clears just the FreeGacha bit, so the shop still has its lesson to give while the other
        // tips count as done.
        OpenShop(SaveBuilder::Veteran().Tips(SaveBuilder::kAllTips & ~static_cast<int>(eFeatureTip::FreeGacha)));
    }
    // Judges by the node tree and not by position: the panel is lifted while it is no longer a
    // descendant of the popup.
    bool IsPanelLifted() { return !FindNode("boxImageBack").IsWithin(FindNode("PopupIAP")); }
    static bool IsTeaching() { return TutorialSystem::Instance().IsTeaching(); }
};

TEST_F(GemShopTest, TheFirstBoxIsFreeAndTheNextCostsWhatItShows) {
    OpenShop(SaveBuilder::Veteran().Gems(50).Scene("IsGetAnyGacha", false));
    Tap("ButtonFree");
    Tap("PopupPowerUPinfo/ButtonX");
    EXPECT_EQ(Player().GetItemCount("1021"), 1);
    EXPECT_EQ(Gems(), 50);
    EXPECT_FALSE(IsOnScreen("ButtonFree"));
    // The cooldown has just begun, so a little under four hours remain.
    EXPECT_EQ(TextOf("TextFreeGachaCD"), "Free In 03h:59m");
    EXPECT_EQ(TextOf("ButtonDraw1/Text"), "40");

    // With one item left in the list the paid draw has a known result. It costs 40 of the 50 gems.
    GachaSystem::GachaMachine()[GachaSystem::Gem_Machine_1_ID].Items = {"1031"};
    Tap("ButtonDraw1");
    Tap("PopupPowerUPinfo/ButtonX");
    EXPECT_EQ(TextOf("TextGem"), "10");
    CrashAndRestart();
    EXPECT_EQ(Gems(), 10);
    EXPECT_EQ(Player().GetItemCount("1031"), 1);
    EXPECT_TRUE(Player().GetIsGetAnyGacha());
}

TEST_F(GemShopTest, ADrawThatCannotBeMadeCostsNothing) {
    // One gem short of the price of 40.
    OpenShop(SaveBuilder::Veteran().Gems(39));
    const auto expectNotice = [this](const char* button, eUI notice) {
        Tap(button);
        EXPECT_TRUE(IsOpen(notice));
        EXPECT_FALSE(IsOpen(eUI::OpenBox));
        Back();
    };
    // A reference to the machine's own list, so each change below takes effect at the next tap.
    std::vector<std::string>& items = GachaSystem::GachaMachine()[GachaSystem::Gem_Machine_1_ID].Items;
    items.clear();
    expectNotice("ButtonFree", eUI::NoBox);

    items = {"1021"};
    // Uses up the free draw, so that the shop offers the paid one next.
    Tap("ButtonFree");
    Back();
    items.clear();
    // Both the gems and the boxes are missing here, and the gems are reported first. One more gem
    // makes 40, and then the empty machine is the reason given.
    expectNotice("ButtonDraw1", eUI::NoGem);
    ValueSystem::Instance().AddFreeGem(1);
    expectNotice("ButtonDraw1", eUI::NoBox);
    EXPECT_EQ(Gems(), 40);
}

TEST_F(GemShopTest, APackPaysWhatItShowsOnceAndACancelledOneNothing) {
    OpenShop(SaveBuilder::Veteran());
    Tap("Pack2");
    Tap("SandboxCancel");
    Tap("Pack2");
    Tap("SandboxBuy");
    Game().Wait(2);
    EXPECT_EQ(TextOf("Pack2/Count"), "750");
    EXPECT_EQ(TextOf("TextGem"), "750");
    CrashAndRestart();
    // Bought gems are kept in a count of their own, and that count must survive the crash too.
    EXPECT_EQ(ValueSystem::Instance().BuyGem(), 750);
}

TEST_F(GemShopTest, ShowsTheLastKnownPricesUntilTheStoreAnswers) {
    // Set before the shop opens, so the store is still silent during the first checks.
    Game().GetDevice().Faults().storeInitialize.delaySeconds = 20;
    // Only the first pack has a remembered price. The second falls back to its built-in one.
    PlayerPrefsSystem::SetIAP_Prcie_gem1kel("NT$30");
    OpenShop(SaveBuilder::Veteran());
    Tap("Pack1");
    EXPECT_EQ(TextOf("Pack1/Price"), "NT$30");
    EXPECT_EQ(TextOf("Pack2/Price"), "$2.99");
    Game().Wait(21);
    EXPECT_EQ(TextOf("Pack1/Price"), "$0.99");
    // The store's answer also replaces the remembered price, ready for the next start.
    EXPECT_EQ(PlayerPrefsSystem::IAP_Prcie_gem1kel(), "$0.99");
    Tap("Pack1");
    Tap("SandboxBuy");
    Game().Wait(1);
    // One purchase of 200: the tap made before the store answered must not have led to a second.
    EXPECT_EQ(Gems(), 200);
}

TEST_F(GemShopTest, APackThatTheStoreDoesNotListGetsNoButton) {
    Start(SaveBuilder::Veteran());
    // Waits for the store's answer first, so that there is a list to strike the pack from.
    ASSERT_TRUE(Game().WaitUntil([] { return IAPSystem::Instance().IsInitialized(); }));
    // The sandbox lists whatever it is asked to, so the pack is struck from its answer.
    const_cast<IAPSystem::ProductMap&>(IAPSystem::Instance().IAPproducts()).erase("gem2kel");
    Tap("richBox");
    Game().Wait(1);
    EXPECT_FALSE(IsOnScreen("Pack2"));
    EXPECT_EQ(TextOf("Pack3/Count"), "2000");
}

TEST_F(GemShopTest, TheLessonEndsWithTheFreeDraw) {
    OpenShopForItsLesson();
    Back();
    EXPECT_TRUE(IsOpen(eUI::IAP)) << "the back key waits for the lesson to begin";
    ASSERT_TRUE(Game().WaitUntil([this] { return IsPanelLifted(); }, 5));
    // The free draw puts the panel back at once, so it no longer lies outside the popup while the
    // box is presented.
    Tap("ButtonFree");
    EXPECT_FALSE(IsPanelLifted());
    Tap("PopupPowerUPinfo/ButtonX");
    EXPECT_FALSE(IsTeaching());
    Back();
    EXPECT_FALSE(IsOpen(eUI::IAP));
}

TEST_F(GemShopTest, TheBackKeyWaitsForTheLessonButTheCrossEndsIt) {
    OpenShopForItsLesson();
    ASSERT_TRUE(Game().WaitUntil([this] { return IsPanelLifted(); }, 5));
    Back();
    EXPECT_TRUE(IsOpen(eUI::IAP));
    EXPECT_TRUE(IsPanelLifted());
    EXPECT_TRUE(IsTeaching());

    Tap("PopupIAP/close");
    EXPECT_FALSE(IsOpen(eUI::IAP));
    Game().Wait(1);
    // A lifted panel is not below the popup and would not vanish with it, so closing has to put it
    // back. The wait gives a lesson still running the chance to lift it again.
    EXPECT_FALSE(IsOnScreen("boxImageBack"));
    EXPECT_FALSE(IsTeaching());
    Tap("richBox");
    ASSERT_TRUE(Opens(eUI::IAP));
    Back();
    EXPECT_FALSE(IsOpen(eUI::IAP)) << "the lesson that ended gave the back key its use";
}

TEST_F(GemShopTest, TheLiftedPanelNeverLiesOverTheWheel) {
    OpenShopForItsLesson();
    ASSERT_TRUE(Game().WaitUntil([this] { return IsPanelLifted(); }, 5));
    // Opening the wheel must first return the panel to the shop, or it could be drawn over the new
    // popup.
    Tap("ButtonWheel");
    EXPECT_TRUE(IsOpen(eUI::DailyWheel));
    EXPECT_FALSE(IsPanelLifted());
}

TEST_F(GemShopTest, ABoxDrawnBeforeTheLessonIsNotTaught) {
    OpenShopForItsLesson();
    // A short wait, so that the draw comes before the lesson has lifted the panel. The lesson must
    // then not start late, over the result.
    Game().Wait(0.3);
    Game().Tap("ButtonFree");
    ASSERT_TRUE(Opens(eUI::PowerUPinfo));
    EXPECT_FALSE(IsPanelLifted());
    EXPECT_FALSE(IsTeaching());
}

}  // namespace
}  // namespace game
