// Every popup, reached as a player reaches it and left in every way that a player can leave it.
#include <set>

#include "engine/ui/Label.h"
#include "game/battle/GameSystem.h"
#include "game/battle/helpers/BonusFairy.h"
#include "game/data/ExpTable.h"
#include "game/field/Weapon.h"
#include "game/field/WeaponGroup.h"
#include "game/foundation/ResourceStation.h"
#include "game/hud/CanvasMain.h"
#include "game/popups/PopupTest.h"
#include "game/tutorial/eFeatureTip.h"

namespace game {
namespace {

// One way to a popup and out of it. With no closeButton nothing is pressed, and the popup must be
// gone by itself within the three seconds of ExpectGone; with no gems it must pay nothing.
struct Route {
    eUI ui;
    /// Under the popup's own name, or a whole path where another popup closes it. The speed banner has none.
    const char* closeButton = nullptr;
    /// The label of the gems that it pays, however it is left.
    const char* gems = nullptr;
};

// The printed name also becomes the test's name, so a popup can have only one row in kRoutes.
void PrintTo(const Route& route, std::ostream* out) {
    *out << EnumName(route.ui);
}

class PopupRoutesTest : public PopupTest, public testing::WithParamInterface<Route> {
protected:
    /// Starts afresh and plays up to the frame in which the popup opens.
    void PlayTo(eUI ui) {
        // One test calls this four times, so each call must clear away the last game first.
        Game().Restart();
        Start(SaveFor(ui));
        Follow(ui);
        ASSERT_TRUE(Game().WaitUntil([ui] { return IsOpen(ui); }, 60));
    }

    void ExpectGone(const Route& route, int gems, const std::set<eUI>& openBefore) {
        // Three seconds give a popup that follows the closed one time to appear.
        Game().Wait(3);
        EXPECT_FALSE(IsOpen(route.ui));
        for (const eUI other : EnumMembers<eUI>())
            EXPECT_TRUE(!IsOpen(other) || openBefore.contains(other)) << EnumName(other) << " came after it";
        EXPECT_FALSE(UIStation::Instance().IsLiningUp(route.ui));
        EXPECT_EQ(Gems(), gems);
    }

    static std::set<eUI> OpenPopups() {
        std::set<eUI> open;
        for (const eUI ui : EnumMembers<eUI>())
            if (IsOpen(ui)) open.insert(ui);
        return open;
    }

    void Close(const Route& route) {
        if (!route.closeButton) return;
        const std::string_view button = route.closeButton;
        // A name with a slash is used as it stands, while "close" for the shop becomes
        // PopupShop/close.
        Tap(button.find('/') != std::string_view::npos ? std::string(button)
                                                       : Format("Popup{0}/{1}", EnumName(route.ui), button));
    }

    int GemsDue(const Route& route) {
        if (!route.gems) return Gems();
        // The label's number is later compared with the whole balance, so such a route has to
        // start without gems.
        return std::stoi(FindNode(route.gems).Get<Label>()->Text());
    }

private:
    // Puts the game just before whatever triggers the popup, where the steps in Follow could not
    // get there from the plain save.
    static SaveBuilder SaveFor(eUI ui) {
        using enum eUI;
        // Without the daily tip nothing merges or fights by itself.
        constexpr int kQuiet = SaveBuilder::kAllTips & ~static_cast<int>(eFeatureTip::Weapon1_5);
        SaveBuilder save = SaveBuilder::Veteran().Tips(kQuiet).Money("1000");
        switch (ui) {
            case NewWeapon: return save.Field({"Weapon1_7", "Weapon1_7"});
            case Rate:
                return save.Tips(SaveBuilder::kAllTips & ~static_cast<int>(eFeatureTip::PopupRate))
                    .OwnedUpTo(11)
                    .Field({"Weapon1_11", "Weapon1_11"});
            // Sixteen weapons leave no free place, so the purchase in Follow brings up this popup
            // instead.
            case NoSpace: return save.Field(std::vector<std::string>(16, "Weapon1_5"));
            case LevelUp:
                // One point short, so the first experience earned raises the level.
                return save.Scene("Exp", ResourceStation::LoadJson<ExpTable>().Exp("15") - 1).Platforms({"Weapon1_7"});
            case DefeatBoss: return save.Scene("Chapter", 2).Scene("Stage", 10);
            default: return save;
        }
    }

