/*
 * Handles the shelf's platforms as one: it opens them, puts saved weapons back, finds where a
 * carried weapon would land and keeps the figures derived from their damage. A platform's position
 * in the list is its identity, both for unlocking and in the saved data. RefreshDPS derives all
 * the figures together from the platforms' states and three remembered boosts, so it has to run
 * after a change to any of these. The cooldown callbacks update those boosts and refresh by
 * themselves, while a platform that changes its weapon asks for the refresh.
 */
#include "game/field/PlatformGroup.h"

#include <algorithm>
#include <limits>

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/battle/GameSystem.h"
#include "game/battle/cooldown/DoubleStrikeSystem.h"
#include "game/battle/cooldown/SpeedUpSystem.h"
#include "game/battle/cooldown/TripleStrikeSystem.h"
#include "game/battle/stage/StageManager.h"
#include "game/field/FieldCommon.h"
#include "game/field/Platform.h"
#include "game/field/PlatformStates.h"
#include "game/field/Weapon.h"
#include "game/foundation/Usefull.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {
namespace {

/// Of the open platforms that pass the test, the first of those nearest to `point`.
template <class Test>
Platform* NearestOpenPlatform(const std::vector<Platform*>& platforms, Vec2 point, Test test) {
    Platform* nearest = nullptr;
    float nearestDistance = std::numeric_limits<float>::max();
    for (Platform* platform : platforms) {
        const float distance = Distance(platform->Postion(), point);
        if (platform->PlatformStateNow != ePlatformStateNow::Locked && distance < nearestDistance && test(*platform)) {
            nearest = platform;
            nearestDistance = distance;
        }
    }
    return nearest;
}

}  // namespace

REGISTER_COMPONENT(PlatformGroup);

void PlatformGroup::Describe(Fields& fields) {
    fields.Require("Platforms", Platforms);
    fields.Link("AnimatorDPS", AnimatorDPS);
    fields.Link("DPS", DPS);
    fields.Link("IconDPS", IconDPS);
}

void PlatformGroup::OnFirstFrame() {
    RefreshDPS();
    GameSystem::SpeedUpSystem().RegisterCD(*this);
    GameSystem::DoubleStrikeSystem().RegisterCDTime(*this);
    GameSystem::TripleStrikeSystem().RegisterCDTime(*this);
}

void PlatformGroup::Init() {
    // Opening comes first because UnlockPlatForm passes over platforms that hold a weapon; after
    // RecoverState those would keep isPlayUnLock at true.
    TutorialCheck();
    RecoverState();
}

void PlatformGroup::TutorialCheck() {
    const TutorialSystem& tutorial = TutorialSystem::Instance();
    UnlockPlatForm(tutorial.NumOfUnlockPlatform(), /*isplay=*/false,
                   tutorial.IsUnforce() ? ePlatformStateNow::Idle : ePlatformStateNow::TutorialIdle);
}

void PlatformGroup::RecoverState() {
    const ePlatformStateNow state =
        TutorialSystem::Instance().IsUnforce() ? ePlatformStateNow::Attack : ePlatformStateNow::TutorialAttack;
    const std::vector<PlatformStateData> saved = PlayerDataSystem::Instance().GetPlatformStateData();
    // The saved list and the shelf may differ in length: with five entries and four platforms the
    // fifth entry is left out.
    for (std::size_t index = 0; index < std::min(saved.size(), Platforms.size()); ++index) {
        const std::string& id = saved[index].ID;
        if (id.empty()) continue;
        // An id without data leaves its platform empty, in the state TutorialCheck gave it.
        if (const WeaponScriptableObject* data = FindWeaponData(id)) Platforms[index]->SetWeapon(id, *data, state);
    }
}

// Sets the first `count` platforms to the state and locks the rest, but leaves occupied ones alone
// wherever they are. With a count of 3 and five empty platforms, indices 0 to 2 open and 3 and 4
// are locked.
void PlatformGroup::UnlockPlatForm(int count, bool isplay, ePlatformStateNow state) {
    for (int index = 0; index < std::ssize(Platforms); ++index) {
        Platform& platform = *Platforms[index];
        if (platform.EquippedWeapon()) continue;
        // Written before the change of state, so the states can already read it as they end and
        // start.
        if (index < count) platform.isPlayUnLock = isplay;
        platform.SetState(index < count ? state : ePlatformStateNow::Locked);
    }
}

void PlatformGroup::RefreshDPS() {
    BigValue sum;
    for (const Platform* platform : Platforms) {
        const ePlatformStateNow state = platform->PlatformStateNow;
        // A platform that is idle, locked or being dragged adds nothing, even if it holds a
        // weapon.
        if (state == ePlatformStateNow::Attack || state == ePlatformStateNow::TutorialAttack) sum += platform->DPS();
    }
    // Whatever attacks counts for at least 1, so a sum of 0.4 becomes 1, while 0 is kept for a
    // shelf where nothing attacks.
    dps = sum > 0 ? std::max<BigValue>(sum.Floor(), 1) : 0;

    const BigValue base = GameSystem::Instance().StageManager().BaseValue();
    // Grows with the DPS but levels off below half the base: for a base of 100, a DPS of 25 gives
    // 2500 / 200 * 2 = 25 and one of 2500 about 49.5. The test for zero avoids dividing by zero
    // should the base be 0 too.
    MagicNumberX = dps.IsZero() ? 0 : base * dps / (base + 4 * dps) * 2;

    // The boosts multiply, so a DPS of 10 shows as 10 * 2 * 2 * 3 = 120 when all three run.
    // Platform::DPS leaves them out, so they are not counted twice.
    showdps = dps * (isSpeedUp_ ? 2 : 1) * (isDoubleStrike_ ? 2 : 1) * (isTripleStrike_ ? 3 : 1);
    DPS->SetText(Usefull::BigNumberString(showdps) + "/s");
    AnimatorDPS->Play(StrikesPerAttack() > 1 ? "Loop" : "DPSShow", 0);
    // A fifth of the boosted figure, rounded down: 120 gives 24, while 4 or an idle shelf gives
    // the minimum of 1.
    manualdamage = std::max<BigValue>((showdps / 5).Floor(), 1);
}

