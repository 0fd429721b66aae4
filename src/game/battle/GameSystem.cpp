/*
 * Start-up runs as a routine over several frames: OnFirstFrame starts StartUp, which prepares the
 * tutorial, calls Init, queues the daily popup and the next tip, and ends in NotifyEnd. That last
 * step sets hasStarted_, the flag that lets Leave and Resume act. From then on OnFrame reports
 * save failures and handles Escape, while pause and quit lead to Leave and a return leads to
 * Resume. The remaining methods mostly pass requests on to the platforms, weapons, stage, canvas
 * and camera, or drive the shared sprite materials.
 */
#include "game/battle/GameSystem.h"

#include "Version.h"
#include "device/Device.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Camera.h"
#include "game/battle/background/BackgroundSystem.h"
#include "game/battle/cooldown/AdsGachaSystem.h"
#include "game/battle/cooldown/DailyWheelSystem.h"
#include "game/battle/cooldown/DoubleStrikeSystem.h"
#include "game/battle/cooldown/ProfitsUpSystem.h"
#include "game/battle/cooldown/SpeedUpSystem.h"
#include "game/battle/cooldown/ThunderDotSystem.h"
#include "game/battle/cooldown/ThunderSkillSystem.h"
#include "game/battle/cooldown/TripleStrikeSystem.h"
#include "game/battle/stage/StageManager.h"
#include "game/field/Platform.h"
#include "game/field/PlatformGroup.h"
#include "game/field/WeaponCloner.h"
#include "game/field/WeaponGroup.h"
#include "game/foundation/MusicSystem.h"
#include "game/foundation/PreLoadSystem.h"
#include "game/foundation/UIStation.h"
#include "game/foundation/Usefull.h"
#include "game/hud/CanvasMain.h"
#include "game/popups/AchievementSystem.h"
#include "game/popups/PopupDaily.h"
#include "game/popups/PopupNoSave.h"
#include "game/popups/PopupQuit.h"
#include "game/popups/gacha/GachaSystem.h"
#include "game/progress/OfflineSystem.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/progress/PlayerPrefsSystem.h"
#include "game/progress/ValueSystem.h"
#include "game/progress/save/SLMaster.h"
#include "game/services/AdsSystem.h"
#include "game/services/IAPSystem.h"
#include "game/services/NotificationSystem.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {

REGISTER_COMPONENT(GameSystem);

namespace {

constexpr double kWeakPointFactor = 1.5;

// Polls once a frame until no popup is open and neither the offline nor the daily popup is queued.
// Whether the tutorial is teaching is asked only after the wait, since a lesson may have begun in
// the meantime.
Routine StartNextTip() {
    UIStation& station = UIStation::Instance();
    while (UIStation::HaveAnyPopupOpen() || station.IsLiningUp(eUI::Offline) || station.IsLiningUp(eUI::Daily)) {
        co_await NextFrame();
    }
    TutorialSystem& tutorial = TutorialSystem::Instance();
    if (!tutorial.IsTeaching()) tutorial.ActiveTipTask();
}

}  // namespace

// The types are written with game:: because inside the class the accessor of the same name, such
// as SpeedUpSystem(), hides the type. All ten objects exist from construction on, but they are set
// up only in Init.
GameSystem::GameSystem()
    : speedUpSystem(std::make_unique<game::SpeedUpSystem>()),
      thunderSkillSystem(std::make_unique<game::ThunderSkillSystem>()),
      thunderDotSystem(std::make_unique<game::ThunderDotSystem>()),
      profitsUpSystem(std::make_unique<game::ProfitsUpSystem>()),
      doubleStrikeSystem(std::make_unique<game::DoubleStrikeSystem>()),
      tripleStrikeSystem(std::make_unique<game::TripleStrikeSystem>()),
      adsGachaSystem(std::make_unique<game::AdsGachaSystem>()),
      achievementSystem(std::make_unique<game::AchievementSystem>()),
      dailyWheelSystem(std::make_unique<game::DailyWheelSystem>()),
      offlineSystem(std::make_unique<game::OfflineSystem>()) {}

