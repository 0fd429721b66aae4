/*
 * Grants items from the gacha machines and follows their presentation from the opening box to the
 * result popup. A draw puts its results in a shared list, which the box popup and then the result
 * popup work through, while the item itself is already in the player's count. The tests check the
 * bar, stars and texts against the number of copies, the buttons between boxes, and that leaving
 * early neither loses the item nor lets the presentation run on.
 */
#include "PopupTest.h"
#include "game/popups/gacha/GachaSystem.h"
#include "game/popups/gacha/PopupIAP.h"
#include "game/popups/gacha/PopupOpenBox.h"
#include "game/popups/gacha/PopupPowerUPinfo.h"

namespace game {
namespace {

class BoxOpeningTest : public PopupTest {
protected:
    /// The beginner's machine holds nothing but gauntlets.
    static void OpenGauntlets() { ASSERT_TRUE(PopupIAP::Free_Gacha(GachaSystem::First_Machine_ID, 1)); }
    // Joins the texts of whichever of the three count labels are visible. If two were shown at
    // once their texts would run together and fail the comparison.
    std::string Bar() {
        const auto text = [this](const char* label) { return IsOnScreen(label) ? TextOf(label) : ""; };
        return text("TextCountL") + text("TextCountC") + text("TextCountR");
    }
    // Gives the x positions of the places with a lit star, so it checks the centring as well as
    // the number: one star sits at 0, two at -50 and 50.
    std::vector<float> StarsShown() {
        std::vector<float> places;
        for (const auto& place : FindNode("ObjectLevelGroup").Children()) {
            const Node* star = place->Find("Star");
            if (star && star->IsActive()) places.push_back(place->AnchoredPosition().x);
        }
        return places;
    }
};

TEST_F(BoxOpeningTest, TheBarAndTheStarsFollowTheCount) {
    // The field owned is the count before the draw, filled is the bar with the new copy still
    // measured against the old level, and settled is the bar once any new level is reached. With 2
    // owned, one copy went into level 1, so the draw makes 2/2, level 2 follows and the bar
    // restarts at 0/5. With 4 owned, the fifth copy makes 2/5 and no level, so the bar stays and
    // no banner appears.
    struct Case {
        int owned;
        const char* filled;
        const char* settled;
        std::vector<float> stars;
        const char* banner;
        const char* bonus;
    };
    Start(SaveBuilder::Veteran());
    for (const Case& c : {Case{0, "1/1", "0/2", {0}, "New Item!", "Damage +10%"},
                          Case{2, "2/2", "0/5", {-50, 50}, "Rank Up!", "Damage +20%"},
                          Case{4, "2/5", "2/5", {-50, 50}, "", "Damage +20%"},
                          Case{127, "100/100", "Max", {-200, -100, 0, 100, 200}, "Rank Up!", "Damage +80%"}}) {
        SCOPED_TRACE(c.owned);
        Player().SetItemCount("1021", c.owned);
        OpenGauntlets();
        ASSERT_TRUE(Game().WaitFor("PopupPowerUPinfo/TextCountC"));
        EXPECT_EQ(Bar(), c.filled);
        // The close button appears once the bar has settled, so waiting for it marks the second
        // reading.
        ASSERT_TRUE(Game().WaitFor("PopupPowerUPinfo/ButtonX"));
        EXPECT_EQ(Bar(), c.settled);
        EXPECT_EQ(StarsShown(), c.stars);
        EXPECT_EQ(IsOnScreen("PopupPowerUPinfo/Banner") ? TextOf("Banner/Title") : "", c.banner);
        EXPECT_THAT(TextOf("LabelInfo"), testing::EndsWith(c.bonus));
        Tap("PopupPowerUPinfo/ButtonX");
        EXPECT_FALSE(UIStation::HaveAnyPopupOpen());
    }
}

TEST_F(BoxOpeningTest, BoxesComeOneByOneAndAgainBuysAnotherWithoutTheShop) {
    // The two boxes below are free. Of the 79 gems, one further box at 40 leaves 39, one short of
    // the next.
    Start(SaveBuilder::Veteran().Gems(79));
    ASSERT_TRUE(PopupIAP::Free_Gacha(GachaSystem::Gem_Machine_1_ID, 2));
    EXPECT_EQ(UIStation::Canvas<PopupOpenBox>().StateNow, eOpenBoxStateNow::ShowBack);
    ASSERT_TRUE(Game().WaitFor("ButtonNext"));
    // Buying another is offered only with the last box of the batch.
    EXPECT_FALSE(IsOnScreen("ButtonAgain"));
    Tap("ButtonNext");
    EXPECT_EQ(UIStation::Canvas<PopupOpenBox>().StateNow, eOpenBoxStateNow::ShowBox);

    Tap("ButtonAgain");
    EXPECT_EQ(Gems(), 39);
    Tap("ButtonAgain");
    EXPECT_TRUE(IsOpen(eUI::NoGem));
    // The back key closes the gem notice alone, and the result beneath it still has its own
    // button.
    Back();
    Tap("PopupPowerUPinfo/ButtonX");
    EXPECT_EQ(Gems(), 39);
    EXPECT_FALSE(UIStation::HaveAnyPopupOpen());
}

TEST_F(BoxOpeningTest, TheBackKeyEndsItAtAnyMomentAndTheItemStays) {
    Start(SaveBuilder::Veteran());
    // Tries 25 moments, 12 frames apart from frame 0 to 288, so that the key falls into the
    // different stages of the presentation.
    for (int frames = 0; frames < 300; frames += 12) {
        SCOPED_TRACE(frames);
        // Resets the count each round, so the expected total is always 2 + 1. Even a key press at
        // frame 0 must leave 3, because the copy is granted by the draw and not by the end of the
        // show.
        Player().SetItemCount("1021", 2);
        OpenGauntlets();
        Game().Frames(frames);
        Back();
        // The length of the results list is noted right after closing. If it changed during the
        // next three seconds, the closed popup would still be working through it.
        const std::size_t left = UIStation::Canvas<PopupOpenBox>().GachaResults->size();
        Game().Wait(3);
        ASSERT_FALSE(IsOpen(eUI::OpenBox) || IsOpen(eUI::PowerUPinfo));
        EXPECT_EQ(UIStation::Canvas<PopupOpenBox>().GachaResults->size(), left) << "the presentation went on unseen";
        EXPECT_EQ(Player().GetItemCount("1021"), 3);
    }
}

TEST_F(BoxOpeningTest, NothingToPresentOpensNothing) {
    Start(SaveBuilder::Veteran());
    // An empty list, not a null pointer: both popups must return without opening.
    const auto none = std::make_shared<std::vector<GachaResult>>();
    UIStation::Canvas<PopupOpenBox>().Show(none, true);
    UIStation::Canvas<PopupPowerUPinfo>().Show(none);
    EXPECT_FALSE(UIStation::HaveAnyPopupOpen());
}

}  // namespace
}  // namespace game
