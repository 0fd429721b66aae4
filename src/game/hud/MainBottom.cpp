/*
 * Runs the bar of skill buttons, the weapon count and the sort button. The first frame subscribes
 * it to the cool-down timers, the counts and the daily tip, and wires the taps. A tap only starts
 * a skill in its system and plays the skill animation; the icon changes when that system reports
 * back through OnCD and OnCDTime, which tell the timers apart by type. Which of a slot's two icons
 * is seen depends on the tutorial's progress, through ApplyDailyTip and the ShowSkill calls.
 */
#include "game/hud/MainBottom.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/battle/GameSystem.h"
#include "game/battle/cooldown/AdsGachaSystem.h"
#include "game/battle/cooldown/DailyWheelSystem.h"
#include "game/battle/cooldown/ProfitsUpSystem.h"
#include "game/battle/cooldown/SpeedUpSystem.h"
#include "game/battle/cooldown/ThunderDotSystem.h"
#include "game/battle/cooldown/ThunderSkillSystem.h"
#include "game/battle/cooldown/TripleStrikeSystem.h"
#include "game/data/LocalizationTable.h"
#include "game/field/WeaponGroup.h"
#include "game/foundation/EventTriggerListener.h"
#include "game/foundation/ResourceStation.h"
#include "game/foundation/Usefull.h"
#include "game/foundation/eUI.h"
#include "game/hud/CanvasMain.h"
#include "game/hud/PopupButtons.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/progress/ValueSystem.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {

namespace {

// Fractions are cut off, so 59.9 is written as 59 seconds. The text is blank only from zero down;
// the last part of a second still counts as 0.
std::string CountdownText(double seconds) {
    return seconds > 0 ? Usefull::TimeString(static_cast<int>(seconds)) : "";
}

/// A skill with an effect first glows and counts that down; only then does it darken and count its cool-down.
void ShowPhase(Label& time, Node& glow, Node& overlay, double effectSeconds, double coolDownSeconds) {
    const bool isInEffect = effectSeconds > 0;
    time.SetText(CountdownText(isInEffect ? effectSeconds : coolDownSeconds));
    glow.SetActive(isInEffect);
    // The overlay is only ever switched on here; OnCD takes it away when the cool-down ends, and a
    // later tick without effect would bring it back. With 5 seconds of effect left the label
    // counts those 5 and glows; with none left and 60 of cool-down it counts the 60 under the
    // overlay.
    if (!isInEffect) overlay.SetActive(true);
}

// These skills have no effect phase to show, so the overlay simply follows the cool-down.
void ShowLightningCD(Image& icon, Node& overlay, bool isCD) {
    icon.SetTouchable(!isCD);
    overlay.SetActive(isCD);
}

void ShowStrikeCD(Image& icon, Node& overlay, bool isCD) {
    icon.SetTouchable(!isCD);
    // When the cool-down starts the icon stops taking taps but is not darkened yet, because the
    // effect may still be running; ShowPhase darkens it later.
    if (isCD) return;
    icon.SetColor(Color::White());
    overlay.SetActive(false);
}

/// Puts one of a slot's two skills into it, or neither.
void FillSlot(Image& basic, Image& stronger, bool isUnlocked, bool isStronger) {
    // A locked slot hides both icons, and an unlocked one shows exactly one, so the two never
    // overlap.
    basic.GetNode().SetActive(isUnlocked && !isStronger);
    stronger.GetNode().SetActive(isUnlocked && isStronger);
}

}  // namespace

REGISTER_COMPONENT(MainBottom);