// Defined here and not in the header, where the owned systems are only declared: unique_ptr needs
// the complete types to delete them.
GameSystem::~GameSystem() = default;

void GameSystem::Describe(Fields& fields) {
    fields.Link("CameraMain", CameraMain);
    fields.Link("weapon_group", weapon_group);
    fields.Link("platformGroup", platformGroup);
    fields.Link("weapon_cloner", weapon_cloner);
    fields.Link("stage_manager", stage_manager);
    fields.Link("canvasMain", canvasMain);
    // A scene may lack these three. UpdateDPI then adjusts only the camera, and WeaponPlaceBounds
    // falls back to a default Rect.
    fields.OptionalLink("TransformWeaponPlace", TransformWeaponPlace);
    fields.OptionalLink("SpriteRendererWeaponPlace", SpriteRendererWeaponPlace);
    fields.OptionalLink("SpriteRendererWeaponPlaceBeckground", SpriteRendererWeaponPlaceBeckground);
}

void GameSystem::OnCreated() {
    if (PlayerPrefsSystem::IsLoading()) {
        DpiSystem::Instance().Register(*this);
    } else {
        // StartUp makes the same IsLoading test and returns early, so a scene that is about to be
        // replaced doesn't run Init.
        World::Current().LoadScene("Loading");
    }
}

void GameSystem::OnDestroy() {
    // Runs whichever branch OnCreated took, so UnRegister is also called for an object that never
    // registered.
    DpiSystem::Instance().UnRegister(*this);
}

void GameSystem::OnFirstFrame() {
    StartRoutine(StartUp());
}

Routine GameSystem::StartUp() {
    DpiSystem::Instance().Init();
    co_await NextFrame();
    // Ending here leaves hasStarted_ false, so a later pause or quit writes nothing.
    if (!PlayerPrefsSystem::IsLoading()) co_return;
    while (!PreLoadSystem::Preloaded()) co_await NextFrame();

    TutorialSystem& tutorial = TutorialSystem::Instance();
    tutorial.Initialize(PlayerDataSystem::Instance().FeatureTip());
    co_await NextFrame();

    Init();
    tutorial.CheckTipReward();
    tutorial.NotifyDailyTip();
    co_await NextFrame();

    // The daily popup is queued first, so that the tip finds it there and waits for it.
    CheckToDo();
    // Runs beside StartUp, which doesn't wait for it: a popup that stays open holds back the tip
    // but not NotifyEnd.
    StartRoutine(StartNextTip());
    co_await NextFrame();

    // Must stay last. It lets Leave record a new leave time, which is right only once Init has
    // dealt with the previous one.
    NotifyEnd();
}

// A plain function with no waits, so all its steps finish within one frame and OnFrame never runs
// between them. StartUp calls it once, after preloading and after the tutorial has received its
// saved state.
void GameSystem::Init() {
    PlayerDataSystem& player = PlayerDataSystem::Instance();
    weapon_group->Init();
    platformGroup->Init();
    IAPSystem::Instance().Initialize();
    stage_manager->Initialize();
    ValueSystem::Instance().InitValue();
    player.DailyLogin();
    player.UpdataCharacterProperty();
    player.CheckHaveState();
    for (CoolDownSystem* timer : Timers()) timer->Init();
    GachaSystem::Init();
    achievementSystem->Init();
    offlineSystem->Initialize();
    AdsSystem::Instance().Initialize();
    MusicSystem::Instance().SetMusicSystem();
}

// Init and Resume reach the timers only through this array. A new timer that is missing here would
// be neither set up at the start nor brought up to date after a pause, and the array size has to
// grow with it. The pointers stay owned by the unique_ptr members.
std::array<CoolDownSystem*, 8> GameSystem::Timers() const {
    return {speedUpSystem.get(),      thunderSkillSystem.get(), thunderDotSystem.get(), profitsUpSystem.get(),
            doubleStrikeSystem.get(), tripleStrikeSystem.get(), adsGachaSystem.get(),   dailyWheelSystem.get()};
}