    void Follow(eUI ui) {
        using enum eUI;
        // Popups without a case, such as LevelUp and DefeatBoss, come from the saved state alone,
        // and PlayTo waits for them.
        switch (ui) {
            case Quit: return Back();
            case Album: return Tap("album");
            case Shop: return Tap("shop");
            case IAP: return Tap("richBox");
            case Achievement: return OpenFromSideMenu("achievement");
            case Share: return TapAll({"album", "1/photo"});
            case NoSpace: return TapAll({"shop", "1/buy"});
            case DailyWheel: return TapAll({"richBox", "ButtonWheel"});
            case WheelReward: return TapAll({"richBox", "ButtonWheel", "ButtonSpin"});
            case OpenBox:
            case PowerUPinfo: return TapAll({"richBox", "ButtonFree"});
            case NoGem: return TapAll({"richBox", "ButtonFree", "ButtonAgain"});
            case NewWeapon: return MergeTheTwins();
            case Rate:
                // These twins merge by themselves.
                return Tap("PopupNewWeapon/close");
            case SpeedUp:
                Tap("speedUp");
                ASSERT_TRUE(Game().WaitFor("AdvertClose"));
                Game().Wait(5.5);
                return Tap("AdvertClose");
            case BonusGem:
            case BonusCD_Content: return CatchFairiesUntil(ui);
            default: return;
        }
    }

    void TapAll(std::initializer_list<const char*> names) {
        for (const char* name : names) Tap(name);
    }

    void MergeTheTwins() {
        const auto placeOf = [this](int index) {
            return Game().WorldToWindow(GameSystem::Weapon_Group().Weapons().at(index)->GetNode().Position());
        };
        Game().Wait(1);
        Game().Drag(placeOf(0), placeOf(1));
    }

    // A visit can bring another offer than the wanted one, which Back dismisses in the next round.
    // After 40 visits without it the loop just ends, and the wait in PlayTo fails.
    void CatchFairiesUntil(eUI offer) {
        BonusFairy& fairy = *GameSystem::Instance().CanvasMain().BonusFairy;
        // She offers to end the cool-downs only while there is one.
        Tap("DoubleStrikeIcon");
        for (int visit = 0; visit < 40 && !UIStation::Instance().IsLiningUp(offer); ++visit) {
            // A popup in line gets these frames to open before the check for one to dismiss.
            Game().Frames(3);
            if (UIStation::HaveAnyPopupOpen()) Back();
            fairy.SetState(eBonusFairyStateNow::Show);
            // The touch goes to where she is at that moment, so it waits until she is near the
            // middle.
            ASSERT_TRUE(Game().WaitUntil([&] { return std::abs(fairy.GetNode().Position().x) < 2; }, 6));
            Game().Down(Game().WorldToWindow(fairy.GetNode().Position()));
            Game().Up();
        }
    }
};

// Three runs press the back key 0, 15 and 50 frames after the popup opened, and a fourth uses its
// own button. Back must close the popup at once, without a frame in between.
TEST_P(PopupRoutesTest, ClosesByTheBackKeyAtAnyMomentAndByItsButton) {
    const Route& route = GetParam();
    for (const int frames : {0, 15, 50}) {
        SCOPED_TRACE(frames);
        ASSERT_NO_FATAL_FAILURE(PlayTo(route.ui));
        // Both are read while the popup is still open: its label disappears with it, and the
        // popups already open beside it may stay afterwards.
        const int gems = GemsDue(route);
        const std::set<eUI> openBefore = OpenPopups();
        Game().Frames(frames);
        Back();
        ASSERT_FALSE(IsOpen(route.ui));
        ExpectGone(route, gems, openBefore);
    }
    ASSERT_NO_FATAL_FAILURE(PlayTo(route.ui));
    const int gems = GemsDue(route);
    const std::set<eUI> openBefore = OpenPopups();
    Close(route);
    ExpectGone(route, gems, openBefore);
}

// A new row also needs its steps in Follow, and a case in SaveFor if the plain veteran's save does
// not lead there.
constexpr Route kRoutes[] = {
    {eUI::Quit, "close"},
    {eUI::Album, "close"},
    {eUI::Shop, "close"},
    {eUI::Share, "close"},
    {eUI::NoSpace, "close"},
    {eUI::Rate, "close"},
    {eUI::SpeedUp},
    {eUI::Achievement, "ButtonClose"},
    {eUI::IAP, "close"},
    {eUI::NewWeapon, "close"},
    {eUI::LevelUp, "close", "addGemNum"},
    {eUI::OpenBox, "PopupPowerUPinfo/ButtonX"},
    {eUI::PowerUPinfo, "ButtonX"},
    {eUI::DailyWheel, "ButtonX"},
    {eUI::WheelReward, "ButtonX", "LabelCount"},
    {eUI::NoGem, "ButtonX"},
    {eUI::BonusGem, "ButtonX"},
    {eUI::BonusCD_Content, "ButtonX"},
    {eUI::DefeatBoss, "ButtonX"},
};
INSTANTIATE_TEST_SUITE_P(Popup, PopupRoutesTest, testing::ValuesIn(kRoutes), testing::PrintToStringParamName());

}  // namespace
}  // namespace game
