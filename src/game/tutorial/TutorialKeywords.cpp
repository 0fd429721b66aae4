// The vocabulary of the tutorial table: what each start test, event, touch condition and reward means. An unknown
// keyword passes or does nothing; a parameter that cannot be read fails its test or skips its event.
#include <algorithm>
#include <cctype>

#include "game/battle/GameSystem.h"
#include "game/battle/stage/StageManager.h"
#include "game/data/WeaponTable.h"
#include "game/field/Platform.h"
#include "game/field/PlatformGroup.h"
#include "game/field/Weapon.h"
#include "game/field/WeaponCloner.h"
#include "game/field/WeaponGroup.h"
#include "game/foundation/MusicSystem.h"
#include "game/foundation/ResourceStation.h"
#include "game/foundation/UIStation.h"
#include "game/foundation/Usefull.h"
#include "game/hud/CanvasMain.h"
#include "game/popups/PopupDaily.h"
#include "game/popups/PopupRate.h"
#include "game/popups/gacha/PopupIAP.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/tutorial/Finger.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/tutorial/TutorialTheater.h"

namespace game {

namespace {

// In seconds, between one given weapon and the next.
constexpr float kGiftInterval = 1.1f;
constexpr float kClonerEntranceDelay = 1.1f;
constexpr Vec2 kSpareWeaponPlace{0, -2};

// Capitals do not matter: "True" and "TRUE" count, while other texts, the empty one included, read
// as false. The lambda takes an unsigned char because tolower accepts no negative char.
bool ReadsAsTrue(std::string_view text) {
    return std::ranges::equal(text, std::string_view("true"), {}, [](unsigned char c) { return std::tolower(c); });
}

/// Nothing unless the text is the number of a platform.
std::optional<int> ReadPlatformNumber(std::string_view text) {
    const std::optional<int> number = ParseInt(text);
    const auto count = std::ssize(GameSystem::Instance().PlatformGroup().Platforms);
    // Platforms count from 1: with four of them, 1 to 4 pass, and 0, 5 or unreadable text give
    // nothing. The hand events rely on this before they ask for a platform by number.
    return number && *number >= 1 && *number <= count ? number : std::nullopt;
}

bool FieldHolds(std::string_view weaponID, std::string_view countText) {
    const std::optional<int> count = ParseInt(countText);
    // An unreadable count fails the test; it is not taken as zero.
    return count && GameSystem::Weapon_Group().HaveWeapon(weaponID, *count);
}

int BestWeaponLevel() {
    // The player's data hold the best weapon as an id, and the table turns it into a level.
    return ResourceStation::LoadJson<WeaponTable>().Level(PlayerDataSystem::Instance().GetMaxWeapon());
}

void GiveWeapons(const std::string& weaponID, int count) {
    for (int i = 0; i < count; ++i) {
        // Each weapon has its own timer, all started now: three arrive after 1.1, 2.2 and 3.3
        // seconds. The captures are copies because the timers fire after this call has returned
        // and the caller's row may have changed. A count of zero or less gives nothing.
        After(static_cast<float>(i + 1) * kGiftInterval, [=] {
            MusicSystem::Instance().PlaySound(SoundName::ClickCloneShow, /*isUI=*/false);
            const Vec2 place = TutorialSystem::CloneWeaponPos("CloneWeapon", count, i);
            GameSystem::Weapon_Group().CloneWeapon(place, weaponID, eWeaponStateNow::TutorialIdle);
        });
    }
}

void QueueLessonPopup(std::optional<eUI> ui) {
    // An empty value equals neither popup, so a name that could not be read queues nothing, and so
    // does a popup other than these two.
    if (ui == eUI::Daily) UIStation::Instance().AddToLine(eUI::Daily, [] { PopupDaily::PopupShow(); });
    if (ui == eUI::Rate) UIStation::Instance().AddToLine(eUI::Rate, [] { PopupRate::PopupShow(); });
}

/// A weapon that is being dragged or merged would slip out of the lesson.
Weapon& WeaponForLesson() {
    WeaponGroup& field = GameSystem::Weapon_Group();
    for (Weapon* weapon : field.Weapons()) {
        if (weapon->WeaponStateNow == eWeaponStateNow::Idle) return *weapon;
    }
    // With no idle weapon on the field a new one is placed, so the caller gets a weapon in either
    // case.
    return field.CloneWeapon(kSpareWeaponPlace, "Weapon1_1", eWeaponStateNow::Idle);
}

}  // namespace

// Compares the row's start keyword with the state of the game and changes nothing itself.
bool TutorialSystem::PassesStartTest(const TutorialData& row) {
    const std::string& test = row.PreCondition;
    if (test == "HaveWeapon") return FieldHolds(row.PreParamet1, row.PreParamet2);
    if (test == "MaxWeapon") return PlayerDataSystem::Instance().GetMaxWeapon() == row.PreParamet1;
    if (test == "BossShow") return GameSystem::Instance().StageManager().IsTutorialBossShow();
    if (test == "IsOpen") {
        const std::optional<eUI> ui = ParseEnum<eUI>(row.PreParamet1);
        return ui && UIStation::IsOpen(*ui);
    }
    if (test == "Per3MaxWeapon") {
        // An unreadable period becomes 0, which fails the test and also keeps the remainder from
        // dividing by zero. With a period of 3, levels 3 and 6 pass and 7 does not.
        const int period = ParseInt(row.PreParamet1).value_or(0);
        return period != 0 && BestWeaponLevel() % period == 0;
    }
    return true;
}

// Unlike the start test, this one also acts: some keywords put back what a lesson had lifted or
// switch the touch blocking. Asking it therefore has effects, in some branches even when the
// answer is no.
bool TutorialSystem::PassesTouchTest(const TutorialData& row) {
    const std::string& test = row.TouchCondition;
    GameSystem& game = GameSystem::Instance();
    if (test == "Platform2EquippedWeapon") {
        const bool isEquipped = game.PlatformGroup().EquippedWeapon(2);
        // The lesson ends only with a passed test; until platform 2 holds a weapon it stays as it
        // is.
        if (isEquipped) EndPlatformLesson();
        return isEquipped;
    }
    if (test == "Platform1EquippedWeapon") {
        // Takes the platform back from the theater, where Finger's LiftPlatform put it. This
        // happens whether or not the weapon is there.
        game.PlatformGroup().GetPlatform(1).SetParent(&game.PlatformGroup().GetNode());
        return game.PlatformGroup().EquippedWeapon(row.TouchParameter1);
    }
    if (test == "HaveWeapon") {
        // Brings the weapons down from the tutorial's sorting layer, on which a drag lesson placed
        // them, before the count is checked.
        game.WeaponGroup().SortingLayer(Usefull::SORTLAYER_Weapon);
        return FieldHolds(row.TouchParameter1, row.TouchParameter2);
    }
    if (test == "MaxWeapon" || test == "CloseNewWeapon") {
        return PlayerDataSystem::Instance().GetMaxWeapon() == row.TouchParameter1;
    }
    // An unreadable parameter is an empty value, which equals no level, so the test fails.
    if (test == "LastMaxWeapon") return ParseInt(row.TouchParameter1) == BestWeaponLevel();
    if (test == "CloseLevelUp") {
        const std::optional<int> level = ParseInt(row.TouchParameter1);
        return level && PlayerDataSystem::Instance().GetLevel() >= *level;
    }
    // This keyword and the next test nothing: they switch the theater's raycaster and go on to
    // pass.
    if (test == "BossReady") Theater().EnableGraphicRaycaster(false);
    if (test == "MoveFinger") Theater().EnableGraphicRaycaster(true);
    return true;
}

// Tries the keywords in three groups. Instant events are finished as soon as they have run, so the
// step is completed here. Hand events and the remaining ones leave that to other calls.
void TutorialSystem::RunEvent(const TutorialData& row) {
    if (RunInstantEvent(row)) return DoneStep("");
    // Also returns when a hand event was recognised but skipped for a bad parameter.
    if (RunHandEvent(row)) return;

    const std::string& event = row.Event;
    GameSystem& game = GameSystem::Instance();
    if (event == "GameOpening") {
        Theater().Obstruct();
    } else if (event == "Theater") {
        pendingAct_ = Theater().Act(row.Parameter1);
    } else if (event == "StartMoving") {
        game.StageManager().StartMoving();
    } else if (event == "CloneWeapon") {
        // An unreadable number counts as 0 and gives no weapons.
        GiveWeapons(row.Parameter1, ParseInt(row.Parameter2).value_or(0));
    } else if (event == "WaitIAPBtn") {
        chainTeaching = true;
        game.WaitRichBox();
    } else if (event == "BreakChain") {
        chainTeaching = false;
    } else if (event == "ShowRateUI") {
        // The rating popup joins the line only while the level-up popup exists.
        if (UIStation::IsExist(eUI::LevelUp)) QueueLessonPopup(eUI::Rate);
    } else if (event == "AddToLine") {
        QueueLessonPopup(ParseEnum<eUI>(row.Parameter1));
    } else if (event == "CheckToDragToPlatform2") {
        game.PlatformGroup().SetPlatformsIdle(2);
        UIStation::Instance().RegisterUIOpen(*this);
    }
}

// Answers true when the keyword belongs to this group, which tells RunEvent to complete the step.
bool TutorialSystem::RunInstantEvent(const TutorialData& row) {
    const std::string& event = row.Event;
    if (event == "NotifyUIControlling") {
        NotifyUIControlling(ReadsAsTrue(row.Parameter1));
    } else if (event == "EnablePhysics2DRaycaster") {
        GameSystem::Instance().EnablePhysics2DRaycaster(ReadsAsTrue(row.Parameter1));
    } else if (event == "SetPlatformAndWeapon") {
        GameSystem::Instance().SetPlatformAndWeapon();
    } else if (event == "Unforce") {
        GameSystem::Instance().Unforce();
    } else {
        // This keyword has no action of its own; being recognised is enough to complete the step.
        return event == "DoneStep";
    }
    return true;
}

// Answers whether the keyword belongs to this group, not whether the hand appeared. False lets
// RunEvent try its own keywords.
bool TutorialSystem::RunHandEvent(const TutorialData& row) {
    const std::string& event = row.Event;
    GameSystem& game = GameSystem::Instance();
    if (event == "DragToMerge") {
        const std::optional<eFeatureTip> tip = ReadTip(row.ID);
        const std::optional<int> delay = ParseInt(row.Parameter2);
        // Both values are needed before anything is touched, so a bad row leaves the raycaster as
        // it was.
        if (!tip || !delay) return true;
        // The delay is in whole seconds: "2" makes the hand wait for 2.
        CheckFinger().FingerMove(*tip, row.Parameter1, static_cast<float>(*delay));
        game.EnablePhysics2DRaycaster(true);
    } else if (event == "DragToPlatform") {
        // The tip comes from the row's TouchTip, whereas merging reads it from the row's ID.
        const std::optional<eFeatureTip> tip = ReadTip(row.TouchTip);
        const std::optional<int> platformNum = ReadPlatformNumber(row.Parameter2);
        if (!tip || !platformNum) return true;
        // A restart may repeat a lesson whose tip was saved a moment before its weapons; it still needs the hand.
        const eFeatureTip until = HadTip(*tip) ? AllFeatureTips() : *tip;
        // Given a tip that is already done, the loop would hide the hand at its first check.
        CheckFinger().FingerMoveToPlatform(until, row.Parameter1, *platformNum, 0);
        game.EnablePhysics2DRaycaster(true);
    } else if (event == "DragToPlatform2") {
        // The platform stands in the first parameter here, not in the second as for
        // DragToPlatform.
        if (const std::optional<int> number = ReadPlatformNumber(row.Parameter1)) BeginPlatformLesson(*number);
    } else if (event == "ClickStaff") {
        // Moved under the theater, as a platform is for a drag, and only then asked for its
        // position.
        game.WeaponCloner().SetParent(&TheaterRectTr());
        CheckFinger().Set(true, game.WeaponCloner().Position2(), "Click_Fast");
    } else if (event == "MoveFinger") {
        if (const std::optional<eFeatureTip> tip = ReadTip(row.ID)) CheckFinger().FingerMoveOnBoss(*tip, 0);
    } else if (event == "ShowFreeGachaTip") {
        if (UIStation::IsExist(eUI::IAP)) {
            PopupIAP& shop = UIStation::Canvas<PopupIAP>();
            // The place is read while the button is still in the shop, before the next line takes
            // it out.
            CheckFinger().Set(true, shop.FreeGachaPos(), "Click");
            shop.TakeOutFreeButton(TheaterRectTr());
        }
        // Runs even when the shop does not exist and no hand is shown.
        Theater().BlockingNone();
    } else if (event == "FingerIAP" || event == "FingerShop") {
        CheckFinger().Set(true, event == "FingerIAP" ? game.RichBoxPos() : game.ShopPos(), "Click");
        Theater().BlockingNone();
    } else if (event == "ShowHeadTip") {
        // The head is handed to the theater's group first, so the hand is placed by its position
        // after that.
        game.SetHead(*Theater().PlayerGroup);
        CheckFinger().Set(true, game.HeadPosition(), "Click");
        Theater().BlockingNone();
    } else {
        return false;
    }
    return true;
}

// Starts the lesson of dragging a weapon to the given platform, or completes it at once if that
// platform already holds one. EndPlatformLesson is its counterpart and is reached through the
// touch test.
void TutorialSystem::BeginPlatformLesson(int platformNum) {
    GameSystem& game = GameSystem::Instance();
    if (game.PlatformGroup().EquippedWeapon(platformNum)) {
        TouchTip(eFeatureTip::DragToPlatform2);
        // Passes a copy, so the text does not depend on currStep while the step is being
        // completed.
        DoneStep(std::string(currStep.TouchCondition));
        return;
    }
    isInPlatformLesson_ = true;
    game.PlatformGroup().SetPlatformsTutorialAttack();
    // Comes after the call for all platforms, so that the idle state is the one that stands on the
    // target.
    game.PlatformGroup().SetPlatformsIdle(platformNum);
    Weapon& weapon = WeaponForLesson();
    // Taken out of Idle, the state by which WeaponForLesson chose it, for the length of the
    // lesson.
    weapon.SetState(eWeaponStateNow::TutorialIdle);
    // This overload completes the step itself before the drag starts. The lesson goes on beyond
    // the step, and isInPlatformLesson_ stays set until EndPlatformLesson. The loop also gives way
    // to popups and may change to another weapon.
    CheckFinger().FingerMoveToPlatform(eFeatureTip::DragToPlatform2, &weapon, platformNum);
    game.SetEventMask(Usefull::LAYERMASK_Tutorial);
    Theater().Blocking2D();
}

// The flag is cleared first, so the calls below already find the lesson over.
void TutorialSystem::EndPlatformLesson() {
    isInPlatformLesson_ = false;
    GameSystem::Instance().Platform2EquippedWeapon();
    GameSystem::Weapon_Group().EndLesson();
}

// Hands out what a row unlocks. The row need not be the current step, which is how a reward can be
// given again.
void TutorialSystem::GetStepReward(const TutorialData& row) {
    const std::string& reward = row.Reward;
    GameSystem& game = GameSystem::Instance();
    if (reward == "WeaponLv3Reward") {
        game.WeaponLv3Reward();
    } else if (reward == "WeaponLv4Reward") {
        game.CanvasMain().WeaponLv4Reward();
    } else if (reward == "WeaponLv5Reward") {
        game.CanvasMain().ShowDaily();
        NotifyDailyTip();
    } else if (reward == "WeaponLv6Reward") {
        game.CanvasMain().ShowShop();
    } else if (reward == "Skill1") {
        game.CanvasMain().ShowSkill1Btn();
    } else if (reward == "Skill2") {
        game.CanvasMain().ShowSkill2Btn();
    } else if (reward == "Skill3") {
        game.CanvasMain().ShowSkill3Btn();
    } else if (reward == "UnlockPlatform") {
        game.PlatformGroup().UnlockPlatForm(NumOfUnlockPlatform(), /*isplay=*/true, ePlatformStateNow::Idle);
    } else if (reward == "ShowStaff") {
        // A row other than the current step counts as a replay and shows the cloner with a delay
        // of 0. For the current step it waits 1.1 seconds.
        const bool isReplay = row.ID != currStep.ID;
        After(isReplay ? 0 : kClonerEntranceDelay, [] { GameSystem::Instance().ShowStaff(); });
    }
}

}  // namespace game