void GameSystem::OnFrame() {
    // A save that writes no copy, since none can be kept, fails as surely as one that the disk refuses.
    const std::optional<device::SaveFailure> failure = device::Device::Current().Preferences().Failure();
    const SLMaster* store = PlayerDataSystem::Instance().SLMaster.get();
    // The condition groups as (failure || store == nullptr): a failure of the device's preferences
    // wins, and the save's own failure is asked for only when there is none and a store exists.
    // Tell is called every frame, mostly with an empty value when all goes well.
    PopupNoSave::Tell(failure || store == nullptr ? failure : store->Failure());
    if (!World::Current().Events().WasKeyPressed("Escape")) return;
    UIStation& station = UIStation::Instance();
    // EscapeDo gets the key first. Only when it returns false, and the tutorial permits it, does
    // the quit popup join the queue.
    if (!station.EscapeDo() && TutorialSystem::Instance().CanEscape()) station.AddToLine(eUI::Quit, PopupQuit::PopShow);
}

void GameSystem::OnPause(bool isPaused) {
    if (isPaused) {
        Leave();
    } else {
        Resume();
    }
}

void GameSystem::OnQuit() {
    Leave();
}

// Not tied to hasStarted_, so notifications are also cancelled when focus arrives during start-up.
// It is the counterpart of DoPush in Leave.
void GameSystem::OnFocus(bool hasFocus) {
    if (hasFocus) NotificationSystem::CancelPush();
}

void GameSystem::Leave() {
    // Before start-up has settled the last absence, a new leave time would erase it.
    if (!hasStarted_) return;
    PlayerPrefsSystem::SetTotalPlayTime(PlayerPrefsSystem::TotalPlayTime() +
                                        TimeSpan::FromSeconds(World::Current().RealTime()));
    PlayerDataSystem& player = PlayerDataSystem::Instance();
    // The leave time saves, and with it the version; after a quit no later save would take the version along.
    player.SetAppVersion(TWINFORGE_VERSION);
    player.SetLeaveStageTime(Usefull::Now());
    NotificationSystem::DoPush();
}

// Keeps the order of start-up: the absence and the timers are settled first, and DailyLogin runs
// before CheckToDo, which asks whether today's reward has been taken.
void GameSystem::Resume() {
    if (!hasStarted_) return;
    offlineSystem->MathOffline();
    for (CoolDownSystem* timer : Timers()) timer->UpdateCD();
    PlayerDataSystem::Instance().DailyLogin();
    CheckToDo();
}

void GameSystem::CheckToDo() {
    if (!TutorialSystem::Instance().OpenDaily() || PlayerDataSystem::Instance().IsGotTodayReward()) return;
    // The day may have changed while the calendar stood open.
    if (UIStation::IsOpen(eUI::Daily)) UIStation::Canvas<PopupDaily>().Refresh();
    UIStation::Instance().AddToLine(eUI::Daily, PopupDaily::PopupShow);
}

int GameSystem::NowStage() {
    return Usefull::SceneNumber();
}

bool GameSystem::HaveSkillCD() const {
    return thunderSkillSystem->IsCD() || thunderDotSystem->IsCD() || profitsUpSystem->IsCD() ||
           doubleStrikeSystem->IsCD() || tripleStrikeSystem->IsCD();
}

BigValue GameSystem::EquipDPS() const {
    return platformGroup->dps.Floor();
}

BigValue GameSystem::ShowDPS() const {
    return platformGroup->showdps.Floor();
}

BigValue GameSystem::ManualDamage() const {
    return platformGroup->manualdamage;
}

