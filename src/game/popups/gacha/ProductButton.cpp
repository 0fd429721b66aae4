/*
 * Fills a pack slot with its price and count when it is built, then turns a tap on its button into
 * a purchase. Click hands the purchase service two callbacks, and the one for success adds the
 * gems, brings the shown balance up to date and plays the reward effects. Every callback captures
 * the object itself, so it must stay where it is while they can still run.
 */
#include "game/popups/gacha/ProductButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/data/LocalizationTable.h"
#include "game/foundation/ResourceStation.h"
#include "game/popups/PopupKit.h"
#include "game/progress/PlayerPrefsSystem.h"
#include "game/progress/ValueSystem.h"
#include "game/services/AnalyticsSystem.h"
#include "game/services/IAPSystem.h"

namespace game {

namespace {

// Each known pack has a saved price of its own; for another product id nothing is stored.
void RememberPackPrice(const std::string& productID, const std::string& price) {
    if (productID == "gem1kel") PlayerPrefsSystem::SetIAP_Prcie_gem1kel(price);
    if (productID == "gem2kel") PlayerPrefsSystem::SetIAP_Prcie_gem2kel(price);
    if (productID == "gem3kel") PlayerPrefsSystem::SetIAP_Prcie_gem3kel(price);
}

}  // namespace

void sIAPCompoment::Describe(Fields& fields) {
    // Only the button is required, since the constructor uses it without a check, while it tests
    // each label first.
    fields.Require("ButtonIAP", ButtonIAP);
    fields.Read("TextCount", TextCount);
    fields.Read("TextPrice", TextPrice);
}

ProductButton::ProductButton(sIAPCompoment iAPCompoment) : IAPCompoment(std::move(iAPCompoment)) {
    // Click is virtual and is looked up at the tap, by which time the derived part exists.
    IAPCompoment.ButtonIAP->onClick.Add([this] { Click(); });
    if (Label* price = IAPCompoment.TextPrice) {
        price->SetFont(PopupKit::DigitFont());
        price->SetText(IAPCompoment.Data.PriceText);
        // The price is read back from the label, so what is remembered is the text that the label
        // holds.
        RememberPackPrice(IAPCompoment.ProductID, price->Text());
    }
    if (Label* count = IAPCompoment.TextCount) {
        count->SetFont(ResourceStation::LoadSdfFont(ResourceStation::LoadJson<LocalizationTable>().SdfFontNumWhite()));
        count->SetText(ToText(IAPCompoment.Data.Count));
    }
}

void ProductBuyGem::Click() {
    PopupKit::PlaySound(SoundName::ButtonYes);
    Log::Info("Click {0} to Buy", IAPCompoment.ProductID);
    AnalyticsSystem::SendAnalytics([this] { AnalyticsSystem::ClickIAP_Gem(IAPCompoment.Data.Count); });
    IAPSystem::Instance().BuyProduct(
        IAPCompoment.ProductID, [this] { BuyCallBack(); }, [this] { BuyFailCallBack(); });
}

void ProductBuyGem::BuyCallBack() {
    ValueSystem& values = ValueSystem::Instance();
    values.AddBuyGem(IAPCompoment.Data.Count);
    // Must follow AddBuyGem, because it copies the new total.
    values.SetGemFake(values.TotalGem());
    AnalyticsSystem::SendAnalytics([this] { AnalyticsSystem::BuyIAP_Gem(IAPCompoment.Data.Count); });
    PopupKit::PlaySound(SoundName::GetGem);
    PopupKit::BurstGems(IAPCompoment.ButtonIAP->GetNode().Position());
}

}  // namespace game
