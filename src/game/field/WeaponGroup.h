#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "game/field/IWeaponState.h"
#include "game/field/WeaponObservers.h"
#include "game/foundation/ObserverList.h"

namespace game {

class Platform;
struct PlaceWeaponData;

/// Owns the weapons on the field: it makes them, keeps them sorted by level, spreads new ones over the four quadrants,
/// saves them and announces their number. It stays at the world's origin, so local and world positions agree.
class WeaponGroup final : public Component, public IWeaponCountSubject, public IWeaponClonerSubject {
public:
    /// How far above the field's top the sorted rows start.
    static constexpr float FixStartY = 0.25f;

    void Init();
    /// Restores the saved weapons, each inside the field.
    void Recover();
    /// Adds a weapon without animation or notice.
    Weapon& IniWeapon(Vec2 clonePos, std::string id, eWeaponStateNow state);
    std::vector<PlaceWeaponData> CurrPlaceWeaponDatas() const;
    void SaveWeapon();
    /// Writes the field into the record and leaves the saving to the caller.
    void SetWeapons();

    /// The cloner's weapon, or the one named, in the emptiest quadrant.
    Weapon& CloneWeapon();
    Weapon& CloneWeapon(std::string id);
    Weapon& CloneWeapon(Vec2 clonePos, std::string id, bool isPlace);
    /// Flies in when the two points differ; otherwise it is put down (`isPlace`) or pops in.
    Weapon& CloneWeapon(Vec2 fromPos, Vec2 clonePos, std::string id, bool isPlace, eWeaponStateNow state);
    /// The tutorial's makers: with a sparkle, and the report "HaveWeapon".
    Weapon& CloneWeapon(std::string id, eWeaponStateNow state);
    Weapon& CloneWeapon(Vec2 clonePos, std::string id, eWeaponStateNow state);
    void MoveOutWeapon(Weapon& weapon);

    void SetWeaponPlacedCount(Vec2 clonePos, bool add);
    void ResetWeaponPlacedCount();
    int GetWeaponPlacedLess() const;
    /// The mirror image of `b` about `a`.
    static float Reverse(float a, float b) { return a - (b - a); }
    /// Mirrors a point into the emptiest quadrant.
    Vec2 FixedWeaponPlaced(Vec2 clonePos) const;

    int WeaponCountNow() const { return static_cast<int>(weapons_.size()); }
    /// Only the cloner and the shop ask, so the field can hold more weapons than it has places.
    bool IsFull() const;
    void RegisterWeaponCount(IWeaponCountObserver& observer) override;
    void NotifyWeaponCount() override;
    void RegisterWeaponCloner(IWeaponClonerObserver& weaponClonerObserver) override;
    void NotifyWeaponCloner(bool isFull) override;
    void NotifyWeaponCloner();

    /// Highest level first; equals in the order of their arrival.
    const std::vector<Weapon*>& Weapons() const { return weapons_; }
    void SortWeapon();
    Weapon* GetDragStateWeapon() const;
    int HighestSortingOrder() const;
    /// The overlapping weapons in that state (for a platform's weapon: `Idle`), nearest first.
    std::vector<Weapon*> IsTrigger_TheClosest_Weapon(const Weapon& weapon, eWeaponStateNow state) const;
    std::vector<Weapon*> IsTrigger_TheClosest_Weapon(const Platform& platform) const;
    bool IsTriggerAnyWeapon(const Weapon& weapon) const;
    /// Two idle twins that may be merged automatically, or nothing.
    std::vector<Weapon*> GetSameWeapons();
    bool HaveWeapon(std::string_view weaponID, int num) const;
    Weapon* GetWeapon(std::string_view weaponID) const;
    std::vector<Weapon*> GetWeapons(std::string_view weaponID) const;
    Weapon* GetMaxLvWeapon();
    /// The first of the tallest weapons between the two indices, both included.
    Weapon& HighestWeapon(int startIndex, int endIndex) const;

    void ShowSameLevel(const Weapon& weapon);
    void ShowSameLevel(const Platform& platform);
    void CancelShowShiny();
    void SetWeaponsIdle();
    void SetWeaponsIdleAndFixed();
    /// Hands the weapons that a lesson had lifted or reserved back to normal play.
    void EndLesson();
    void SortingLayer(std::string_view layerName);
    /// Lays the weapons out in rows, the best first, the widest row in the middle of the field.
    void SortOutWeapon();
    /// Plays a pooled particle effect at a world position.
    void PlayParticle(std::string_view name, Vec2 position);

    /// Right upper, right lower, left upper, left lower.
    std::array<int, 4> WeaponPlacedCount{};

private:
    Weapon& TakeFromPool(std::string id, eWeaponStateNow state);

    std::vector<Weapon*> weapons_;
    ObserverList<IWeaponCountObserver> countObs;
    ObserverList<IWeaponClonerObserver> WeaponClonerObservers;
};

}  // namespace game