void GameSystem::WeakPointAttacked() {
    // EquipDPS is rounded down, so a dps of 0.9 counts as zero and gives no bonus hit.
    if (EquipDPS().IsZero()) return;
    // The factor is applied before rounding: a dps of 10.8 gives 16.2 and so a hit of 16, where
    // rounding first would give 15. isAuto keeps its default of false, as this hit comes from the
    // player's touch.
    stage_manager->WeaponAttack({.damage = (platformGroup->dps * kWeakPointFactor).Floor(), .isCritical = true});
}

Rect GameSystem::WeaponPlaceBounds() const {
    return SpriteRendererWeaponPlace ? SpriteRendererWeaponPlace->WorldBounds() : Rect{};
}

// Draws x and y independently between the corners of the bounds, so the whole rectangle is covered
// and not just its middle.
Vec2 GameSystem::ClonePos() const {
    const Rect bounds = WeaponPlaceBounds();
    return {Random::Range(bounds.min.x, bounds.max.x), Random::Range(bounds.min.y, bounds.max.y)};
}

// Gives the offset from the weapon place: with the place at (1, 2), the world point (4, 6) becomes
// (3, 4). Scale and rotation of the place are not taken into account.
Vec2 GameSystem::FromPos(Vec2 worldPos) const {
    return worldPos - TransformWeaponPlace->Position();
}

Vec2 GameSystem::RichBoxPos() const {
    return canvasMain->RichBoxPos();
}

Vec2 GameSystem::ShopPos() const {
    return canvasMain->ShopPos();
}

Vec2 GameSystem::HeadPosition() const {
    return canvasMain->HeadPosition();
}

void GameSystem::UpdateDPI(const DpiValue& dpiValue) {
    CameraMain->SetSize(dpiValue.CameraSize);
    // The camera size is set before this test, so it also follows the screen in scenes without a
    // weapon place.
    if (!TransformWeaponPlace || !SpriteRendererWeaponPlace || !SpriteRendererWeaponPlaceBeckground) return;
    // Only the height follows the screen; x keeps the value it had.
    TransformWeaponPlace->SetLocalPosition({TransformWeaponPlace->LocalPosition().x, dpiValue.WeaponPlaceY});
    SpriteRendererWeaponPlace->SetSize(dpiValue.WeaponPlaceSize);
    SpriteRendererWeaponPlaceBeckground->SetSize(dpiValue.WeaponPlaceBackgroundSize);
}

void GameSystem::Register(IInitialObserver& observer) {
    iniObservers.Add(observer);
}

void GameSystem::NotifyEnd() {
    // Set before the round of calls, so an observer that asks HasStarted from OnInitialEnd gets
    // true.
    hasStarted_ = true;
    iniObservers.Notify(&IInitialObserver::OnInitialEnd);
}

void GameSystem::RegisterTip(ITipObserver& observer) {
    tipObservers.Add(observer);
}

void GameSystem::NotifyTip(eUI ui, bool show) {
    tipObservers.Notify(&ITipObserver::ShowTip, ui, show);
}

// Only ever raises the mark. While both timers are counting it sends nothing, so clearing the mark
// takes a separate NotifyTip with false.
void GameSystem::CheckIAPTip() {
    if (!adsGachaSystem->IsCD() || !dailyWheelSystem->IsCD()) NotifyTip(eUI::IAP, true);
}

void GameSystem::SetEventMask(int mask) {
    CameraMain->SetEventMask(mask);
}

// The argument is a set of bits, not a layer number. From a mask of binary 0101, adding 0010 gives
// 0111, and OffEventMask with 0001 would give 0100.
void GameSystem::OnEventMask(int mask) {
    SetEventMask(CameraMain->EventMask() | mask);
}

void GameSystem::OffEventMask(int mask) {
    SetEventMask(CameraMain->EventMask() & ~mask);
}

// Flips each given bit by itself: 0101 switched with 0011 becomes 0110, and the same call again
// restores 0101.
void GameSystem::SwitchEventMask(int mask) {
    SetEventMask(CameraMain->EventMask() ^ mask);
}

void GameSystem::EnablePhysics2DRaycaster(bool enabled) {
    CameraMain->EnableRaycaster(enabled);
}

