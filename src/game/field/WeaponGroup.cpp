/*
 * Keeps the list of weapons on the field and what depends on it: quadrant counts, level order,
 * saved record and notices. New weapons come from the pool through TakeFromPool and join weapons_,
 * and MoveOutWeapon takes them off the list and recounts. Observers can react inside the call that
 * notifies them, so the list has to be up to date before a notice goes out. Searches for merge
 * partners use the level order or overlap tests sorted by distance.
 */
#include "game/field/WeaponGroup.h"

#include <algorithm>

#include "engine/draw/SpriteRenderer.h"
#include "engine/input/BoxCollider.h"
#include "engine/ui/Image.h"
#include "game/battle/GameSystem.h"
#include "game/data/WeaponScriptableObject.h"
#include "game/field/FieldCommon.h"
#include "game/field/Platform.h"
#include "game/field/Weapon.h"
#include "game/foundation/ParticleRecycler.h"
#include "game/foundation/PoolSystem.h"
#include "game/foundation/Usefull.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {
namespace {

// The result of HighestSortingOrder when the field is empty.
constexpr int kNoSortingOrder = -9999;

Vec2 FieldCenter() {
    return GameSystem::Instance().WeaponPlaceBounds().Center();
}

template <class Predicate>
std::vector<Weapon*> WeaponsWhere(const std::vector<Weapon*>& weapons, Predicate predicate) {
    std::vector<Weapon*> found;
    for (Weapon* weapon : weapons) {
        if (predicate(*weapon)) found.push_back(weapon);
    }
    return found;
}

std::vector<Weapon*> NearestFirst(std::vector<Weapon*> weapons, Vec2 from) {
    std::ranges::stable_sort(weapons, {}, [from](const Weapon* weapon) { return Distance(weapon->Position(), from); });
    return weapons;
}

Weapon* FirstOrNull(const std::vector<Weapon*>& weapons) {
    return weapons.empty() ? nullptr : weapons.front();
}

}  // namespace

REGISTER_COMPONENT(WeaponGroup);

// IniWeapon sends no notices, so both kinds go out once here, after the whole field is restored.
void WeaponGroup::Init() {
    Recover();
    NotifyWeaponCount();
    NotifyWeaponCloner();
}

void WeaponGroup::Recover() {
    const eWeaponStateNow state = TutorialSystem::Instance().HadTip(eFeatureTip::MergeWeapon2)
                                      ? eWeaponStateNow::Idle
                                      : eWeaponStateNow::TutorialIdle;
    const std::vector<PlaceWeaponData> saved = PlayerDataSystem::Instance().GetPlaceWeaponDatas();
    for (const PlaceWeaponData& data : saved) {
        // An entry without an ID, or with one for which no weapon data is found, is skipped.
        if (data.ID.empty() || !FindWeaponData(data.ID)) continue;
        // It may have been saved in mid-drag, or on a screen of another shape.
        const Vec2 position = ClampIntoField(data.Pos);
        IniWeapon(position, data.ID, state);
        // IniWeapon leaves the quadrant counts alone, so they are raised here. Recover does not
        // clear them first and relies on their starting at zero.
        SetWeaponPlacedCount(position, true);
    }
}

Weapon& WeaponGroup::IniWeapon(Vec2 clonePos, std::string id, eWeaponStateNow state) {
    Weapon& weapon = TakeFromPool(std::move(id), state);
    weapon.GetNode().SetPosition(clonePos);
    weapon.RecordPosition = clonePos;
    weapons_.push_back(&weapon);
    SortWeapon();
    return weapon;
}

// The weapon is not yet in weapons_ and has no position from here; the caller has to see to both.
Weapon& WeaponGroup::TakeFromPool(std::string id, eWeaponStateNow state) {
    Weapon& weapon = *PoolSystem::Instance().Get<Weapon>(eBundle::game, "Weapon", &GetNode());
    weapon.SetData(std::move(id), state);
    return weapon;
}

// RecordPosition is written and not the current position, so a weapon on the move is saved at its
// last recorded spot.
std::vector<PlaceWeaponData> WeaponGroup::CurrPlaceWeaponDatas() const {
    std::vector<PlaceWeaponData> datas;
    for (const Weapon* weapon : weapons_) datas.push_back({weapon->ID, weapon->RecordPosition});
    return datas;
}

