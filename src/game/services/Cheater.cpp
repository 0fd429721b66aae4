/*
 * Lets a developer change the running game through tappable panel images, buttons and single keys.
 * The developer setting is read once on creation; the first frame then either attaches the tap
 * handlers or hides the panel, and the per-frame key check depends on the same flag. The coin and
 * gem images share one text field, which the first tap opens and the second reads. Layout changes
 * arrive through the DPI hub, with which the panel stays registered until it is destroyed.
 */
#include "game/services/Cheater.h"

#include "device/Device.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/TextField.h"
#include "game/battle/GameSystem.h"
#include "game/battle/cooldown/DoubleStrikeSystem.h"
#include "game/battle/cooldown/ProfitsUpSystem.h"
#include "game/battle/cooldown/ThunderDotSystem.h"
#include "game/battle/cooldown/ThunderSkillSystem.h"
#include "game/battle/cooldown/TripleStrikeSystem.h"
#include "game/battle/stage/StageManager.h"
#include "game/data/WeaponTable.h"
#include "game/foundation/EventTriggerListener.h"
#include "game/foundation/ResourceStation.h"
#include "game/foundation/UIStation.h"
#include "game/foundation/Usefull.h"
#include "game/hud/CanvasMain.h"
#include "game/popups/AchievementSystem.h"
#include "game/popups/PopupOffline.h"
#include "game/popups/PopupRate.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/progress/PlayerPrefsSystem.h"
#include "game/progress/ValueSystem.h"
#include "game/services/ShareControl.h"

