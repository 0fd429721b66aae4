/*
 * Shows the sandbox store's question and carries the player's choice back. While the sheet exists
 * it is the store's presenter: Present fills in the pack's picture, gem count and price, then
 * opens with the answer to call. The two buttons close it with true or false.
 */
#include "game/services/SandboxStoreSheet.h"

#include "device/Device.h"
#include "engine/assets/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/IAPProduct.h"
#include "game/foundation/ResourceStation.h"

namespace game {

REGISTER_COMPONENT(SandboxStoreSheet);

void SandboxStoreSheet::Describe(Fields& fields) {
    DeviceSheet::Describe(fields);
    fields.Link("Picture", picture_);
    fields.Require("packPictures", packPictures_);
    fields.Link("Count", count_);
    fields.Link("Price", price_);
    fields.Link("SandboxBuy", buy_);
    fields.Link("SandboxCancel", cancel_);
}

void SandboxStoreSheet::OnCreated() {
    buy_->onClick.Add([this] { Close(true); });
    cancel_->onClick.Add([this] { Close(false); });
    device::Device::Current().Store().SetPresenter(std::bind_front(&SandboxStoreSheet::Present, this));
}

void SandboxStoreSheet::OnDestroy() {
    // The store's presenter is bound to this sheet, so it must not outlive it.
    device::Device::Current().Store().SetPresenter({});
}

void SandboxStoreSheet::Present(const device::Product& product, Answer decide) {
    const IAPProduct& table = ResourceStation::LoadJson<IAPProduct>();
    const std::vector<std::string> packs = table.ListIAP_Gem();
    // An id outside the list gives the list's size: with six packs, 6.
    const auto index = static_cast<std::size_t>(std::ranges::find(packs, product.id) - packs.begin());
    // An index past the last picture leaves the picture as it was.
    if (index < packPictures_.size()) picture_->SetSprite(packPictures_[index]);
    count_->SetText(Format("<sprite name=\"Gem\"> {0}", table.IAPProductData(product.id).Count));
    price_->SetText(product.priceText);
    Open(std::move(decide));
}

}  // namespace game
