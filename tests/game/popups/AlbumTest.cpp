/*
 * Opens the album's weapon pages and the gear page and checks what they show, what their marks pay
 * or clear, and how page turns and hints behave. The tests set up weapons and item copies in the
 * save or on the player, act through taps and drags, and compare sprites, texts and positions
 * found by node path. The waits after a tap or drag give its animation time to finish, except
 * where a test interrupts a page turn on purpose. The last fixture repeats the hint layout check
 * over several window heights.
 */
#include "PopupTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/EquipTable.h"
#include "game/field/Platform.h"
#include "game/field/PlatformGroup.h"
#include "game/foundation/ResourceStation.h"

namespace game {
namespace {

class AlbumTest : public PopupTest {
protected:
    void OpenWeapons() {
        Tap("album");
        Game().Wait(0.6);
    }
    void OpenGear() {
        Tap("ImageHead/Character");
        Game().Wait(0.6);
    }
    // A hidden node gives the same result as one without a sprite, so a picture left on an
    // inactive node does not count as shown. The path itself must exist.
    std::string SpriteOf(std::string_view path) {
        const Sprite* sprite = FindNode(path).Get<Image>()->GetSprite();
        return sprite && FindNode(path).IsActive() ? sprite->Name() : "";
    }
    /// The picture in a cell of the page that lies open, if that weapon is on it.
    bool Shows(int weapon) {
        // Being in the tree is not enough: the photo must also accept touches, which tells the
        // open page from the others.
        const auto photo = Game().Find(Format("{0}/photo", weapon));
        return photo && photo->touchable;
    }
};

TEST_F(AlbumTest, ANewWeaponPaysOnceAndOnlyOwnedOnesOpenTheirCard) {
    Start(SaveBuilder::Veteran());
    Player().AddWeaponHave("Weapon1_10");
    OpenWeapons();
    // Weapon 8 is on the first page but not owned, so its photo must not open the card. Weapon 10
    // is reached by the drag to the next page.
    Tap("8/photo");
    EXPECT_FALSE(IsOpen(eUI::Share));
    Game().Drag(Vec2{400, 500}, Vec2{200, 500});
    Game().Wait(0.3);
    // The mark pays the 10 gems. Opening the card afterwards and restarting must both leave the
    // total at 10.
    Tap("10/WeaponNewMark");
    EXPECT_EQ(TextOf("TextJump"), "+10");
    Tap("10/photo");
    EXPECT_TRUE(IsOpen(eUI::Share));
    EXPECT_EQ(Gems(), 10);
    CrashAndRestart();
    EXPECT_EQ(Gems(), 10);
    EXPECT_FALSE(Player().HaveNewWeapon());
}

TEST_F(AlbumTest, StarsJumpToPagesAndTheCollectionAlwaysReopensOnItsFirst) {
    Start(SaveBuilder::Veteran());
    OpenWeapons();
    // The stars are reached as children of a node, so the tap goes to the star's world position
    // converted to window coordinates. Child 4 is the fifth star, whose page holds weapons 33 to
    // 40.
    Game().Tap(Game().WorldToWindow(FindNode("Page 0/pageCodeParent").Child(4).Position()));
    EXPECT_TRUE(Shows(40));
    // Leaves the album on another tab and a later page, so reopening shows that neither is
    // remembered.
    Tap("TabEquipment");
    Tap("PopupAlbum/close");
    OpenWeapons();
    EXPECT_TRUE(Shows(1));

    // A star tapped while a page turns ends the turn where the star leads. The last star lies on the flat sheet
    // under the one that turns, so it stays where it is.
    Game().Drag(Vec2{400, 500}, Vec2{350, 500});
    Game().Tap(Game().WorldToWindow(FindNode("Page 1/pageCodeParent").Child(4).Position()));
    Game().Wait(0.5);
    EXPECT_TRUE(Shows(33));
    // Dragging the other way goes back one page, from the one with weapon 33 to the one with
    // weapon 25.
    Game().Drag(Vec2{350, 500}, Vec2{400, 500});
    Game().Wait(0.5);
    EXPECT_TRUE(Shows(25));

    // The back key closes the album in the middle of a turn. That turn must not carry on into the
    // next opening and move it off the first page.
    Game().Drag(Vec2{400, 500}, Vec2{350, 500});
    Back();
    EXPECT_FALSE(IsOpen(eUI::Album));
    OpenWeapons();
    EXPECT_TRUE(Shows(1)) << "the turn that was under way went on";
}

TEST_F(AlbumTest, AnOpenedBoxChangesThePageTheDollAndTheDamage) {
    // With no box drawn yet, the shop still offers the free one, whose item is known to be the
    // gauntlets. This makes the sprites and the bonus below predictable.
    Start(SaveBuilder::Veteran().Platforms({"Weapon1_7"}).Scene("IsGetAnyGacha", false));
    const Platform& platform = GameSystem::Instance().PlatformGroup().GetPlatform(1);
    // Both figures are taken before the box is opened. The platform is held by reference, so its
    // later reading shows whether a weapon already placed picks up the new bonus.
    const int damage = platform.AttackDamage().ToInt();
    const BigValue perSecond = GameSystem::Instance().EquipDPS();
    OpenGear();
    EXPECT_EQ(SpriteOf("Equip/ItemBack1/Image"), "Equip2_0");
    EXPECT_EQ(SpriteOf("FrontPlus/Gauntlets"), "");
    // An empty slot has nothing to explain, so tapping it opens no hint.
    Tap("Equip/ItemBack1/Image");
    EXPECT_FALSE(IsOnScreen("EquipHint"));

    Tap("ImageBox");
    Tap("ButtonFree");
    Tap("PopupPowerUPinfo/ButtonX");
    Tap("PopupIAP/close");
    EXPECT_TRUE(IsOnScreen("ItemBack1/EquipNew"));
    EXPECT_EQ(SpriteOf("Equip/ItemBack1/Image"), "Equip2_1");
    EXPECT_EQ(SpriteOf("FrontPlus/Gauntlets"), "Equip2_1_DollPlus");
    EXPECT_EQ(FindNode("propertyRoot/Damage").Get<Label>()->Text(), "+10 %");
    EXPECT_EQ(platform.AttackDamage().ToInt(), damage * 11 / 10);
    EXPECT_GT(GameSystem::Instance().EquipDPS(), perSecond);

    // The new item stays marked while the gear page is open, and leaving the page clears the mark.
    EXPECT_TRUE(Player().HaveItemToTip());
    Back();
    EXPECT_FALSE(Player().HaveItemToTip());
    EXPECT_FALSE(UIStation::HaveAnyPopupOpen());
}

TEST_F(AlbumTest, OneHintAtATimeExplainsASlotAndTakesItsMark) {
    Start(SaveBuilder::Veteran().Item("1091", 5).Item("1111", 1));
    Player().PlayerData().ItemStateDatas["1091"].State = ItemStateData::StateLevelUp;
    OpenGear();
    EXPECT_TRUE(IsOnScreen("ItemBack8/EquipLevelup"));
    Tap("Equip/ItemBack8/Image");
    Game().Wait(0.5);
    EXPECT_FALSE(IsOnScreen("EquipLevelup") || Player().HaveItemToTip());
    // Five copies are 1 for the first level, 2 for the second and 2 left over towards the 5 of the
    // third, hence 2/5 and two stars.
    EXPECT_EQ(TextOf("EquipHint/exp"), "2/5");
    EXPECT_TRUE(IsOnScreen("EquipHint/Star2"));
    EXPECT_FALSE(IsOnScreen("EquipHint/Star3"));
    std::vector<std::string> bonuses;
    // Several nodes share this path, one for each bonus line, so the whole tree is walked to
    // collect them in order.
    for (const playtest::ScreenNode& node : Game().Tree()) {
        if (playtest::PathMatches(node.path, "EquipHint/value")) bonuses.push_back(*node.text);
    }
    EXPECT_THAT(bonuses, testing::ElementsAre("+4%", "+20%"));

    // Opening an artifact's hint must close the equipment hint that is still open.
    Tap("Artifact/ItemBack1/Image");
    EXPECT_FALSE(IsOnScreen("EquipHint"));
    Game().Wait(0.5);
    EXPECT_THAT(TextOf("depiction"), testing::EndsWith("Boss time +2s"));
    Tap("ArtifactHint/Bubble");
    EXPECT_FALSE(IsOnScreen("ArtifactHint"));
}

TEST_F(AlbumTest, TheFirstHeroWearsTheGearUntilTheDailyRewardsOpen) {
    // Clears just the Weapon1_5 bit, so the remaining tips count as already given.
    Start(SaveBuilder::Veteran()
              .Tips(SaveBuilder::kAllTips & ~static_cast<int>(eFeatureTip::Weapon1_5))
              .Item("191", 1)
              .Item("1081", 3));
    OpenGear();
    EXPECT_EQ(SpriteOf("Doll/ImageCharacter"), "Ch012");
    // Three copies are 1 + 2 and so make level 2, which is the last number in the cape's sprite
    // name. The single helm copy makes level 1.
    EXPECT_EQ(SpriteOf("Doll/Back/Cape"), "Equip8_2_DollBack");
    EXPECT_EQ(SpriteOf("Doll/Front/Helm"), "Equip10_1_Doll");
    EXPECT_EQ(SpriteOf("Doll/FrontPlus/Helm"), "");
}

TEST_F(AlbumTest, TheLastLevelReadsMaxOnAFullBar) {
    Start(SaveBuilder::Veteran());
    OpenGear();
    // The levels below the last take 28 copies together and the last takes 100. So 127 copies
    // leave 99 of 100, 128 finish the item, and any surplus changes neither the text nor the bar.
    struct Case {
        int count;
        std::string text;
        float fill;
    };
    // One below the last level, exactly at it, and far past it.
    const Case cases[] = {{127, "99/100", 0.99f}, {128, "Max", 1}, {500, "Max", 1}};
    for (const auto& [slot, hint, material] :
         {std::tuple{"Equip/ItemBack1", "EquipHint/Bubble", "1021"},
          std::tuple{"Artifact/ItemBack6", "ArtifactHint/PropertyTran/Bubble", "1161"}}) {
        for (const Case& c : cases) {
            // The count changes while the page is open, so the hint has to read it afresh at each
            // tap.
            Player().SetItemCount(material, c.count);
            Tap(Format("{0}/Image", slot));
            Game().Wait(0.5);
            EXPECT_EQ(TextOf(Format("{0}/exp", hint)), c.text) << hint << " " << c.count;
            EXPECT_FLOAT_EQ(FindNode(Format("{0}/Bar/expBar", hint)).Get<Image>()->FillAmount(), c.fill)
                << hint << " " << c.count;
        }
    }
}

/// The parameter is the height of a window 540 wide, one for each shape of screen that the game lays out.
class AlbumHintTest : public AlbumTest, public testing::WithParamInterface<int> {};

TEST_P(AlbumHintTest, EveryBubbleStaysOnThePageAndPointsAtItsSlot) {
    // The size has to be set before Start so that the game lays itself out for this window.
    settings.size = {540, GetParam()};
    Start(SaveBuilder::Veteran());
    const EquipTable& table = ResourceStation::LoadJson<EquipTable>();
    // The 15 types from 2 to 16 fill the 9 equipment and 6 artifact slots. One copy of each is
    // enough, since an empty slot opens no hint.
    for (int type = 2; type <= 16; ++type) Player().SetItemCount(table.GetUpgradeMaterialID(type), 1);
    OpenGear();
    const Rect page = FindNode("EquipPage").WorldRect();
    for (const auto& [group, bubblePath, slots] :
         {std::tuple{"Equip", "EquipHint/Bubble", 9}, std::tuple{"Artifact", "ArtifactHint/PropertyTran/Bubble", 6}}) {
        for (int i = 1; i <= slots; ++i) {
            const std::string slotPath = Format("EquipPage/{0}/ItemBack{1}", group, i);
            Tap(slotPath + "/Image");
            Game().Wait(0.5);
            const Rect slot = FindNode(slotPath).WorldRect();
            const Rect bubble = FindNode(bubblePath).WorldRect();
            const Rect tail = FindNode(Format("{0}/Tail", bubblePath)).WorldRect();
            // The rectangles are upright, so two opposite corners inside the page mean that the
            // whole bubble is.
            EXPECT_TRUE(page.Contains(bubble.min) && page.Contains(bubble.max)) << slotPath;
            // A bubble may be shifted sideways to stay on the page, but its tail must still be
            // centred on the slot.
            EXPECT_NEAR(tail.Center().x, slot.Center().x, 0.02f) << slotPath;
            // The tail reaches from the bubble's edge to the slot's.
            const bool isAbove = bubble.Center().y > slot.Center().y;
            // Y grows upwards. For a bubble above its slot the gap runs from the slot's top to the
            // tail's lower end, and for one below it is mirrored. A negative gap, where the tail
            // overlaps the slot, also passes.
            EXPECT_LT(isAbove ? tail.min.y - slot.max.y : slot.min.y - tail.max.y, 0.05f) << slotPath;
            EXPECT_GT(isAbove ? tail.max.y - bubble.min.y : bubble.max.y - tail.min.y, 0) << slotPath;
            // Closes the bubble, which might otherwise cover the next slot to be tapped.
            Tap(bubblePath);
        }
    }
}

// At a width of 540 these heights give 4:3, 16:10, 16:9, 2:1, 19.5:9 and 21:9.
INSTANTIATE_TEST_SUITE_P(EveryShape, AlbumHintTest, testing::Values(720, 864, 960, 1080, 1170, 1260));

}  // namespace
}  // namespace game
