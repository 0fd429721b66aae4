/*
 * Runs one pooled weapon on the field, from the data and look it gets in SetData to its return to
 * the pool in MoveOutGame. Pointer events and updates go to the current state, which decides what
 * they mean, while the methods here do the moving, scaling and overlap tests. The node is where
 * the weapon really is, and the body below it may glide or lean for show. RecordPosition is kept
 * in step with each move, so that a save never depends on an unfinished animation.
 */
#include "game/field/Weapon.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/input/BoxCollider.h"
#include "game/battle/GameSystem.h"
#include "game/data/WeaponScriptableObject.h"
#include "game/field/FieldCommon.h"
#include "game/field/Platform.h"
#include "game/field/WeaponGroup.h"
#include "game/field/WeaponStates.h"
#include "game/foundation/PoolSystem.h"
#include "game/foundation/Usefull.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/tutorial/states/TutorialWeaponStates.h"

namespace game {
namespace {

constexpr float kTakeOffScale = 0.7f;
constexpr float kSlideSeconds = 0.2f;
/// A carried weapon leans against its motion: degrees for each pixel moved, and the most it does.
constexpr float kLeanPerPixel = 0.7f;
constexpr float kMaxLean = 24;

// World y grows upwards, so LeftUp holds the smallest x and the largest y. Boxes spanning x 0 to 2
// and 2 to 4 touch if their heights meet, because equal edges pass.
bool BoxesTouch(const ColliderPoint& a, const ColliderPoint& b) {
    return a.RightDown.x >= b.LeftUp.x && a.RightDown.y <= b.LeftUp.y && a.LeftUp.x <= b.RightDown.x &&
           a.LeftUp.y >= b.RightDown.y;
}

}  // namespace

REGISTER_COMPONENT(Weapon);

void Weapon::Describe(Fields& fields) {
    TransformThis = &GetNode();
    fields.Link("SpriteRendererSword", SpriteRendererSword);
    fields.Link("BoxCollider2DCheckRange", BoxCollider2DCheckRange);
    fields.Link("Body", body_);
    fields.Link("Animator", animator_);
}

void Weapon::OnCreated() {
    AnimationCurveScale = WeaponShowScale();
}

// The ID must be one that FindWeaponData knows, since its result is used without a test. Sprite,
// level and box all come from that data, so a reused weapon keeps none of its former values.
void Weapon::SetData(std::string id, eWeaponStateNow state) {
    ID = std::move(id);
    SetState(state);
    // Only now: the last life's state has just ended, and may have changed the layers once more.
    ResetLook();
    UpdateSystem::Instance().AddToList(*this);
    weaponScriptableObject = FindWeaponData(ID);
    PlayerDataSystem::Instance().SetWeaponHaveData(ID);
    SpriteRendererSword->SetSprite(weaponScriptableObject->SpriteWeaponIcon);
    CheckSortingOrder();
    Level = weaponScriptableObject->Level;
    BoxCollider2DCheckRange->SetOffset({weaponScriptableObject->OffsetX, weaponScriptableObject->OffsetY});
    BoxCollider2DCheckRange->SetSize({weaponScriptableObject->SizeX, weaponScriptableObject->SizeY});
    // Comes after Level is set, which it compares. It also switches off a shine left from the last
    // life when no weapon of this level is being dragged.
    CheckDragWeapon();
}

void Weapon::ResetLook() {
    Node& sprite = SpriteRendererSword->GetNode();
    // A tween still running from the last life would go on moving the reused weapon after the
    // resets below.
    for (const Node* node : {TransformThis, body_, &sprite}) tween::Kill(*node);
    body_->SetLocalPosition({});
    body_->SetLocalRotation(0);
    sprite.SetLocalScale(kRestScale);
    SortingLayer(Usefull::SORTLAYER_Weapon);
    LayerMask(Usefull::Layer_Game);
}

void Weapon::SetState(eWeaponStateNow state) {
    switch (state) {
        case eWeaponStateNow::Idle: return Enter(std::make_unique<WeaponStateIdle>(*this));
        case eWeaponStateNow::Drag: return Enter(std::make_unique<WeaponStateDrag>(*this));
        case eWeaponStateNow::Check: return Enter(std::make_unique<WeaponStateCheck>(*this));
        case eWeaponStateNow::Merge: return Enter(std::make_unique<WeaponStateMerge>(*this));
        case eWeaponStateNow::AutoMerge: return Enter(std::make_unique<WeaponStateAutoMerge>(*this));
        case eWeaponStateNow::TutorialIdle: return Enter(std::make_unique<TutorialIdle>(*this));
        case eWeaponStateNow::TutorialDrag: return Enter(std::make_unique<TutorialDrag>(*this));
        case eWeaponStateNow::TutorialCheck: return Enter(std::make_unique<TutorialCheck>(*this));
        case eWeaponStateNow::TutorialMerge: return;
    }
}

// Any other state is ignored, so the weapon stays as it is.
void Weapon::SetState(eWeaponStateNow state, Weapon& weaponOther) {
    if (state == eWeaponStateNow::Merge) Enter(std::make_unique<WeaponStateMerge>(*this, &weaponOther));
    if (state == eWeaponStateNow::TutorialMerge) Enter(std::make_unique<TutorialMerge>(*this, weaponOther));
}

void Weapon::Enter(std::unique_ptr<IWeaponState> state) {
    // A flight belongs to the state that it began in. A weapon that is caught stays in the hand; any other comes down
    // where the save has it.
    if (flight_.IsRunning()) {
        // Killed without completing, so the landing in Move does not run. SlideTo then finds no
        // running flight to finish.
        flight_.Kill();
        if (WeaponStateNow == eWeaponStateNow::Idle || WeaponStateNow == eWeaponStateNow::TutorialIdle) {
            SlideTo(RecordPosition);
        }
    }
    WeaponStateContext.SetState(std::move(state));
}

// The weapon leaves the group and the update list before the pool gets its node, so neither still
// holds it when it is handed out again.
void Weapon::MoveOutGame() {
    flight_.Kill();
    GameSystem::Weapon_Group().MoveOutWeapon(*this);
    UpdateSystem::Instance().RemoveFormList(*this);
    PoolSystem::Instance().Recover(&GetNode());
}

void Weapon::Spawn(Vec2 clonePos) {
    RecordPosition = clonePos;
    TransformThis->SetPosition(clonePos);
    PopIn(SpriteRendererSword->GetNode(), kRestScale, AnimationCurveScale);
}

void Weapon::Move(Vec2 fromPos, Vec2 clonePos) {
    RecordPosition = clonePos;
    TransformThis->SetPosition(fromPos);
    FlyTo(clonePos, kWeaponFlightSeconds);
    flight_.OnComplete([this, clonePos] { Place(clonePos); });
    SortingLayer(kWeaponDragLayer);
    SpriteRendererSword->GetNode().SetLocalScale(kTakeOffScale);
    ScaleSprite(kLiftedScale);
}

void Weapon::Place(Vec2 clonePos) {
    RecordPosition = clonePos;
    TransformThis->SetPosition(clonePos);
    SortingLayer(Usefull::SORTLAYER_Weapon);
    SpriteRendererSword->GetNode().SetLocalScale(kLiftedScale);
    ScaleSprite(kRestScale);
    // A weapon that is marked as a twin keeps that animation instead of playing the landing.
    if (animator_->StateName() != "Twin") ShowLifted(false);
}

// The node jumps and the body is put back where it was seen, then glides to the node. Going from x
// 2 to x 5 under an unscaled node, the body starts at local x -3 and ends at 0.
void Weapon::SlideTo(Vec2 position) {
    // Completing the flight runs its landing first. That sets RecordPosition to the old goal, so
    // the new position has to be written afterwards.
    if (flight_.IsRunning() && WeaponStateNow != eWeaponStateNow::AutoMerge) flight_.Kill(/*complete=*/true);
    const Vec2 shownAt = body_->Position();
    TransformThis->SetPosition(position);
    RecordPosition = position;
    body_->SetPosition(shownAt);
    slide_.Kill();
    slide_ = tween::LocalMove(*body_, {}, kSlideSeconds).SetEase(Ease::OutCubic);
}

void Weapon::FlyTo(Vec2 position, float seconds) {
    flight_.Kill();
    flight_ = tween::Move(*TransformThis, position, seconds);
}

// Keeps the grip point, so the weapon does not jump to the pointer. Held at x 10 while lying at x
// 8, the spacing is 2, and a pointer at 15 puts the weapon at 13.
void Weapon::MathMouseSpacing(const PointerEvent& event) {
    MouseSpacing = event.WorldPosition() - Position();
}

// A step of 20 pixels leans the body 14 degrees; one of 40 would give 28 and is held to 24.
// MathMouseSpacing must have run for this grip.
void Weapon::DragMove(const PointerEvent& event) {
    RecordPosition = event.WorldPosition() - MouseSpacing;
    TransformThis->SetPosition(RecordPosition);

    lean_.Kill();
    const float lean = std::clamp(event.delta.x * kLeanPerPixel, -kMaxLean, kMaxLean);
    lean_ = tween::Rotate(*body_, lean, 0.1f).OnComplete([this] {
        // Stored in lean_ as well, so the next drag event can stop the swing back.
        lean_ = tween::Rotate(*body_, 0, 0.3f).SetEase(Ease::OutBack);
    });
}

void Weapon::LockLimitPos() {
    SlideTo(ClampIntoField(Position()));
}

// Compares IDs only, so it is also true for the weapon's own ID. A weapon with no next level
// merges with nothing.
bool Weapon::MergesWith(std::string_view id) const {
    return ID == id && HasNextWeapon(*weaponScriptableObject);
}

bool Weapon::IsOverlapTrigger(const BoxCollider& box) const {
    return BoxesTouch(Usefull::MathColliderPoint(*BoxCollider2DCheckRange), Usefull::MathColliderPoint(box));
}

bool Weapon::IsOverlapTrigger(const Platform& platform) const {
    return BoxesTouch(Usefull::MathColliderPoint(*BoxCollider2DCheckRange), platform.ColliderPoint());
}

bool Weapon::IsOverlapPoint(Vec2 pos) const {
    return BoxCollider2DCheckRange->OverlapPoint(pos);
}

void Weapon::ScaleSprite(float scale) {
    SettleScale(SpriteRendererSword->GetNode(), scale);
}

void Weapon::SortingLayer(std::string_view layerName) {
    SpriteRendererSword->SetSortingLayer(layerName);
}

void Weapon::LayerMask(int layer) {
    GetNode().SetLayer(layer);
    BoxCollider2DCheckRange->GetNode().SetLayer(layer);
}

void Weapon::ShowShiny(bool show) {
    GameSystem& game = GameSystem::Instance();
    game.SetMaterial(*SpriteRendererSword, show ? game.MaterialShinyDefault : game.MaterialSpriteDefault);
    if (show) {
        animator_->Play("Twin");
    } else if (animator_->StateName() == "Twin") {
        animator_->Play("Rest");
    }
}

void Weapon::ShowLifted(bool lifted) {
    animator_->Play(lifted ? "Lift" : "Land", 0);
}

void Weapon::CheckSortingOrder() {
    const int highest = GameSystem::Weapon_Group().HighestSortingOrder();
    // With a highest order of 7, a weapon at 5 goes to 8, and one already at 9 stays there.
    if (highest >= SpriteRendererSword->SortingOrder()) SpriteRendererSword->SetSortingOrder(highest + 1);
}

void Weapon::CheckDragWeapon() {
    const Weapon* dragged = GameSystem::Weapon_Group().GetDragStateWeapon();
    ShowShiny(dragged && dragged->Level == Level);
}

void Weapon::UpdateDo() {
    WeaponStateContext.StateUpdate();
}

// This and the handlers below pass the event on unchanged, so the same gesture can act differently
// in play and in the tutorial.
void Weapon::OnPointerDown(PointerEvent& event) {
    WeaponStateContext.Call(&IWeaponState::StateOnDown, event);
}

void Weapon::OnPointerClick(PointerEvent& event) {
    WeaponStateContext.Call(&IWeaponState::StateOnClick, event);
}

void Weapon::OnPointerUp(PointerEvent& event) {
    WeaponStateContext.Call(&IWeaponState::StateOnUp, event);
}

void Weapon::OnBeginDrag(PointerEvent& event) {
    WeaponStateContext.Call(&IWeaponState::StateOnBeginDrag, event);
}

void Weapon::OnDrag(PointerEvent& event) {
    WeaponStateContext.Call(&IWeaponState::StateOnDrag, event);
}

void Weapon::OnEndDrag(PointerEvent& event) {
    WeaponStateContext.Call(&IWeaponState::StateOnEndDrag, event);
}

}  // namespace game
