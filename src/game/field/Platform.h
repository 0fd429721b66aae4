#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/battle/cooldown/CoolDownObserver.h"
#include "game/field/IPlatformState.h"
#include "game/field/IWeaponState.h"

namespace game {

struct ColliderPoint;
class WeaponScriptableObject;

/// One slot on the shelf. The weapon on it attacks on its own timer; a tap sends it back to the field, and a drag
/// carries it to another platform or to a twin. Platforms start locked.
class Platform final : public Component,
                       public PressHandler,
                       public ClickHandler,
                       public DragHandler,
                       public ICoolDownObserver {
public:
    /// Asking for the current state only restarts its countdown.
    void SetState(ePlatformStateNow state);
    void SetWeapon(std::string id, const WeaponScriptableObject& weaponscriptableobject, ePlatformStateNow state);
    /// Replaces its weapon by the next one, which pops in. The caller removes the twin.
    void MergeUp(ePlatformStateNow state);
    /// Makes a field weapon like its own, which flies to `clonePos`. The caller takes its own away.
    void SendWeaponTo(Vec2 clonePos, eWeaponStateNow state) const;
    /// Empties the platform and saves. The weapon flies back to the field unless it was used up (`isMerge`).
    void UnEquip(bool isMerge);
    /// Puts the image at rest and freezes or releases its animator. The attack routine is not affected.
    void PauseAttck(bool pause);
    /// One hit.
    void WeaponAttack();

    /// The values of the weapon last set, with the character's properties.
    BigValue AttackDamage() const;
    float AttackDelay() const;
    float NowAttackDelay() const;
    float Critical() const;
    float CriticalFactor() const;
    BigValue CriticalDamage() const;
    /// Without the speed-up and the extra strikes.
    BigValue DPS() const;
    const std::string& NextWeapon() const;
    int WeaponLevel() const;

    bool EquippedWeapon(std::string_view id) const { return WeaponID == id; }
    bool EquippedWeapon() const { return !WeaponID.empty(); }
    /// Whether it holds a weapon `id` that has a next one.
    bool MergesWith(std::string_view id) const;
    /// An empty platform answers for its last weapon.
    bool IsSame(int level) const;
    bool IsSpeedUp() const { return isSpeedUp_; }

    Vec2 Postion() const { return GetNode().Position(); }
    /// Where the image rests, in the world and in the space of the platform's parent.
    Vec2 ImageWeaponPos() const;
    Vec2 ImageWeaponGroupPos() const;
    /// The check box of the image, wherever that is.
    game::ColliderPoint ColliderPoint() const;
    /// Whether the centre of the other box lies in the drop box.
    bool IsOverlapTrigger(const BoxCollider& box) const;
    bool IsOverlapTrigger(const Platform& platform) const;
    bool IsOverlapPoint(Vec2 pos) const;
    void SetParent(Node* parent);

    /// The three ways in which the image arrives: popping in, being put down and flying over from another platform.
    void Spawn();
    void Place();
    void Move(Vec2 fromAnchorPos);
    /// Takes the image off the platform to be carried over everything, or gives it back, leaving it where it is.
    void LiftImage(bool lifted);
    void ShowWeapon(bool show);
    void ShowShiny(bool show);
    /// Rings the platform as the place where the carried weapon would land.
    void ShowDropTarget(bool show);
    void FillDelayIcon(float value);
    /// Plays the speed-up particle, or stops it.
    void ShowSpeedUp(bool show);
    ParticleEffect& Particle2X();
    static const Curve& AnimationCurveScale();

    void OnCD(bool isCD, CoolDownType type) override;

    void OnPointerClick(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;

    void Describe(Fields& fields) override;

    ePlatformStateNow PlatformStateNow = ePlatformStateNow::Idle;
    Node* TransformThis = nullptr;
    BoxCollider* BoxCollider2DThis = nullptr;
    Image* ImageWeapon = nullptr;
    Image* ImageGrid = nullptr;
    /// Empty, equipped.
    std::array<const Sprite*, 2> SpriteGrids{};
    Animator* AnimatorWeapon = nullptr;
    Image* ImageAttackDelay = nullptr;
    /// Normal, sped up.
    std::array<const Sprite*, 2> SpriteAttackDelays{};
    Animator* AnimatorLock = nullptr;
    /// Whether the lock is seen to open, or simply gone.
    bool isPlayUnLock = true;
    /// Empty while the platform is.
    std::string WeaponID;
    /// Stays when the weapon leaves.
    const WeaponScriptableObject* weaponScriptableObject = nullptr;
    /// The pointer has gone too far for its release to be a tap.
    bool IsDrag = false;

private:
    void OnCreated() override;
    void RestImage();

    game::PlatformStateContext PlatformStateContext;
    ParticleEffect* particle2X = nullptr;
    Animator* highlight_ = nullptr;
    Vec2 imageRest_;
    Tween flight_;
    bool isSpeedUp_ = false;
    bool isShiny_ = false;
    bool isSparkling_ = false;
};

}  // namespace game