void WeaponGroup::SaveWeapon() {
    PlayerDataSystem::Instance().SetPlaceWeaponData(CurrPlaceWeaponDatas(), /*doSave=*/true);
}

void WeaponGroup::SetWeapons() {
    PlayerDataSystem::Instance().SetPlaceWeaponData(CurrPlaceWeaponDatas(), /*doSave=*/false);
}

Weapon& WeaponGroup::CloneWeapon() {
    return CloneWeapon(ClonedWeaponID());
}

Weapon& WeaponGroup::CloneWeapon(std::string id) {
    return CloneWeapon(FixedWeaponPlaced(GameSystem::Instance().ClonePos()), std::move(id), /*isPlace=*/false);
}

Weapon& WeaponGroup::CloneWeapon(Vec2 clonePos, std::string id, bool isPlace) {
    return CloneWeapon(clonePos, clonePos, std::move(id), isPlace, eWeaponStateNow::Idle);
}

Weapon& WeaponGroup::CloneWeapon(Vec2 fromPos, Vec2 clonePos, std::string id, bool isPlace, eWeaponStateNow state) {
    Weapon& weapon = TakeFromPool(std::move(id), state);
    if (fromPos != clonePos) {
        weapon.Move(fromPos, clonePos);
    } else if (isPlace) {
        weapon.Place(clonePos);
    } else {
        weapon.Spawn(clonePos);
    }
    // The weapon has to be in the list before the notices, since IsFull goes by the list's size.
    // The cloner's notice comes last because DoFull can change the cloner's state at once, and by
    // then the counts and the order are settled.
    weapons_.push_back(&weapon);
    NotifyWeaponCount();
    SetWeaponPlacedCount(clonePos, true);
    SortWeapon();
    NotifyWeaponCloner();
    return weapon;
}

// Uses the clone point as it is, without mirroring it into the emptiest quadrant.
Weapon& WeaponGroup::CloneWeapon(std::string id, eWeaponStateNow state) {
    return CloneWeapon(GameSystem::Instance().ClonePos(), std::move(id), state);
}

Weapon& WeaponGroup::CloneWeapon(Vec2 clonePos, std::string id, eWeaponStateNow state) {
    Weapon& weapon = CloneWeapon(clonePos, clonePos, std::move(id), /*isPlace=*/false, state);
    PlayParticle(kAppearParticle, clonePos);
    TutorialSystem::Instance().DoneStep("HaveWeapon");
    return weapon;
}

// The count is announced if the weapon really was in the list, but the cloner's notice goes out in
// either case. A notice that there is room is what lets a full cloner start again.
void WeaponGroup::MoveOutWeapon(Weapon& weapon) {
    if (std::erase(weapons_, &weapon) > 0) NotifyWeaponCount();
    SortWeapon();
    // The weapon may have been dragged out of the quadrant it was counted in, so subtracting one
    // by its present position could hit the wrong entry. A full recount avoids that.
    ResetWeaponPlacedCount();
    NotifyWeaponCloner();
}

// The index is 0 for right or 2 for left, plus 0 for upper or 1 for lower. With the centre at (0,
// 0), the point (-1, 2) gives 2 + 0 = 2, left upper. A point right on a centre line counts as left
// or lower.
void WeaponGroup::SetWeaponPlacedCount(Vec2 clonePos, bool add) {
    const Vec2 center = FieldCenter();
    WeaponPlacedCount[(clonePos.x > center.x ? 0 : 2) + (clonePos.y > center.y ? 0 : 1)] += add ? 1 : -1;
}

void WeaponGroup::ResetWeaponPlacedCount() {
    WeaponPlacedCount = {};
    for (const Weapon* weapon : weapons_) SetWeaponPlacedCount(weapon->Position(), true);
}

// Ties go to the lowest index: counts of {1, 0, 0, 2} give 1, right lower.
int WeaponGroup::GetWeaponPlacedLess() const {
    return static_cast<int>(std::ranges::min_element(WeaponPlacedCount) - WeaponPlacedCount.begin());
}

// Each axis is mirrored when the point lies on the wrong side of the centre. With the centre at
// (0, 0), quadrant 1 (right lower) and the point (-1, 2), x becomes 1 and y becomes -2.
Vec2 WeaponGroup::FixedWeaponPlaced(Vec2 clonePos) const {
    const Vec2 center = FieldCenter();
    const int quadrant = GetWeaponPlacedLess();
    const bool isRight = quadrant < 2;
    const bool isUpper = quadrant % 2 == 0;
    if (isRight == (clonePos.x < center.x)) clonePos.x = Reverse(center.x, clonePos.x);
    if (isUpper == (clonePos.y < center.y)) clonePos.y = Reverse(center.y, clonePos.y);
    return clonePos;
}

