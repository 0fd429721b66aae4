/*
 * Prices a weapon in coins or gems and takes the payment. Both currencies follow the same path:
 * MarkPrice writes the price on the row and checks the balance, and Buy pays, counts the purchase
 * and then marks the price again. The price depends on how often the weapon was bought with that
 * currency, so the order of these steps matters.
 */
#include "game/progress/CurrencyPricing.h"

#include "game/battle/GameSystem.h"
#include "game/data/ItemScriptableObject.h"
#include "game/foundation/MusicSystem.h"
#include "game/foundation/ResourceStation.h"
#include "game/foundation/Usefull.h"
#include "game/popups/AchievementSystem.h"
#include "game/popups/ShopElement.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/progress/ValueSystem.h"

namespace game {

void CurrencyPricing::ShowPrice(const std::string& currencyItemID, const std::string& price) {
    // The id must name an item asset, since its icon is read without a check.
    const auto* currency = ResourceStation::LoadAsset<ItemScriptableObject>(eBundle::item, currencyItemID);
    shopElement.MarkPrice(currency->SpriteItemIcon, price);
}

void CurrencyPricing::FinishPurchase(const std::string& weaponID) {
    GameSystem::AchievementSystem().AddProgress(eAchievementType::BuyWeaponTimes);
    MusicSystem::Instance().PlaySound(SoundName::ShopMoneyBuy, /*isUI=*/true);
    // Calls the derived class's version, which shows the price after this purchase.
    MarkPrice(weaponID);
}

void CoinPricing::MarkPrice(const std::string& weaponID) {
    ShowPrice(PlayerDataSystem::CoinItemID,
              Usefull::BigNumberString(PlayerDataSystem::Instance().GetNewMoneyCost(weaponID)));
    Check(ValueSystem::Instance().Money(), weaponID);
}

void CoinPricing::Check(const BigValue& bigCoin, const std::string& weaponID) {
    shopElement.AllowedToBuy(bigCoin.Abs() >= PlayerDataSystem::Instance().GetNewMoneyCost(weaponID).Abs());
}

void CoinPricing::Buy(const std::string& weaponID) {
    PlayerDataSystem& player = PlayerDataSystem::Instance();
    ValueSystem& values = ValueSystem::Instance();
    // The price is paid before the purchase is counted; the other way round the player would pay
    // the next price.
    values.SubMoney(player.GetNewMoneyCost(weaponID));
    values.SetMoneyFake(values.Money());
    player.AddWeaponBuy_MoneyTimes(weaponID);
    FinishPurchase(weaponID);
}

void GemPricing::MarkPrice(const std::string& weaponID) {
    ShowPrice(PlayerDataSystem::BuyGemItemID, ToText(PlayerDataSystem::Instance().GetNewGemCost(weaponID)));
    Check(ValueSystem::Instance().TotalGem(), weaponID);
}

void GemPricing::Check(const BigValue& totalGem, const std::string& weaponID) {
    // Compares with the price before it is narrowed to int, so one beyond that range still counts
    // in full.
    shopElement.AllowedToBuy(totalGem.Abs() >= PlayerDataSystem::Instance().BigNewGemCost(weaponID).Abs());
}

void GemPricing::Buy(const std::string& weaponID) {
    PlayerDataSystem& player = PlayerDataSystem::Instance();
    ValueSystem& values = ValueSystem::Instance();
    values.MinusGem(player.GetNewGemCost(weaponID));
    values.SetGemFake(values.TotalGem());
    player.AddWeaponBuy_GemTimes(weaponID);
    FinishPurchase(weaponID);
}

}  // namespace game
