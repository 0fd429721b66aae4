/*
 * Fills one cell of the weapon grid from an index and refills the same cell whenever the page
 * turns. `SetData` stores the weapon's ID and data, and the tap handlers work from these later.
 * The new mark is borrowed from a shared pool for as long as the weapon counts as new, so every
 * way of dropping it goes through `RecoverMark`.
 */
#include "game/hud/album/WeaponItem.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/WeaponScriptableObject.h"
#include "game/foundation/PoolSystem.h"
#include "game/foundation/ResourceStation.h"
#include "game/foundation/UIStation.h"
#include "game/popups/PopupKit.h"
#include "game/popups/PopupShare.h"
#include "game/progress/PlayerDataSystem.h"

namespace game {

REGISTER_COMPONENT(WeaponItem);

void WeaponItem::Describe(Fields& fields) {
    fields.Link("photo", photo);
    fields.Link("number", number);
}

void WeaponItem::OnFirstFrame() {
    photo->GetNode().Get<Button>()->onClick.Add([this] { OpenShare(); });
    number->SetFont(PopupKit::PlainFont());
}

void WeaponItem::SetData(int num) {
    GetNode().SetActive(num != kEmpty);
    if (num == kEmpty) return weaponID.clear();

    PlayerDataSystem& player = PlayerDataSystem::Instance();
    // IDs count from 1: index 0 gives "Weapon1_1" and index 7 gives "Weapon1_8".
    weaponID = Format("Weapon1_{0}", num + 1);
    weaponScriptableObject = ResourceStation::LoadAsset<WeaponScriptableObject>(eBundle::weapon, weaponID);
    photo->SetSprite(weaponScriptableObject->SpriteWeaponIcon);
    photo->SetColor(player.IsWeaoonHave(weaponID) ? Color::White() : Color::Black());
    number->SetText(ToText(num + 1));
    GetNode().SetName(number->Text());
    SetMark(player.IsNewWeapon(weaponID));
}

void WeaponItem::SetMark(bool isNew) {
    // Acts only on a change, so a refill that stays new keeps its mark instead of borrowing a
    // second one.
    if (isNew && !newMark) {
        newMark = &PoolSystem::Instance().GetSceneObject(eBundle::element, "WeaponNewMark", &GetNode());
        newMark->SetLocalPosition({});
        newMark->SetLocalRotation(GetNode().LocalRotation());
        newMark->SetLocalScale(1);
        newMark->Get<Button>()->onClick.Add([this] { GetGem(); });
    } else if (!isNew && newMark) {
        RecoverMark();
    }
}

void WeaponItem::RecoverMark() {
    // The node goes on to other users of the pool, and a handler left on it would still call this
    // cell.
    newMark->Get<Button>()->onClick.Clear();
    PoolSystem::Instance().Recover(std::exchange(newMark, nullptr));
}

void WeaponItem::GetGem() {
    // The mark goes before the gems are paid, so that it can't be tapped for a second payment.
    RecoverMark();
    PlayerDataSystem::Instance().SetWeaponOld(weaponID);
    PopupKit::GrantGems(UNCLOCK_REWARD_GEM);
    PopupKit::PlaySound(SoundName::GetGem);
    PopupKit::BurstGems(GetNode().Position());
    PopupKit::FloatAmount(BigValue(UNCLOCK_REWARD_GEM), GetNode().Position(), GetNode());
}

void WeaponItem::OpenShare() {
    if (!PlayerDataSystem::Instance().IsWeaoonHave(weaponID)) return;
    UIStation::Canvas<PopupShare>().Show(weaponID, *weaponScriptableObject);
}

}  // namespace game
