#pragma once

#include <string>
#include <string_view>

#include "game/field/IWeaponState.h"
#include "game/foundation/UpdateSystem.h"

namespace game {

class Platform;
class WeaponScriptableObject;

/// One weapon on the field: a sprite with a box that the player drags onto a twin or a platform. Weapons are pooled;
/// `SetData` begins a life and `MoveOutGame` ends it. Every position is a world position.
class Weapon final : public Component,
                     public IUpdateMono,
                     public PressHandler,
                     public ClickHandler,
                     public DragHandler {
public:
    /// The sprite's scale at rest, and while it is carried or landing.
    static constexpr float kRestScale = 0.8f;
    static constexpr float kLiftedScale = 0.85f;

    void SetData(std::string id, eWeaponStateNow state);
    /// `TutorialMerge` needs a partner and is ignored here.
    void SetState(eWeaponStateNow state);
    /// Only for `Merge` and `TutorialMerge`.
    void SetState(eWeaponStateNow state, Weapon& weaponOther);
    void MoveOutGame();

    /// The three ways onto the field: popping in, flying in and being put down.
    void Spawn(Vec2 clonePos);
    void Move(Vec2 fromPos, Vec2 clonePos);
    void Place(Vec2 clonePos);
    /// Is at `position` at once, while its picture glides after it.
    void SlideTo(Vec2 position);
    /// Travels until it arrives or changes its state.
    void FlyTo(Vec2 position, float seconds);

    void MathMouseSpacing(const PointerEvent& event);
    void DragMove(const PointerEvent& event);
    /// Clamps its position, not its box, into the field.
    void LockLimitPos();

    Vec2 Position() const { return GetNode().Position(); }
    /// Whether it has a next weapon and `id` is its own.
    bool MergesWith(std::string_view id) const;
    /// Touching edges count.
    bool IsOverlapTrigger(const BoxCollider& box) const;
    bool IsOverlapTrigger(const Platform& platform) const;
    bool IsOverlapPoint(Vec2 pos) const;

    void ScaleSprite(float scale);
    void SortingLayer(std::string_view layerName);
    void LayerMask(int layer);
    /// Marks it as a twin of the weapon being dragged.
    void ShowShiny(bool show);
    /// Shows it held above the felt, or lying on it.
    void ShowLifted(bool lifted);
    /// Brings it in front of every other weapon.
    void CheckSortingOrder();
    void CheckDragWeapon();

    void UpdateDo() override;
    bool IsEnable() const override { return IsEnabled(); }
    bool IsActive() const override { return GetNode().IsActive(); }

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    void Describe(Fields& fields) override;

    std::string ID;
    const WeaponScriptableObject* weaponScriptableObject = nullptr;
    eWeaponStateNow WeaponStateNow = eWeaponStateNow::Idle;
    Node* TransformThis = nullptr;
    SpriteRenderer* SpriteRendererSword = nullptr;
    Curve AnimationCurveScale;
    BoxCollider* BoxCollider2DCheckRange = nullptr;
    /// Where the pointer holds it, from its position.
    Vec2 MouseSpacing;
    int Level = 0;
    /// The position that is saved: where it lies, or where it is about to land.
    Vec2 RecordPosition;

private:
    void OnCreated() override;
    void Enter(std::unique_ptr<IWeaponState> state);
    void ResetLook();

    game::WeaponStateContext WeaponStateContext;
    /// Holds the sprite and its shadow, and may lag behind the weapon's position.
    Node* body_ = nullptr;
    Animator* animator_ = nullptr;
    Tween flight_;
    Tween slide_;
    Tween lean_;
};

}  // namespace game