// Leaving both effect materials first keeps a graphic in at most one of them, and resets the look
// of the one it leaves. MaterialSpriteDefault has no effect, so adding to it stores nothing and
// the graphic simply stays plain.
void GameSystem::SetMaterial(SpriteGraphic& graphic, SpriteMaterial& material) {
    MaterialShinyDefault.Remove(graphic);
    MaterialSpriteFade.Remove(graphic);
    material.Add(graphic);
}

void GameSystem::ShowShiny() {
    // The loop below never ends by itself, so a running one is stopped before its handle in
    // TweenerShiny is replaced.
    CancelShiny();
    const auto shine = [this](float location) { MaterialShinyDefault.SetAmount(location); };
    TweenerShiny = tween::Value(0, 1, 1, shine, this).SetLoops(-1);
}

void GameSystem::CancelShiny() {
    TweenerShiny.Kill();
}

void GameSystem::WeaponDragEnd() {
    CancelShiny();
    weapon_group->CancelShowShiny();
    platformGroup->CancelShowShiny();
}

void GameSystem::FadeIn() {
    MaterialSpriteFade.SetAmount(0);
}

void GameSystem::FadeOut() {
    const auto fade = [this](float amount) { MaterialSpriteFade.SetAmount(amount); };
    TweenerFadeOut = tween::Value(0, 1, 1, fade, this);
}

void GameSystem::ShowStaff() {
    weapon_cloner->Show();
}

void GameSystem::WeaponLv3Reward() {
    canvasMain->ShowTopBottomSideMenu();
    canvasMain->ShowPlayerHead();
    canvasMain->ShowWeapon();
    PlayerDataSystem::Instance().AddPlaceTutorial();
}

void GameSystem::Unforce() {
    weapon_group->SetWeaponsIdle();
    platformGroup->SetPlatformsAttack();
    stage_manager->SetTrueAttack();
    // Replaces the whole mask, so any layers switched on or off during the lesson are overwritten.
    SetEventMask(Usefull::LAYERMASK_Normal);
    weapon_group->NotifyWeaponCloner();
}

void GameSystem::Platform2EquippedWeapon() {
    SetEventMask(Usefull::LAYERMASK_Normal);
    // Puts platform 2 under the group's own node, whatever parent it had before.
    platformGroup->GetPlatform(2).SetParent(&platformGroup->GetNode());
    platformGroup->SetPlatformsAttack();
}

// First of three steps. It blocks touches on the canvas and on the game layers, and
// TeachedBattleBoss must follow to give both back. Removing only LAYERMASK_Game leaves the other
// layers as they were.
void GameSystem::ReadyToBattleBoss() {
    canvasMain->EnableGraphicRaycaster(false);
    OffEventMask(Usefull::LAYERMASK_Game);
}

void GameSystem::TeachingBattleBoss() {
    platformGroup->SetPlatformsTutorialAttack();
    stage_manager->BackgroundSystem->DragonPause(true);
    weapon_group->SetWeaponsIdleAndFixed();
}

// Undoes what the two earlier steps did to the platforms, the dragon, the canvas and the game
// layers.
void GameSystem::TeachedBattleBoss() {
    platformGroup->SetPlatformsAttack();
    stage_manager->BackgroundSystem->DragonPause(false);
    canvasMain->EnableGraphicRaycaster(true);
    OnEventMask(Usefull::LAYERMASK_Game);
}

void GameSystem::SetPlatformAndWeapon() {
    platformGroup->SetPlatforms();
    weapon_group->SetWeapons();
    // Saves last, after both groups have been set, and lets the cloud save take part.
    PlayerDataSystem::Instance().Save(/*SkipCloudSave=*/false);
}

void GameSystem::WaitRichBox() {
    canvasMain->WaitRichBoxIdle();
}

void GameSystem::SetHead(Node& parent) {
    canvasMain->SetHead(parent);
}

}  // namespace game