bool WeaponGroup::IsFull() const {
    return WeaponCountNow() >= PlayerDataSystem::Instance().PlaceCount();
}

void WeaponGroup::RegisterWeaponCount(IWeaponCountObserver& observer) {
    countObs.Add(observer);
}

void WeaponGroup::NotifyWeaponCount() {
    countObs.Notify(&IWeaponCountObserver::RefreshWeaponCount);
}

void WeaponGroup::RegisterWeaponCloner(IWeaponClonerObserver& weaponClonerObserver) {
    WeaponClonerObservers.Add(weaponClonerObserver);
}

void WeaponGroup::NotifyWeaponCloner(bool isFull) {
    WeaponClonerObservers.Notify(&IWeaponClonerObserver::DoFull, isFull);
}

void WeaponGroup::NotifyWeaponCloner() {
    NotifyWeaponCloner(IsFull());
}

void WeaponGroup::SortWeapon() {
    std::ranges::stable_sort(weapons_, std::greater{}, &Weapon::Level);
}

Weapon* WeaponGroup::GetDragStateWeapon() const {
    const auto dragged = std::ranges::find(weapons_, eWeaponStateNow::Drag, &Weapon::WeaponStateNow);
    return dragged == weapons_.end() ? nullptr : *dragged;
}

int WeaponGroup::HighestSortingOrder() const {
    int highest = kNoSortingOrder;
    for (const Weapon* weapon : weapons_) highest = std::max(highest, weapon->SpriteRendererSword->SortingOrder());
    return highest;
}

// Returns the whole list and not just the nearest, so a caller can pass over close weapons that do
// not fit, as CommonCheck::FindTwin does.
std::vector<Weapon*> WeaponGroup::IsTrigger_TheClosest_Weapon(const Weapon& weapon, eWeaponStateNow state) const {
    const auto overlaps = [&](const Weapon& other) {
        return &other != &weapon && other.WeaponStateNow == state &&
               weapon.IsOverlapTrigger(*other.BoxCollider2DCheckRange);
    };
    return NearestFirst(WeaponsWhere(weapons_, overlaps), weapon.Position());
}

std::vector<Weapon*> WeaponGroup::IsTrigger_TheClosest_Weapon(const Platform& platform) const {
    const auto overlaps = [&](const Weapon& weapon) {
        return weapon.WeaponStateNow == eWeaponStateNow::Idle && weapon.IsOverlapTrigger(platform);
    };
    return NearestFirst(WeaponsWhere(weapons_, overlaps), platform.ImageWeapon->GetNode().Position());
}

bool WeaponGroup::IsTriggerAnyWeapon(const Weapon& weapon) const {
    return std::ranges::any_of(weapons_, [&](const Weapon* other) {
        return other != &weapon && weapon.IsOverlapTrigger(*other->BoxCollider2DCheckRange);
    });
}

// Sorting first brings weapons of one level side by side, so neighbours can be compared and the
// first match has the highest level among the matches. While a weapon is dragged, its ID is left
// out, which leaves its possible partners to the player.
std::vector<Weapon*> WeaponGroup::GetSameWeapons() {
    SortWeapon();
    const Weapon* dragged = GetDragStateWeapon();
    const auto pair = std::ranges::adjacent_find(weapons_, [dragged](const Weapon* a, const Weapon* b) {
        return (!dragged || a->ID != dragged->ID) && a->MergesWith(b->ID) &&
               a->WeaponStateNow == eWeaponStateNow::Idle && b->WeaponStateNow == eWeaponStateNow::Idle;
    });
    if (pair == weapons_.end()) return {};
    return {pair[0], pair[1]};
}

// An empty field answers false even when num is 0.
bool WeaponGroup::HaveWeapon(std::string_view weaponID, int num) const {
    return !weapons_.empty() && std::ranges::count(weapons_, weaponID, &Weapon::ID) >= num;
}

Weapon* WeaponGroup::GetWeapon(std::string_view weaponID) const {
    return FirstOrNull(GetWeapons(weaponID));
}

std::vector<Weapon*> WeaponGroup::GetWeapons(std::string_view weaponID) const {
    return WeaponsWhere(weapons_, [weaponID](const Weapon& weapon) { return weapon.ID == weaponID; });
}