void PlatformGroup::OnCD(bool isCD, CoolDownType) {
    isSpeedUp_ = isCD;
    RefreshDPS();
}

void PlatformGroup::OnCDTime(double, CoolDownType type) {
    auto& doubleStrike = GameSystem::DoubleStrikeSystem();
    auto& tripleStrike = GameSystem::TripleStrikeSystem();
    // Both strike systems report here, so the type tells whose flag to bring up to date.
    if (type == typeid(doubleStrike)) NoteStrike(isDoubleStrike_, doubleStrike.IsDoubleStrike());
    if (type == typeid(tripleStrike)) NoteStrike(isTripleStrike_, tripleStrike.IsDoubleStrike());
}

void PlatformGroup::NoteStrike(bool& known, bool isRunning) {
    // Without this, each report of the time would set the text again and restart the animation
    // from its beginning.
    if (known == isRunning) return;
    known = isRunning;
    const Color color = isRunning ? Usefull::HexToColor("FFEF4A") : Color::White();
    DPS->SetColor(color);
    IconDPS->SetColor(color);
    RefreshDPS();
}

Platform* PlatformGroup::IsTrigger_TheClosest_Equip(const Weapon& weapon) const {
    return NearestOpenPlatform(Platforms, weapon.Position(), [&](const Platform& other) {
        return other.IsOverlapTrigger(*weapon.BoxCollider2DCheckRange);
    });
}

Platform* PlatformGroup::IsTrigger_TheClosest_Equip(const Platform& platform) const {
    // Measured from the image, which the drag carries about while the platform itself stays in
    // place.
    return NearestOpenPlatform(Platforms, platform.ImageWeapon->GetNode().Position(), [&](const Platform& other) {
        // Its own platform is left out, or an image still close to home would find that one.
        return &other != &platform && other.IsOverlapTrigger(platform);
    });
}

void PlatformGroup::ShowSameLevel(const Weapon& weapon) {
    for (Platform* platform : Platforms) {
        if (platform->IsSame(weapon.Level)) platform->ShowShiny(true);
    }
}

void PlatformGroup::ShowSameLevel(const Platform& platform) {
    for (Platform* other : Platforms) {
        if (other != &platform && other->IsSame(platform.WeaponLevel())) other->ShowShiny(true);
    }
}

void PlatformGroup::CancelShowShiny() {
    for (Platform* platform : Platforms) platform->ShowShiny(false);
}

void PlatformGroup::ShowDropTarget(const Platform* target) {
    // A null target matches no platform and so takes the ring off all of them.
    for (Platform* platform : Platforms) platform->ShowDropTarget(platform == target);
}

std::vector<PlatformStateData> PlatformGroup::CurrPlatformStateDatas() const {
    std::vector<PlatformStateData> datas;
    // Empty platforms get an entry as well, since RecoverState matches entries to platforms by
    // index.
    for (const Platform* platform : Platforms) datas.push_back({platform->WeaponID});
    return datas;
}

void PlatformGroup::SavePlatform() {
    PlayerDataSystem::Instance().SetPlatformStateData(CurrPlatformStateDatas(), /*doSave=*/true);
}

void PlatformGroup::SetPlatforms() {
    PlayerDataSystem::Instance().SetPlatformStateData(CurrPlatformStateDatas(), /*doSave=*/false);
}

bool PlatformGroup::EquippedWeapon(std::string_view weaponID) const {
    // An empty id matches an empty platform.
    return std::ranges::any_of(Platforms, [weaponID](const Platform* one) { return one->EquippedWeapon(weaponID); });
}

bool PlatformGroup::EquippedWeapon(int num) const {
    return GetPlatform(num).EquippedWeapon();
}

Vec2 PlatformGroup::PlatformPos(int num) const {
    return GetPlatform(num).Postion();
}

void PlatformGroup::SetPlatformsAttack() {
    SwitchStates(ePlatformStateNow::TutorialAttack, ePlatformStateNow::Attack);
}

void PlatformGroup::SetPlatformsTutorialAttack() {
    SwitchStates(ePlatformStateNow::Attack, ePlatformStateNow::TutorialAttack);
}

// Touches only platforms that are exactly in `from`, so idle, dragged and locked ones keep their
// state when the tutorial starts or stops.
void PlatformGroup::SwitchStates(ePlatformStateNow from, ePlatformStateNow to) {
    for (Platform* platform : Platforms) {
        if (platform->PlatformStateNow == from) platform->SetState(to);
    }
}

void PlatformGroup::SetPlatformsIdle(int num) {
    // An occupied platform keeps its state, so its attack is not interrupted.
    if (!EquippedWeapon(num)) GetPlatform(num).SetState(ePlatformStateNow::TutorialIdle);
}

}  // namespace game
