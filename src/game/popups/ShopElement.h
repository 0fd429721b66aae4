#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/ui/RecyclingScrollView.h"
#include "game/foundation/Prelude.h"
#include "game/progress/CurrencyPricing.h"

namespace game {

/// One row of the weapon shop, reused as the list scrolls. It sells its weapon for coins or, when that weapon lies
/// `OFFSET_LEVEL` levels below the best one, for gems.
class ShopElement final : public Component, public ScrollItem {
public:
    static constexpr int OFFSET_LEVEL = 4;

    void onUpdateItem(int index) override;
    /// Works the currency out anew and keeps it for the payment.
    bool IsCostGem();
    /// Whether the shop sells that weapon for gems, as things stand now.
    static bool IsGemRow(std::string_view weaponID);

    /// What the price strategies call.
    void MarkPrice(const Sprite* sprite, const std::string& pric);
    void AllowedToBuy(bool allowed);

    void OnMoney(const BigValue& bigmoney);
    void OnGem(int gem);

    void Describe(Fields& fields) override;

    Image* item = nullptr;
    Button* buy = nullptr;
    Image* icon = nullptr;
    Label* price = nullptr;
    /// Covers the row, and so takes the touches meant for its button.
    Node* lock = nullptr;

private:
    void OnCreated() override;
    void Buy();

    std::string weaponID;
    bool isCostGem = false;
    std::map<bool, std::unique_ptr<CurrencyPricing>> pricings;
    Label* name_ = nullptr;
    Label* level_ = nullptr;
    Label* damage_ = nullptr;
    Label* lockHint_ = nullptr;
};

}  // namespace game
