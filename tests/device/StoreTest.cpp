/*
 * Drives the store through purchases that are killed, delayed, cancelled or declined, and checks
 * the gems that remain. The callbacks capture the fixture, so a test steers the buyer's answer and
 * the confirmation through the fixture's flags. Gems are read back from the preferences, which
 * outlive a kill, while the callbacks belong to one device and must be registered again after each
 * KillAndStart.
 */
#include <gmock/gmock.h>

#include "device/TestDevice.h"

namespace device {
namespace {

class StoreTest : public testing::Test {
protected:
    /// Opens the store as a game would, granting ten gems a purchase.
    void OpenStore() {
        device->Store().SetPresenter([this](const Product&, std::function<void(bool)> decide) {
            decide(wantsToBuy);
            // A second answer must be ignored: with wantsToBuy false the purchase still ends as
            // cancelled.
            decide(true);
        });
        const auto grant = [this](const Purchase& purchase) {
            // The goods come before Confirm, since a kill after a confirmation without goods would
            // lose them.
            device->Preferences().SetInt("gems", Gems() + 10);
            if (!diesBeforeConfirming) device->Store().Confirm(purchase);
        };
        const auto fail = [this](const Product&, StoreFailure failure) { failures.push_back(failure); };
        device->Store().Initialize({{.id = "small"}, {.id = "large"}}, {.purchased = grant, .purchaseFailed = fail});
        device.Frames();
    }

    int Gems() { return device->Preferences().GetInt("gems"); }

    TestDevice device;
    bool wantsToBuy = true;
    bool diesBeforeConfirming = false;
    std::vector<StoreFailure> failures;
};

TEST_F(StoreTest, AGameKilledAtAnyPointHasNoPurchaseOrTheGoodsOnce) {
    std::vector<int> gains;
    for (const bool diesEarly : {false, true}) {
        for (int polls = 0; polls <= 3; ++polls) {
            OpenStore();
            const int before = Gems();
            diesBeforeConfirming = diesEarly;
            device->Store().Buy("small");
            // Poll is called without the Commit that Frames adds, so the kill can land between a
            // grant and its commit.
            for (int poll = 0; poll < polls; ++poll) device->Poll();

            diesBeforeConfirming = false;
            // The second start shows whether a purchase already delivered is delivered again.
            for (int start = 0; start < 2; ++start) {
                device.KillAndStart();
                OpenStore();
            }
            gains.push_back(Gems() - before);
        }
    }
    // The polls show the sheet, take the payment and deliver.
    EXPECT_THAT(gains, testing::ElementsAre(0, 0, 10, 10, 0, 0, 10, 10));
}

TEST_F(StoreTest, ImpatientTapsAndRepeatedStartsMakeOnePurchase) {
    OpenStore();
    device->Faults().delivery = {.delaySeconds = 1.5};
    device->Store().Buy("small");
    device->Store().Buy("small");
    device->Store().Buy("large");
    device.Frames();
    EXPECT_EQ(Gems(), 0);
    OpenStore();
    // OpenStore has already run ten more frames, so the wait comes to five seconds against a delay
    // of 1.5.
    device.Frames(30);
    EXPECT_EQ(Gems(), 10);
    EXPECT_THAT(failures, testing::ElementsAre(StoreFailure::ExistingPurchasePending));
}

TEST_F(StoreTest, AFailedPurchaseGivesItsReasonAndNothingElse) {
    OpenStore();
    device->Store().Buy("unknown");
    // The reason does not arrive inside Buy but with a later poll.
    EXPECT_TRUE(failures.empty());
    wantsToBuy = false;
    device->Store().Buy("small");
    device.Frames();
    wantsToBuy = true;
    device->Faults().purchase = {.fail = true};
    device->Store().Buy("small");
    device.Frames();

    device.KillAndStart();
    OpenStore();
    EXPECT_EQ(Gems(), 0);
    using enum StoreFailure;
    EXPECT_THAT(failures, testing::ElementsAre(ProductUnavailable, UserCancelled, PaymentDeclined));
}

}  // namespace
}  // namespace device