void MainBottom::Describe(Fields& fields) {
    fields.Link("PopupButtons", PopupButtons);
    fields.Link("weapon", weapon);
    fields.Link("sort", sort);
    fields.Link("count", count);
    fields.Link("SkillGroup", SkillGroup);
    fields.Link("AnimatorSkillGroup", AnimatorSkillGroup);
    fields.Link("ThunderIcon", ThunderIcon);
    fields.Link("TextThunderCD", TextThunderCD);
    fields.Link("BackLightThunder", BackLightThunder);
    fields.Link("CDThunder", CDThunder);
    fields.Link("DotIcon", DotIcon);
    fields.Link("TextDotCD", TextDotCD);
    fields.Link("BackLightDot", BackLightDot);
    fields.Link("CDDot", CDDot);
    fields.Link("DoubleStrikeIcon", DoubleStrikeIcon);
    fields.Link("TextDoubleStrikeCD", TextDoubleStrikeCD);
    fields.Link("BackLightDoubleStrike", BackLightDoubleStrike);
    fields.Link("CDDoubleStrike", CDDoubleStrike);
    fields.Link("TripleStrikeIcon", TripleStrikeIcon);
    fields.Link("TextTripleStrikeCD", TextTripleStrikeCD);
    fields.Link("BackLightTripleStrike", BackLightTripleStrike);
    fields.Link("CDTripleStrike", CDTripleStrike);
    fields.Link("DoubleStrikeLocked", DoubleStrikeLocked);
    fields.Link("ProfitsUpIcon", ProfitsUpIcon);
    fields.Link("TextProfitsUpCD", TextProfitsUpCD);
    fields.Link("BackLightProfitsUp", BackLightProfitsUp);
    fields.Link("CDProfitsUp", CDProfitsUp);
    fields.Link("ProfitsUpLocked", ProfitsUpLocked);
}

void MainBottom::OnCreated() {
    DpiSystem::Instance().Register(*this);
}

void MainBottom::OnFirstFrame() {
    sort->onClick.Add([this] { SortWeapon(); });

    const Font* digits = ResourceStation::LoadSdfFont(ResourceStation::LoadJson<LocalizationTable>().SdfFontNumBlack());
    for (Label* time : {TextProfitsUpCD, TextThunderCD, TextDotCD, TextDoubleStrikeCD}) time->SetFont(digits);

    // All timers report to the same two methods; a timer whose type is not handled there changes
    // nothing on the bar.
    for (CoolDownSystem* timer : GameSystem::Instance().Timers()) {
        timer->RegisterCD(*this);
        timer->RegisterCDTime(*this);
    }
    GameSystem::Instance().WeaponGroup().RegisterWeaponCount(*this);
    ValueSystem::Instance().RegisterWeaponCount(*this);
    TutorialSystem::Instance().RegisterDailyTip(*this);

    // Takes the method as a member pointer, so that one lambda can wire all five icons. Each gets
    // a single handler, which ignores the touched node.
    const auto onClick = [this](Image* icon, void (MainBottom::*use)()) {
        EventTriggerListener::Get(icon->GetNode()).onClick = [this, use](Node&) { (this->*use)(); };
    };
    onClick(ThunderIcon, &MainBottom::ThunderAttack);
    onClick(DotIcon, &MainBottom::DotAttack);
    onClick(ProfitsUpIcon, &MainBottom::ProfitsUp);
    onClick(DoubleStrikeIcon, &MainBottom::DoubleStrike);
    onClick(TripleStrikeIcon, &MainBottom::TripleStrike);
}

void MainBottom::ThunderAttack() {
    // With no damage from the equipped weapons the tap ends here, before the skill is used or its
    // animation played. DotAttack has the same guard, while the strikes and ProfitsUp start
    // without it.
    if (GameSystem::Instance().EquipDPS().IsZero()) return;
    GameSystem::ThunderSkillSystem().ThunderAttack();
    GameSystem::Instance().CanvasMain().PlaySkill();
}

void MainBottom::DotAttack() {
    if (GameSystem::Instance().EquipDPS().IsZero()) return;
    GameSystem::ThunderDotSystem().DotAttack();
    GameSystem::Instance().CanvasMain().PlaySkill();
}

