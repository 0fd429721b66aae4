/*
 * Binds one recycled shop row to a weapon and sells that weapon. `onUpdateItem` derives the weapon
 * ID from the list index, refills the whole row and picks the coin or gem strategy, which writes
 * the price back through `MarkPrice`. The chosen currency stays in `isCostGem`, which later
 * filters balance changes and selects who takes the payment in `Buy`.
 */
#include "game/popups/ShopElement.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/battle/GameSystem.h"
#include "game/data/ShopTable.h"
#include "game/data/WeaponScriptableObject.h"
#include "game/data/WeaponTable.h"
#include "game/field/WeaponGroup.h"
#include "game/foundation/ParticleRecycler.h"
#include "game/foundation/PoolSystem.h"
#include "game/foundation/ResourceStation.h"
#include "game/foundation/UIStation.h"
#include "game/popups/PopupKit.h"
#include "game/popups/PopupNoSpace.h"
#include "game/progress/PlayerDataSystem.h"

namespace game {

REGISTER_COMPONENT(ShopElement);

void ShopElement::Describe(Fields& fields) {
    fields.Link("item", item);
    fields.Link("buy", buy);
    fields.Link("icon", icon);
    fields.Link("price", price);
    fields.Link("lock", lock);
    fields.Link("Name", name_);
    fields.Link("Level", level_);
    fields.Link("Damage", damage_);
    fields.Link("LockHint", lockHint_);
}

void ShopElement::OnCreated() {
    // Keyed by `isCostGem`: false pays with coins, true with gems. Both must exist before the
    // first `onUpdateItem`, which uses one of them at once.
    pricings[false] = std::make_unique<CoinPricing>(*this);
    pricings[true] = std::make_unique<GemPricing>(*this);
    for (Label* label : {name_, lockHint_}) label->SetFont(PopupKit::PlainFont());
    buy->onClick.Add([this] { Buy(); });
}

void ShopElement::onUpdateItem(int index) {
    PlayerDataSystem& player = PlayerDataSystem::Instance();
    const WeaponTable& weapons = ResourceStation::LoadJson<WeaponTable>();
    GetNode().SetName(ToText(index + 1));
    // The list counts from 0 and the weapon IDs from 1, so index 0 gives `Weapon1_1`.
    weaponID = Format("Weapon1_{0}", index + 1);

    lock->SetActive(player.Lock(weaponID));
    const int unlockLevel = weapons.Level(ResourceStation::LoadJson<ShopTable>().Unlock(weaponID));
    lockHint_->SetText(unlockLevel > 0 ? Format(PopupKit::Text("Shop_Unlock"), unlockLevel) : "");

    const auto* weapon = ResourceStation::LoadAsset<WeaponScriptableObject>(eBundle::weapon, weaponID);
    // Also false when the asset fails to load, which is what lets the damage line below
    // dereference `weapon`. A weapon not yet owned shows as a black silhouette with question
    // marks, though its level stays readable.
    const bool isKnown = weapon && player.IsWeaoonHave(weaponID);
    item->SetSprite(weapon ? weapon->SpriteWeaponIcon : nullptr);
    item->SetColor(isKnown ? Color::White() : Color::Black());
    level_->SetText(ToText(weapons.Level(weaponID)));
    name_->SetText(isKnown ? PopupKit::Text(weapons.LocalName(weaponID)) : "???");
    damage_->SetText(isKnown ? weapon->PropertyStr("Damage") : "???");

    // Needs the new `weaponID`, as `IsCostGem` works the currency out from it.
    pricings[IsCostGem()]->MarkPrice(weaponID);
}

bool ShopElement::IsCostGem() {
    isCostGem = IsGemRow(weaponID);
    return isCostGem;
}

bool ShopElement::IsGemRow(std::string_view weaponID) {
    const WeaponTable& weapons = ResourceStation::LoadJson<WeaponTable>();
    // With a best weapon of level 10, the row of level 6 costs gems and the others cost coins. The
    // gem row moves up as the best weapon improves.
    return weapons.Level(weaponID) == weapons.Level(PlayerDataSystem::Instance().GetMaxWeapon()) - OFFSET_LEVEL;
}

void ShopElement::MarkPrice(const Sprite* sprite, const std::string& pric) {
    icon->SetSprite(sprite);
    price->SetText(pric);
}

void ShopElement::AllowedToBuy(bool allowed) {
    buy->SetInteractable(allowed);
}

void ShopElement::OnMoney(const BigValue& bigmoney) {
    if (!isCostGem) pricings[false]->Check(bigmoney, weaponID);
}

void ShopElement::OnGem(int gem) {
    if (isCostGem) pricings[true]->Check(gem, weaponID);
}

void ShopElement::Buy() {
    WeaponGroup& field = GameSystem::Weapon_Group();
    // Leaves before anything is placed or paid.
    if (field.IsFull()) return UIStation::Canvas<PopupNoSpace>().Show();

    field.CloneWeapon(weaponID);
    auto* sparks =
        PoolSystem::Instance().Get<ParticleRecycler>(eBundle::particle, "ParticleBuyEffect", &buy->GetNode());
    sparks->GetNode().SetLocalScale(1);
    sparks->SetLocalPos({});
    pricings[isCostGem]->Buy(weaponID);
    // Last, so that one save holds the weapon, the payment and the raised price.
    field.SaveWeapon();
}

}  // namespace game