Weapon* WeaponGroup::GetMaxLvWeapon() {
    SortWeapon();
    return FirstOrNull(weapons_);
}

// Needs startIndex <= endIndex with both inside the list, as the result is dereferenced. The + 1
// makes the end index count.
Weapon& WeaponGroup::HighestWeapon(int startIndex, int endIndex) const {
    return **std::ranges::max_element(weapons_.begin() + startIndex, weapons_.begin() + endIndex + 1, {},
                                      [](const Weapon* weapon) { return weapon->weaponScriptableObject->SizeY; });
}

void WeaponGroup::ShowSameLevel(const Weapon& weapon) {
    for (Weapon* other : weapons_) {
        if (other != &weapon && other->Level == weapon.Level) other->ShowShiny(true);
    }
}

void WeaponGroup::ShowSameLevel(const Platform& platform) {
    for (Weapon* weapon : weapons_) {
        if (platform.IsSame(weapon->Level)) weapon->ShowShiny(true);
    }
}

void WeaponGroup::CancelShowShiny() {
    for (Weapon* weapon : weapons_) weapon->ShowShiny(false);
}

void WeaponGroup::SetWeaponsIdle() {
    for (Weapon* weapon : weapons_) weapon->SetState(eWeaponStateNow::Idle);
}

void WeaponGroup::SetWeaponsIdleAndFixed() {
    SetWeaponsIdle();
    for (Weapon* weapon : weapons_) weapon->LockLimitPos();
}

void WeaponGroup::EndLesson() {
    for (Weapon* weapon : weapons_) {
        const eWeaponStateNow state = weapon->WeaponStateNow;
        const bool isReserved = state == eWeaponStateNow::TutorialIdle || state == eWeaponStateNow::TutorialDrag;
        const bool isLifted = weapon->GetNode().Layer() != Usefull::Layer_Game;
        // Idle is set again on a lifted weapon because entering Idle is what puts its layers back.
        // A weapon in Drag or Check is left alone, so a normal drag goes on.
        if (isReserved || (isLifted && state == eWeaponStateNow::Idle)) weapon->SetState(eWeaponStateNow::Idle);
    }
}

void WeaponGroup::SortingLayer(std::string_view layerName) {
    for (Weapon* weapon : weapons_) weapon->SortingLayer(layerName);
}

void WeaponGroup::SortOutWeapon() {
    const Rect field = GameSystem::Instance().WeaponPlaceBounds();
    // The weapon that reaches the field's width ends its row, which it may overhang, so the rows are measured first and
    // start where the widest of them is centred on the field.
    float widest = 0;
    // With a field 5 wide and three weapons 2 wide, the cursor runs 2, 4, 6. The 6 ends the row,
    // so widest is 6 and the rows start 3 left of the centre.
    for (float cursor = 0; const Weapon* weapon : weapons_) {
        cursor += weapon->weaponScriptableObject->SizeX;
        widest = std::max(widest, cursor);
        if (cursor >= field.Size().x) cursor = 0;
    }
    const Vec2 corner{field.Center().x - widest / 2, field.max.y + FixStartY};
    Vec2 cursor;
    int rowStart = 0;
    for (int index = 0; index < WeaponCountNow(); ++index) {
        Weapon& weapon = *weapons_[index];
        const WeaponScriptableObject& data = *weapon.weaponScriptableObject;
        const Vec2 center{corner.x + cursor.x + data.SizeX / 2, corner.y - cursor.y - data.SizeY / 2};
        // The collider sits off its node by Offset, so that is subtracted to put the collider's
        // middle on the computed centre.
        weapon.SlideTo(center - weapon.BoxCollider2DCheckRange->Offset());
        cursor.x += data.SizeX;
        // The same test as in the first pass, so rows break at the same weapons. The next row
        // starts below the tallest weapon of this one, whose last index is the current one.
        if (cursor.x >= field.Size().x) {
            cursor = {0, cursor.y + HighestWeapon(rowStart, index).weaponScriptableObject->SizeY};
            rowStart = index + 1;
        }
    }
    ResetWeaponPlacedCount();
}

void WeaponGroup::PlayParticle(std::string_view name, Vec2 position) {
    PoolSystem::Instance().Get<ParticleRecycler>(eBundle::particle, name, &GetNode())->SetWorldPos(position);
}

}  // namespace game