void MainBottom::DoubleStrike() {
    GameSystem::DoubleStrikeSystem().DoubleStrike();
    GameSystem::Instance().CanvasMain().PlaySkill();
}

void MainBottom::TripleStrike() {
    GameSystem::TripleStrikeSystem().TripleStrike();
    GameSystem::Instance().CanvasMain().PlaySkill();
}

void MainBottom::ProfitsUp() {
    GameSystem::ProfitsUpSystem().ProfitsUp();
    GameSystem::Instance().CanvasMain().PlaySkill();
}

void MainBottom::SortWeapon() {
    GameSystem::Instance().WeaponGroup().SortOutWeapon();
}

// The type must be the exact system class, since type_index does not match a base class. For most
// systems `isCD` true means the button is cooling down, and false that it is ready again.
void MainBottom::OnCD(bool isCD, std::type_index type) {
    if (type == typeid(SpeedUpSystem)) {
        PopupButtons->SwitchSpeedParticle(isCD);
    } else if (type == typeid(AdsGachaSystem)) {
        PopupButtons->AnimatorRichBox->Play(isCD ? "Idle" : "Loop");
        // The tip is only raised here, when the cool-down ends; the start of a new one does not
        // lower it.
        if (!isCD) GameSystem::Instance().NotifyTip(eUI::IAP, true);
    } else if (type == typeid(DailyWheelSystem)) {
        if (!isCD) GameSystem::Instance().NotifyTip(eUI::IAP, true);
    } else if (type == typeid(ThunderSkillSystem)) {
        ShowLightningCD(*ThunderIcon, *CDThunder, isCD);
    } else if (type == typeid(ThunderDotSystem)) {
        ShowLightningCD(*DotIcon, *CDDot, isCD);
    } else if (type == typeid(ProfitsUpSystem)) {
        // Two conditions must hold, ready and opened by the tutorial. ApplyDailyTip tests the same
        // pair when the other one changes, so the icon comes out the same whichever call is last.
        ProfitsUpIcon->SetTouchable(!isCD && TutorialSystem::Instance().OpenDaily());
        // Nothing is done to the overlay when the cool-down starts, as the glow of the effect
        // comes first and OnCDTime adds the overlay after it.
        if (!isCD) CDProfitsUp->SetActive(false);
    } else if (type == typeid(DoubleStrikeSystem)) {
        ShowStrikeCD(*DoubleStrikeIcon, *CDDoubleStrike, isCD);
    } else if (type == typeid(TripleStrikeSystem)) {
        ShowStrikeCD(*TripleStrikeIcon, *CDTripleStrike, isCD);
    }
}

// `second` is the cool-down that remains. The three skills with an effect are also asked for its
// remaining time, which takes precedence on the label.
void MainBottom::OnCDTime(double second, std::type_index type) {
    if (type == typeid(SpeedUpSystem)) {
        PopupButtons->cdTime->SetText(CountdownText(second));
        // The state is derived afresh from the time on each call, so the button shows 2x exactly
        // while seconds remain.
        PopupButtons->AnimatorSpeedUp->Play(second > 0 ? "On2x" : "Off2x");
    } else if (type == typeid(ThunderSkillSystem)) {
        TextThunderCD->SetText(CountdownText(second));
    } else if (type == typeid(ThunderDotSystem)) {
        TextDotCD->SetText(CountdownText(second));
    } else if (type == typeid(ProfitsUpSystem)) {
        const double effect = GameSystem::ProfitsUpSystem().RemainTime();
        ShowPhase(*TextProfitsUpCD, *BackLightProfitsUp, *CDProfitsUp, effect, second);
    } else if (type == typeid(DoubleStrikeSystem)) {
        const double effect = GameSystem::DoubleStrikeSystem().RemainTime();
        ShowPhase(*TextDoubleStrikeCD, *BackLightDoubleStrike, *CDDoubleStrike, effect, second);
    } else if (type == typeid(TripleStrikeSystem)) {
        const double effect = GameSystem::TripleStrikeSystem().RemainTime();
        ShowPhase(*TextTripleStrikeCD, *BackLightTripleStrike, *CDTripleStrike, effect, second);
    }
}

