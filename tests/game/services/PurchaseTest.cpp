/*
 * Buys gem packs in the sandbox store and checks that a purchase is paid out once, whatever
 * interrupts it. Crashes, lost deliveries, suspended saving, cancelled sheets and a store that
 * does not start are each followed by a look at the bought gems, which after a crash come from
 * what was saved.
 */
#include <set>

#include "game/progress/PlayerPrefsSystem.h"
#include "game/progress/ValueSystem.h"
#include "game/services/IAPSystem.h"
#include "support/GameTest.h"

namespace game {
namespace {

class PurchaseTest : public GameTest {
protected:
    static constexpr int kPackGems = 200;

    void AskForPack() {
        // The first callback pays out and the second counts failures, so a test can tell a
        // cancelled purchase from one that is still pending.
        IAPSystem::Instance().BuyProduct(
            "gem1kel", [] { ValueSystem::Instance().AddBuyGem(kPackGems); }, [this] { ++failures; });
    }

    int GemsAfterACrash() {
        CrashAndRestart();
        // Half a second for the new run to deliver a purchase that the last one left open.
        Game().Wait(0.5);
        return ValueSystem::Instance().BuyGem();
    }

    int failures = 0;
};

TEST_F(PurchaseTest, AGameKilledInAnyFrameHasNoPurchaseOrItsGemsOnce) {
    Start(SaveBuilder::Veteran());
    std::set<int> gains;
    int gems = 0;
    // Moves the crash through the purchase: 0 leaves the button pressed and not released, 1
    // crashes right after the release, and 6 lets five more frames pass.
    for (int frames = 0; frames <= 6; ++frames) {
        SCOPED_TRACE(frames);
        Tap("richBox");
        Tap("PopupIAP/Pack1");
        Game().Wait(0.5);
        Game().Down(Game().Locate("SandboxBuy"));
        if (frames > 0) Game().Up();
        if (frames > 1) Game().Frames(frames - 1);

        // The exchange hands back the old total while storing the new one: from 200 to 400 gems,
        // before is 200 and the gain 200.
        const int before = std::exchange(gems, GemsAfterACrash());
        EXPECT_EQ(gems, kPackGems * Game().GetDevice().Preferences().GetInt("Store.PurchaseCount"));
        gains.insert(gems - before);
    }
    // Both outcomes must have occurred, or the range of frames would not have covered the moment
    // of the purchase.
    EXPECT_EQ(gains, (std::set{0, kPackGems}));
    EXPECT_EQ(GemsAfterACrash(), gems);
}

TEST_F(PurchaseTest, APurchaseDeliveredAtTheNextStartIsAddedToTheSavedGems) {
    Start(SaveBuilder::Veteran().Item("12", 7));
    Game().GetDevice().Faults().delivery.never = true;
    AskForPack();
    Tap("SandboxBuy");
    Game().Wait(1);
    EXPECT_EQ(ValueSystem::Instance().BuyGem(), 7);
    EXPECT_EQ(GemsAfterACrash(), 7 + kPackGems);
    // A second crash must not deliver the same purchase again.
    EXPECT_EQ(GemsAfterACrash(), 7 + kPackGems);
}

TEST_F(PurchaseTest, APurchaseMadeWhileSavingIsOffWaitsForTheNextStart) {
    Start(SaveBuilder::Veteran());
    // With saving off the gems could not be kept, so the purchase has to stay open until a run
    // that can save them.
    PlayerPrefsSystem::SetIsDelete(true);
    AskForPack();
    Tap("SandboxBuy");
    Game().Wait(1);
    EXPECT_EQ(GemsAfterACrash(), kPackGems);
}

TEST_F(PurchaseTest, CancellingPaysNothingAndTwoTapsPayOnce) {
    Start(SaveBuilder::Veteran());
    AskForPack();
    Game().Wait(0.5);
    EXPECT_EQ(TextOf("SandboxStoreSheet/Notice"), "This is a test purchase.\nNo money is charged.");
    Tap("SandboxCancel");
    Game().Wait(0.5);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(ValueSystem::Instance().BuyGem(), 0);

    AskForPack();
    // Asked twice before the sheet is answered; one tap on Buy must close it and pay 200, not 400.
    AskForPack();
    Tap("SandboxBuy");
    Game().Wait(0.5);
    EXPECT_FALSE(IsOnScreen("SandboxStoreSheet"));
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(ValueSystem::Instance().BuyGem(), kPackGems);
}

TEST_F(PurchaseTest, NothingIsSoldUntilTheStoreHasAnswered) {
    Game().GetDevice().Faults().storeInitialize.fail = true;
    Start(SaveBuilder::Veteran());
    IAPSystem& store = IAPSystem::Instance();
    AskForPack();
    EXPECT_TRUE(log.Contains("BuyProductID FAIL. Not initialized."));
    EXPECT_EQ(store.ProductPrice("gem1kel"), "Buy");

    // The store works from here on, but stays unready until somebody asks for it again.
    Game().GetDevice().Faults() = {};
    std::vector<std::size_t> answers;
    // The second request comes while the first is still running, and both callers must get the
    // three products.
    for (int call = 0; call < 2; ++call)
        store.InitializePurchasing([&](const IAPSystem::Products& products) { answers.push_back(products.size()); });
    Game().Wait(0.5);
    EXPECT_EQ(answers, (std::vector<std::size_t>{3, 3}));
    EXPECT_EQ(store.IAPproducts().at("gem1kel").PriceText, "$0.99");
    EXPECT_EQ(failures, 0);
}

TEST(ShortPriceTest, DropsOnlyCentsThatAreZero) {
    // A final .00 goes even when a currency follows it, whereas the three zeros of 15.000 are part
    // of the number. In 1.000.00 just the last group is dropped.
    const std::pair<const char*, const char*> cases[] = {
        {"$0.99", "$0.99"}, {"NT$30.00", "NT$30"}, {"30.00 kr", "30 kr"}, {"15.000", "15.000"}, {"1.000.00", "1.000"}};
    for (const auto& [price, shown] : cases) EXPECT_EQ(IAPSystem::ShortPrice(price), shown);
}

}  // namespace
}  // namespace game