namespace game {

REGISTER_COMPONENT(Cheater);

namespace {

constexpr int kPreviewCoins = 9487;

void DeleteEverything() {
    PlayerPrefsSystem::DeleteAll();
    PlayerDataSystem::Instance().Delete();
}

void GiveFortune() {
    ValueSystem& values = ValueSystem::Instance();
    values.AddMoney(BigValue(99'999'999'999));
    // The second money figure is set to the new total as well, so that the two agree.
    values.SetMoneyFake(values.Money());
}

// The reset goes first, so that an update which reads the player record finds the cool-downs
// already reset.
void EndSkillCoolDowns() {
    PlayerDataSystem::Instance().ResetSkillCD();
    GameSystem::ThunderSkillSystem().UpdateCD();
    GameSystem::ThunderDotSystem().UpdateCD();
    GameSystem::ProfitsUpSystem().UpdateCD();
    GameSystem::DoubleStrikeSystem().UpdateCD();
    GameSystem::TripleStrikeSystem().UpdateCD();
}

// Takes the number out of the best weapon's id and grants each weapon from there to the end of the
// table. With `Weapon1_12` as the best and 30 weapons in the table, it runs from 12 to 30
// inclusive, and the best weapon moves up with each pass.
void OwnEveryWeapon() {
    PlayerDataSystem& player = PlayerDataSystem::Instance();
    // A new game has no best weapon yet.
    const int best = ParseInt(ReplaceAll(player.GetMaxWeapon(), "Weapon1_", "")).value_or(1);
    for (int number = best; number <= ResourceStation::LoadJson<WeaponTable>().Count(); ++number) {
        const std::string id = Format("Weapon1_{0}", number);
        player.AddWeaponHave(id);
        player.SetMaxWeapon(id);
        GameSystem::AchievementSystem().AddProgress(eAchievementType::TypeOfWeapon);
    }
}

}  // namespace

bool Cheater::CanCheat() {
    return device::Device::Current().Settings().developer;
}

// `OnCreated` already follows `PanelCanvas`, so the links have to be in place before it runs.
void Cheater::Describe(Fields& fields) {
    fields.Link("TextFPS", TextFPS);
    fields.Link("ImageCheatMoney", ImageCheatMoney);
    fields.Link("ImageCheatGem", ImageCheatGem);
    fields.Link("TextInputParent", TextInputParent);
    fields.Link("TextInput", TextInput);
    fields.Link("ButtonShowOffline", ButtonShowOffline);
    fields.Link("ButtonShowOfflineNoLine", ButtonShowOfflineNoLine);
    fields.Link("PanelCanvas", PanelCanvas);
}

void Cheater::OnCreated() {
    can_cheat = CanCheat();
    // Fetched in either mode, because `UpdateDPI` uses it even when the panel is hidden.
    scaler_ = PanelCanvas->Get<Canvas>();
}

void Cheater::OnFirstFrame() {
    ShowFPS(can_cheat);
    // Matches `isShowFPS`, which starts as false; the first tap on the counter brings the buttons
    // up.
    ShowOfflineButtons(false);
    if (can_cheat) {
        EventTriggerListener::Get(TextFPS->GetNode()).onClick = [this](Node& go) { ChageFPSColor(go); };
        EventTriggerListener::Get(ImageCheatMoney->GetNode()).onClick = [this](Node& go) { CheatMoney(go); };
        EventTriggerListener::Get(ImageCheatGem->GetNode()).onClick = [this](Node& go) { CheatGem(go); };
        ButtonShowOffline->onClick.Add([this] { ShowOffline(); });
        ButtonShowOfflineNoLine->onClick.Add([this] { ShowOfflineNoLine(); });
    } else {
        PanelCanvas->SetActive(false);
        ImageCheatMoney->GetNode().SetActive(false);
        ImageCheatGem->GetNode().SetActive(false);
    }
    // Registration does not depend on the developer setting, so `OnDestroy` can unregister without
    // a check.
    DpiSystem::Instance().Register(*this);
    // The hub may have handed out the layout earlier in this frame.
    UpdateDPI(DpiSystem::GetDpiValue());
}

void Cheater::OnDestroy() {
    DpiSystem::Instance().UnRegister(*this);
}

void Cheater::OnFrame() {
    // The shortcuts reach into the battle systems and the main canvas, so they wait until the game
    // has started.
    if (!can_cheat || !GameSystem::Instance().HasStarted()) return;
    const EventSystem& events = World::Current().Events();
    if (events.WasKeyPressed("D")) DeleteEverything();
    if (events.WasKeyPressed("K")) GiveFortune();
    if (events.WasKeyPressed("L")) ValueSystem::Instance().AddExp(100, /*delay=*/false);
    if (events.WasKeyPressed("R")) EndSkillCoolDowns();
    if (events.WasKeyPressed("F")) GameSystem::Instance().CanvasMain().ActiveFairy();
    if (events.WasKeyPressed("Y")) OwnEveryWeapon();
    if (events.WasKeyPressed("S")) ShareControl::Share();
    if (events.WasKeyPressed("Space")) UIStation::Instance().AddToLine(eUI::Rate, [] { PopupRate::PopupShow(); });
}

void Cheater::ShowFPS(bool show) {
    TextFPS->GetNode().Parent()->SetActive(show);
    if (show) StartRoutine(CountFrames());
}

Routine Cheater::CountFrames() {
    for (;;) {
        const double before = World::Current().RealTime();
        co_await NextFrame();
        const auto seconds = static_cast<float>(World::Current().RealTime() - before);
        // A frame with no measurable length would mean dividing by zero, so the last figure stays.
        if (seconds > 0) TextFPS->SetText(ToText(static_cast<int>(1 / seconds)));
    }
}

void Cheater::ChageFPSColor(Node& /*go*/) {
    isShowFPS = !isShowFPS;
    // Hidden by transparency and not by switching the node off, so that the counter can still take
    // the tap that brings it back.
    TextFPS->SetColor(isShowFPS ? colorFPS : colorFPS.WithAlpha(0));
    ShowOfflineButtons(isShowFPS);
}

void Cheater::ShowOfflineButtons(bool show) {
    ButtonShowOffline->GetNode().SetActive(show);
    ButtonShowOfflineNoLine->GetNode().SetActive(show);
}

// Opening gives no value, which is how the callers know to do nothing yet. Since both images use
// this field, the one tapped to close it decides whether the text is read as coins or gems.
std::optional<std::string> Cheater::ToggleInput() {
    const bool wasOpen = TextInputParent->IsActiveSelf();
    TextInputParent->SetActive(!wasOpen);
    return wasOpen ? std::optional(TextInput->Text()) : std::nullopt;
}

void Cheater::CheatMoney(Node& /*go*/) {
    const std::optional<std::string> typed = ToggleInput();
    const std::optional<BigValue> amount = typed ? BigValue::Parse(Trim(*typed)) : std::nullopt;
    if (!amount) return;
    ValueSystem& values = ValueSystem::Instance();
    // There is no direct setter in use here, so the whole balance is taken away and the typed
    // amount added: 500 coins with 20 typed go to 0 and then to 20. The amount is a copy of its
    // own, so it cannot change while the balance is reduced.
    values.SubMoney(BigValue(values.Money()));
    values.AddMoney(*amount);
    values.SetMoneyFake(values.Money());
}

void Cheater::CheatGem(Node& /*go*/) {
    const std::optional<std::string> typed = ToggleInput();
    const std::optional<int> count = typed ? ParseInt(*typed) : std::nullopt;
    if (!count) return;
    ValueSystem& values = ValueSystem::Instance();
    values.SetFreeGem(*count);
    // Takes the total as `TotalGem` reports it, not the typed count, which went to the free gems
    // alone.
    values.SetGemFake(values.TotalGem());
}

void Cheater::ShowOffline() {
    // Goes through the station's line, unlike `ShowOfflineNoLine`, which calls the popup directly.
    UIStation::Instance().AddToLine(eUI::Offline, [] { PopupOffline::PopShow(kPreviewCoins); });
}

void Cheater::ShowOfflineNoLine() {
    PopupOffline::PopShow(kPreviewCoins);
}

Routine Cheater::TestBigNumber() {
    // Has no end of its own: it logs 1, 10, 100 and so on, about five a second.
    for (BigValue number = 1;; number *= 10) {
        Log::Info(Usefull::BigNumberString(number));
        co_await Seconds(0.2f);
    }
}

// Needs `scaler_` from `OnCreated`. The targets are relative to the monster group, so its position
// is added: a target of (3, 4) with the group at (1, -2) puts the image at (4, 2).
void Cheater::UpdateDPI(const DpiValue& dpiValue) {
    scaler_->SetReferenceResolution(dpiValue.Resolutions);
    const Vec2 origin = GameSystem::Instance().StageManager().MonsterGroup->Position();
    ImageCheatMoney->GetNode().SetPosition(dpiValue.MoneyTarget + origin);
    ImageCheatGem->GetNode().SetPosition(dpiValue.GemTarget + origin);
}

}  // namespace game
