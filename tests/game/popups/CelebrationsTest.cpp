/*
 * Checks the popups that celebrate a new level or a new weapon, and the card for sharing a weapon.
 * Levels and weapons are either shown directly or gained through the game, which then opens the
 * popup by itself. The tests read the chosen animation state, the reward labels and the gem total
 * before and after closing or sharing, so they depend on when a reward is paid as well as on its
 * amount.
 */
#include "PopupTest.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "game/data/WeaponScriptableObject.h"
#include "game/foundation/ResourceStation.h"
#include "game/popups/PopupLevelUp.h"
#include "game/popups/PopupNewWeapon.h"
#include "game/popups/PopupShare.h"

namespace game {
namespace {

using CelebrationsTest = PopupTest;

TEST_F(CelebrationsTest, ALevelShowsWhatItUnlocks) {
    Start(SaveBuilder::Veteran());
    // Shows the popup for a level, waits for its animation to settle, and returns the state it
    // chose. The state is read before the popup is closed, and closing it leaves the screen free
    // for the next call.
    const auto lineOf = [this](int level) {
        PopupLevelUp::PopShow(level);
        Game().Wait(1.2);
        const PopupLevelUp& popup = UIStation::Canvas<PopupLevelUp>();
        std::string line = popup.rewardShow->StateName();
        // Only this state presents a skill, so only here is the icon's name worth adding.
        if (line == "show4") line += " " + popup.ImageSkillIcon->GetSprite()->Name();
        Back();
        return line;
    };
    EXPECT_EQ(lineOf(3), "show4 SkillLightningOverTime");
    EXPECT_EQ(lineOf(12), "show4 SkillProfits");
    EXPECT_EQ(lineOf(10), "show3");
    EXPECT_EQ(lineOf(8), "show2");
    // The same level 8 now gives another state, because the choice depends on the player's place
    // count as well as on the level.
    Player().AddPlaceCount(100);
    EXPECT_EQ(lineOf(8), "show1");
}

TEST_F(CelebrationsTest, TheBackKeyStillPaysTheLevelsGems) {
    Start(SaveBuilder::Veteran());
    ValueSystem::Instance().LevelUp();
    ASSERT_TRUE(Opens(eUI::LevelUp));
    Game().Wait(1.5);
    EXPECT_EQ(TextOf("addGemNum"), "+24");
    // The gems are announced but not yet paid. Closing the popup pays them, and the back key must
    // take that same path.
    EXPECT_EQ(Gems(), 0);
    Back();
    EXPECT_EQ(Gems(), 24);
}

TEST_F(CelebrationsTest, SharingANewWeaponPaysOnceForEachShowing) {
    Start(SaveBuilder::Veteran());
    for (int showing = 1; showing <= 2; ++showing) {
        // Uses a different weapon each round, Weapon1_21 and then Weapon1_22, so that each one is
        // new.
        Player().SetWeaponHaveData(Format("Weapon1_{0}", 20 + showing));
        ASSERT_TRUE(Opens(eUI::NewWeapon));
        Game().Wait(2);
        // The amount is taken from the label, so the test holds for any reward as long as both
        // showings offer the same.
        const int reward = std::stoi(TextOf("ShareReward"));
        Tap("PopupNewWeapon/share");
        // The second tap must pay nothing, so after two rounds the total is twice the reward and
        // not four times.
        Tap("PopupNewWeapon/share");
        EXPECT_EQ(Gems(), showing * reward);
        EXPECT_FALSE(IsOnScreen("ShareReward"));
        Tap("PopupNewWeapon/close");
    }
}

TEST_F(CelebrationsTest, TheShareCardSwapsItsCloseButtonForTheLogoOnlyForThePicture) {
    Start(SaveBuilder::Veteran());
    PopupShare& card = UIStation::Canvas<PopupShare>();
    card.Show("Weapon1_1", *ResourceStation::LoadAsset<WeaponScriptableObject>(eBundle::weapon, "Weapon1_1"));
    Game().Wait(1);
    EXPECT_EQ(TextOf("weaponName"), "Wooden Sword");
    EXPECT_EQ(TextOf("Crits/Value"), "5%");
    Tap("PopupShare/share");
    // The swap lasts only a moment, so it is polled for up to a second until the logo is fully
    // opaque and the button gone together. A fixed wait could miss it.
    EXPECT_TRUE(Game().WaitUntil([&] { return card.logo->Alpha() == 1 && !IsOnScreen("PopupShare/close"); }, 1));
    Game().Wait(1);
    EXPECT_EQ(card.logo->Alpha(), 0);
    EXPECT_TRUE(IsOnScreen("PopupShare/close"));
}

}  // namespace
}  // namespace game
