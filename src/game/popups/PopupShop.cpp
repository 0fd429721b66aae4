/*
 * Opens the weapon shop, keeps its two balance labels current and passes balance changes on to the
 * rows. `Show` registers the popup with `ValueSystem` for both currencies and `Hide` unregisters
 * it, so the two must stay paired. Between them `OnMoney` and `OnGem` update the label and then
 * each `ShopElement` below the scroll content.
 */
#include "game/popups/PopupShop.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingScrollView.h"
#include "game/data/WeaponTable.h"
#include "game/foundation/ResourceStation.h"
#include "game/foundation/UIStation.h"
#include "game/foundation/Usefull.h"
#include "game/popups/PopupKit.h"
#include "game/popups/ShopElement.h"
#include "game/progress/ValueSystem.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {

REGISTER_COMPONENT(PopupShop);

void PopupShop::Describe(Fields& fields) {
    PanelPopup::Describe(fields);
    fields.Link("money", money);
    fields.Link("gem", gem);
    fields.Link("scrollView", scrollView);
    fields.Link("close", close);
}

void PopupShop::OnCreate() {
    PanelPopup::OnCreate();
    scrollView->SetItemCount(ResourceStation::LoadJson<WeaponTable>().Count());
    for (Label* label : {money, gem}) label->SetFont(PopupKit::DigitFont());
}

void PopupShop::OnFirstFrame() {
    close->onClick.Add([this] { Hide(); });
}

void PopupShop::PopShow() {
    UIStation::Canvas<PopupShop>().Show();
}

void PopupShop::Show() {
    PanelPopup::Show();
    ValueSystem& values = ValueSystem::Instance();
    values.RegisterMoney(*this);
    values.RegisterGem(*this);
    // The labels are filled by hand here, so they are right on opening without waiting for the
    // next change of a balance.
    money->SetText(Usefull::BigNumberString(values.Money()));
    gem->SetText(Usefull::BigNumberString(values.TotalGem()));
    // Has the rows brought up to date, since the best weapon, and with it the row sold for gems,
    // can change while the shop is closed.
    scrollView->Refresh();
}

void PopupShop::Hide() {
    PopupKit::PlaySound(SoundName::ButtonNo);
    PanelPopup::Hide();
    UIStation::Instance().RemoveAction(eUI::Shop);
    ValueSystem::Instance().UnRegisterMoney(*this);
    ValueSystem::Instance().UnRegisterGem(*this);
    // Returns the list to its first row, so the next opening starts at the top.
    scrollView->ScrollToItem(0);
    TutorialSystem::Instance().DoneStep("CloseShop");
}

void PopupShop::OnMoney(const BigValue& bigmoney) {
    money->SetText(Usefull::BigNumberString(bigmoney));
    for (ShopElement* row : scrollView->Content().GetAllBelow<ShopElement>()) row->OnMoney(bigmoney);
}

void PopupShop::OnGem(int gems) {
    gem->SetText(Usefull::BigNumberString(gems));
    for (ShopElement* row : scrollView->Content().GetAllBelow<ShopElement>()) row->OnGem(gems);
}

}  // namespace game
