/*
 * Runs one slot of the shelf by passing its input to a current state object and supplying what the
 * states work with: equipping, hitting, figures and the motions of the weapon's image. WeaponID
 * decides whether the slot is occupied, while the weapon data stays after the weapon leaves and is
 * null until the first one arrives, so the figures need a weapon to have been set once. For a drag
 * or a flight the image hangs from the platform's parent and has to be given back afterwards.
 * Changes of weapon end by refreshing the group's DPS, because that sum depends on the new state.
 */
#include "game/field/Platform.h"

#include "engine/animation/Animator.h"
#include "engine/input/BoxCollider.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/ui/Image.h"
#include "game/battle/GameSystem.h"
#include "game/battle/cooldown/SpeedUpSystem.h"
#include "game/battle/stage/StageManager.h"
#include "game/data/WeaponScriptableObject.h"
#include "game/field/FieldCommon.h"
#include "game/field/PlatformGroup.h"
#include "game/field/PlatformStates.h"
#include "game/field/WeaponGroup.h"
#include "game/foundation/MusicSystem.h"
#include "game/foundation/PoolSystem.h"
#include "game/foundation/Usefull.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/tutorial/states/TutorialPlatformStates.h"

namespace game {
namespace {

constexpr float kImageRestScale = 0.7f;
constexpr float kImageLiftedScale = 0.85f;
/// In screen pixels.
constexpr float kTapSlack = 20;

auto HeroProperties() {
    return PlayerDataSystem::Instance().CharacterPropertyData();
}

/// The later effects borrow the motions of the first three.
std::string_view AttackMotion(eEffect effect) {
    using enum eEffect;
    // The enumerator's name is also the motion's name, so an effect that reaches the default needs
    // a motion called like itself.
    switch (effect) {
        case KEL_fight12:
        case KEL_fight14:
        case KEL_fight15:
        case KEL_fight16:
        case KEL_fight17:
        case KEL_fight18:
        case KEL_fight19:
        case KEL_fight21: return EnumName(KEL_fight01);
        case KEL_fight13:
        case KEL_fight22:
        case KEL_fight24:
        case KEL_fight26: return EnumName(KEL_fight02);
        case KEL_fight11:
        case KEL_fight20:
        case KEL_fight23:
        case KEL_fight25: return EnumName(KEL_fight03);
        default: return EnumName(effect);
    }
}

}  // namespace

REGISTER_COMPONENT(Platform);

void Platform::Describe(Fields& fields) {
    TransformThis = &GetNode();
    fields.Link("BoxCollider2DThis", BoxCollider2DThis);
    fields.Link("ImageWeapon", ImageWeapon);
    fields.Link("ImageGrid", ImageGrid);
    fields.Require("SpriteGrids", SpriteGrids);
    fields.Link("AnimatorWeapon", AnimatorWeapon);
    fields.Link("ImageAttackDelay", ImageAttackDelay);
    fields.Require("SpriteAttackDelays", SpriteAttackDelays);
    fields.Link("AnimatorLock", AnimatorLock);
    fields.Link("Highlight", highlight_);
}

void Platform::OnCreated() {
    // The value starts as Idle, so this is a real change of state; had it started as Locked,
    // SetState would only call ResetCD.
    SetState(ePlatformStateNow::Locked);
    imageRest_ = ImageWeapon->GetNode().LocalPosition();
    GameSystem::SpeedUpSystem().RegisterCD(*this);
}

void Platform::SetState(ePlatformStateNow state) {
    auto& context = PlatformStateContext;
    if (state == PlatformStateNow) return context.Call(&IPlatformState::ResetCD);
    // Each new state is built before the context is entered, so PlatformStateNow already names it
    // while the old state ends.
    switch (state) {
        case ePlatformStateNow::Idle: return context.SetState(std::make_unique<PlatformStateIdle>(*this));
        case ePlatformStateNow::Attack: return context.SetState(std::make_unique<PlatformStateAttack>(*this));
        case ePlatformStateNow::Drag: return context.SetState(std::make_unique<PlatformStateDrag>(*this));
        case ePlatformStateNow::Check: return context.SetState(std::make_unique<PlatformStateCheck>(*this));
        case ePlatformStateNow::Locked: return context.SetState(std::make_unique<PlatformStateLocked>(*this));
        case ePlatformStateNow::TutorialAttack:
            return context.SetState(std::make_unique<TutorialPlatformAttack>(*this));
        case ePlatformStateNow::TutorialIdle: return context.SetState(std::make_unique<TutorialPlatformIdle>(*this));
        // No state object belongs to this value, so the platform stays in the state it has.
        case ePlatformStateNow::Merge: return;
    }
}

// Keeps a pointer to the data without owning it, so the data must outlive its use here. The weapon
// is in place and the image at rest before the state changes, so the new state starts with both.
void Platform::SetWeapon(std::string id, const WeaponScriptableObject& weaponscriptableobject,
                         ePlatformStateNow state) {
    WeaponID = std::move(id);
    weaponScriptableObject = &weaponscriptableobject;
    ImageWeapon->SetSprite(weaponscriptableobject.SpriteWeaponIcon);
    // As large as on the field, at a hundred canvas units to the world's one.
    ImageWeapon->GetNode().SetSizeDelta(weaponscriptableobject.SpriteWeaponIcon->Bounds().Size() * 100);
    PauseAttck(false);
    SetState(state);
    GameSystem::Instance().PlatformGroup().RefreshDPS();
}

void Platform::MergeUp(ePlatformStateNow state) {
    MusicSystem::Instance().PlaySound(SoundName::Merge, /*isUI=*/false);
    // Copied before SetWeapon, after which NextWeapon names the weapon one step further: if A
    // leads to B and B to C, merging A must equip and record B.
    const std::string next = NextWeapon();
    // The lookup is dereferenced directly, so this is only for a weapon that has a next one, which
    // MergesWith checks.
    SetWeapon(next, *FindWeaponData(next), state);
    Spawn();
    PlayerDataSystem::Instance().SetWeaponHaveData(next);
}

void Platform::SendWeaponTo(Vec2 clonePos, eWeaponStateNow state) const {
    GameSystem::Weapon_Group().CloneWeapon(Postion(), clonePos, WeaponID, /*isPlace=*/false, state);
}

void Platform::UnEquip(bool isMerge) {
    GameSystem& game = GameSystem::Instance();
    // Must come before WeaponID is cleared, since the field weapon is made from that id.
    if (!isMerge) SendWeaponTo(game.ClonePos(), eWeaponStateNow::Idle);
    WeaponID.clear();
    PauseAttck(false);
    SetState(ePlatformStateNow::Idle);
    // Both sides are saved after the change, so the slot is stored as empty and the weapon, if it
    // went back, as lying on the field.
    game.PlatformGroup().SavePlatform();
    game.WeaponGroup().SaveWeapon();
    game.PlatformGroup().RefreshDPS();
}

// Either value empties the delay icon and rests the image, so even a release cuts short a flight
// under way.
void Platform::PauseAttck(bool pause) {
    FillDelayIcon(0);
    RestImage();
    AnimatorWeapon->SetEnabled(!pause);
}

void Platform::RestImage() {
    Node& image = ImageWeapon->GetNode();
    // A killed flight does not reach its own ending, which would have given the image back, so
    // that is done here. An image lifted by a drag has no running flight and stays with the
    // platform's parent.
    if (flight_.IsRunning()) {
        flight_.Kill();
        LiftImage(false);
    }
    // Set in world space, so it is right under either parent.
    image.SetPosition(ImageWeaponPos());
    image.SetLocalRotation(0);
    AnimatorWeapon->Play("Idle", 0);
}

void Platform::WeaponAttack() {
    const eEffect effect = weaponScriptableObject->Effect;
    Hit hit{.effect = effect, .isAuto = true, .isCritical = Random::Value() <= Critical()};
    hit.damage = hit.isCritical ? CriticalDamage() : AttackDamage();
    // A critical hit keeps the default kind even while extra strikes run.
    if (!hit.isCritical && StrikesPerAttack() > 1) hit.kind = eDamage::DoubleStrke;
    GameSystem::Instance().StageManager().WeaponAttack(hit);
    AnimatorWeapon->Play(AttackMotion(effect), 0);
}

BigValue Platform::AttackDamage() const {
    // Damage that cannot be parsed counts as 0.
    const BigValue base = BigValue::Parse(weaponScriptableObject->Damage).value_or(0);
    // The property is a percentage on top of the weapon's own damage: 35 with a property of 100
    // becomes 35 * 2 = 70.
    return (base * (HeroProperties().Damage / 100 + 1)).Floor();
}

float Platform::AttackDelay() const {
    // The property divides the delay, so a higher one means faster attacks: 1.5 with a property of
    // 100 gives 0.75.
    return weaponScriptableObject->Speed / (HeroProperties().Speed / 100 + 1);
}

float Platform::NowAttackDelay() const {
    return isSpeedUp_ ? AttackDelay() * 0.5f : AttackDelay();
}

float Platform::Critical() const {
    // The weapon's chance is already a fraction of one, while the character's is a percentage.
    return weaponScriptableObject->Crits + HeroProperties().Crits / 100;
}

float Platform::CriticalFactor() const {
    // A critical hit does double damage with a property of 0 and triple with 100.
    return HeroProperties().CritsDam / 100 + 2;
}

BigValue Platform::CriticalDamage() const {
    // Rounded down a second time: 15 * 2.5 = 37.5 becomes 37.
    return (AttackDamage() * CriticalFactor()).Floor();
}

BigValue Platform::DPS() const {
    // Averages over critical and plain hits: 100 damage, a chance of 0.25, a factor of 3 and a
    // delay of 0.5 give 100 * 1.5 / 0.5 = 300.
    return AttackDamage() * (Critical() * (CriticalFactor() - 1) + 1) / AttackDelay();
}

const std::string& Platform::NextWeapon() const {
    return weaponScriptableObject->Next;
}

int Platform::WeaponLevel() const {
    return weaponScriptableObject->Level;
}

bool Platform::MergesWith(std::string_view id) const {
    // The first test keeps an empty id from matching an empty platform, and keeps the data from
    // being read before there is any.
    return EquippedWeapon() && EquippedWeapon(id) && HasNextWeapon(*weaponScriptableObject);
}

bool Platform::IsSame(int level) const {
    return weaponScriptableObject && WeaponLevel() == level;
}

Vec2 Platform::ImageWeaponPos() const {
    return GetNode().LocalToWorld(imageRest_);
}

Vec2 Platform::ImageWeaponGroupPos() const {
    // Adding the two offsets holds as long as the platform is neither scaled nor rotated within
    // its parent.
    return GetNode().LocalPosition() + imageRest_;
}

game::ColliderPoint Platform::ColliderPoint() const {
    const WeaponScriptableObject& data = *weaponScriptableObject;
    const Vec2 center = ImageWeapon->GetNode().Position() + Vec2{data.OffsetX, data.OffsetY};
    // Up is positive, hence the minus: a box of 2 by 1 around (0, 0) has LeftUp (-1, 0.5) and
    // RightDown (1, -0.5).
    const Vec2 toRightDown{data.SizeX / 2, -data.SizeY / 2};
    return {.LeftUp = center - toRightDown, .RightDown = center + toRightDown};
}

bool Platform::IsOverlapTrigger(const BoxCollider& box) const {
    return IsOverlapPoint(box.Bounds().Center());
}

bool Platform::IsOverlapTrigger(const Platform& platform) const {
    const game::ColliderPoint box = platform.ColliderPoint();
    return IsOverlapPoint((box.LeftUp + box.RightDown) / 2);
}

bool Platform::IsOverlapPoint(Vec2 pos) const {
    return BoxCollider2DThis->Bounds().Contains(pos);
}

void Platform::SetParent(Node* parent) {
    // Completed and not just stopped, so that the flight's ending returns the image to the
    // platform before the platform itself moves to another parent.
    flight_.Kill(/*complete=*/true);
    GetNode().SetParent(parent);
}

void Platform::Spawn() {
    PopIn(ImageWeapon->GetNode(), kImageRestScale, AnimationCurveScale());
}

void Platform::Place() {
    ImageWeapon->GetNode().SetLocalScale(kImageLiftedScale);
    SettleScale(ImageWeapon->GetNode(), kImageRestScale);
}

void Platform::Move(Vec2 fromAnchorPos) {
    Node& image = ImageWeapon->GetNode();
    PauseAttck(true);
    image.SetLocalScale(kImageRestScale);
    LiftImage(true);
    // The start is given in the space of the platform's parent, so it can only be set after
    // LiftImage has hung the image there.
    image.SetLocalPosition(fromAnchorPos);
    flight_ = tween::LocalMove(image, ImageWeaponGroupPos(), kWeaponFlightSeconds).OnComplete([this] {
        // The image is given back first, then put exactly at rest with its animator released, and
        // last shrunk from the lifted scale.
        LiftImage(false);
        PauseAttck(false);
        Place();
    });
}

void Platform::LiftImage(bool lifted) {
    Node& image = ImageWeapon->GetNode();
    image.SetParent(lifted ? GetNode().Parent() : &GetNode());
    image.SetAsLastSibling();
    ImageWeapon->SetSortingLayer(kWeaponDragLayer);
    ImageWeapon->SetOverrideSorting(lifted);
    SettleScale(image, lifted ? kImageLiftedScale : kImageRestScale);
}

void Platform::ShowWeapon(bool show) {
    ImageWeapon->SetColor(show ? Color::White() : Color::Clear());
    ImageGrid->SetSprite(SpriteGrids[show]);
    ImageWeapon->SetTouchable(show);
    ImageGrid->SetTouchable(show);
}

void Platform::ShowShiny(bool show) {
    GameSystem& game = GameSystem::Instance();
    game.SetMaterial(*ImageWeapon, show ? game.MaterialShinyDefault : game.MaterialSpriteDefault);
    // IsSame also answers for an emptied platform, so the "Twin" ring additionally asks for a
    // weapon to be there.
    isShiny_ = show && EquippedWeapon();
    ShowDropTarget(false);
}

void Platform::ShowDropTarget(bool show) {
    const std::string_view otherwise = isShiny_ ? "Twin" : "Off";
    highlight_->Play(show ? "Target" : otherwise);
}

void Platform::FillDelayIcon(float value) {
    ImageAttackDelay->SetFillAmount(value);
}

// Remembers what is shown, so repeated calls neither restart the particle nor fetch one merely to
// stop it.
void Platform::ShowSpeedUp(bool show) {
    if (show && !isSparkling_) Particle2X().Play();
    if (!show && isSparkling_) Particle2X().Stop();
    isSparkling_ = show;
}

ParticleEffect& Platform::Particle2X() {
    // Fetched from the pool at the first use and kept from then on.
    if (!particle2X) {
        particle2X = PoolSystem::Instance().Get<ParticleEffect>(eBundle::particle, "Particle2Xweapon", &GetNode());
        particle2X->GetNode().SetLocalPosition({});
    }
    return *particle2X;
}

const Curve& Platform::AnimationCurveScale() {
    return WeaponShowScale();
}

void Platform::OnCD(bool isCD, CoolDownType) {
    isSpeedUp_ = isCD;
    ImageAttackDelay->SetSprite(SpriteAttackDelays[isCD]);
    // The speed-up is noted in every state, but the particle is for Attack alone; TutorialAttack
    // does not show it.
    ShowSpeedUp(isCD && PlatformStateNow == ePlatformStateNow::Attack);
}

void Platform::OnPointerClick(PointerEvent& event) {
    // IsDrag is cleared only in OnEndDrag, so a click reported before that, after a long drag, is
    // ignored.
    if (!IsDrag) PlatformStateContext.Call(&IPlatformState::StateOnClick, event);
}

void Platform::OnPointerUp(PointerEvent& event) {
    PlatformStateContext.Call(&IPlatformState::StateOnUp, event);
}

void Platform::OnBeginDrag(PointerEvent& event) {
    PlatformStateContext.Call(&IPlatformState::StateOnBeginDrag, event);
}

void Platform::OnDrag(PointerEvent& event) {
    // Stays set even if the pointer returns to where it was pressed. A distance of exactly 20
    // still counts as a tap, 21 does not.
    if (Distance(event.pressPosition, event.position) > kTapSlack) IsDrag = true;
    PlatformStateContext.Call(&IPlatformState::StateOnDrag, event);
}

void Platform::OnEndDrag(PointerEvent& event) {
    IsDrag = false;
    PlatformStateContext.Call(&IPlatformState::StateOnEndDrag, event);
}

}  // namespace game