void MainBottom::RefreshWeaponCount() {
    // Weapons on the field over the places for them: 7 weapons and 12 places give "7/12".
    const int weapons = GameSystem::Instance().WeaponGroup().WeaponCountNow();
    count->SetText(Format("{0}/{1}", weapons, PlayerDataSystem::Instance().PlaceCount()));
}

void MainBottom::UpdateDPI(const DpiValue& dpiValue) {
    // Only the horizontal place depends on the screen; the height is kept as it is.
    SkillGroup->SetLocalPosition({dpiValue.SkillPosX, SkillGroup->LocalPosition().y});
}

// An open daily tip puts the stronger skill into both slots, provided the slot is unlocked: with
// thunder unlocked, `isOpen` true shows DotIcon and hides ThunderIcon, and false does the reverse.
void MainBottom::ApplyDailyTip(bool isOpen) {
    const TutorialSystem& tutorial = TutorialSystem::Instance();
    ProfitsUpIcon->SetTouchable(isOpen && !GameSystem::ProfitsUpSystem().IsCD());
    FillSlot(*ThunderIcon, *DotIcon, tutorial.OpenSkill_Thunder(), isOpen);
    FillSlot(*DoubleStrikeIcon, *TripleStrikeIcon, tutorial.OpenSkill_Double(), isOpen);
}

void MainBottom::ShowSkill1Btn() {
    const TutorialSystem& tutorial = TutorialSystem::Instance();
    // The slot is filled without asking OpenSkill_Thunder, so the icon appears whatever that flag
    // says at this moment. ApplyDailyTip does ask, and would hide it again if the flag were still
    // unset.
    FillSlot(*ThunderIcon, *DotIcon, /*isUnlocked=*/true, tutorial.OpenDaily());
    // The places of the two later skills show a lock until ShowSkill2Btn and ShowSkill3Btn remove
    // it; a player who already has them sees none.
    DoubleStrikeLocked->SetActive(!tutorial.OpenSkill_Double());
    ProfitsUpLocked->SetActive(!tutorial.OpenSkill_Profit());
    AnimatorSkillGroup->Play("Show");
}

void MainBottom::ShowSkill2Btn() {
    // Treated as unlocked without asking the tutorial, as in ShowSkill1Btn; only the choice
    // between double and triple depends on its progress.
    FillSlot(*DoubleStrikeIcon, *TripleStrikeIcon, /*isUnlocked=*/true, TutorialSystem::Instance().OpenDaily());
    DoubleStrikeLocked->SetActive(false);
}

void MainBottom::ShowSkill3Btn() {
    // This skill has no stronger form, so there is no slot to fill. Whether it takes taps is left
    // to OnCD and ApplyDailyTip.
    ProfitsUpIcon->GetNode().SetActive(true);
    ProfitsUpLocked->SetActive(false);
}

void MainBottom::ShowWeapon() {
    weapon->SetActive(true);
}

// This call and those below go straight to PopupButtons, so callers need to know only the bar.
void MainBottom::Show2XAndBookBtns() {
    PopupButtons->Show2XAndBookBtns();
}

void MainBottom::ShowRichBoxBtn() {
    PopupButtons->ShowRichBoxBtn();
}

void MainBottom::ShowShop() {
    PopupButtons->ShowShop();
}

Vec2 MainBottom::RichBoxPos() const {
    return PopupButtons->RichBoxPos();
}

Vec2 MainBottom::ShopPos() const {
    return PopupButtons->ShopPos();
}

void MainBottom::WaitRichBoxIdle() {
    PopupButtons->WaitRichBoxIdle();
}

}  // namespace game
