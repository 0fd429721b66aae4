/*
 * Hosts the character sheet in a tab and keeps the tab's dot in step with the player data, which
 * it observes from creation on. `Show` has to come before `Refrersh` and `Hide`, since the first
 * `Show` is what sets `equipPage`.
 */
#include "game/hud/album/Pagination_Equip.h"

#include "engine/ui/Canvas.h"
#include "game/foundation/UIStation.h"
#include "game/hud/album/EquipPage.h"
#include "game/progress/PlayerDataSystem.h"

namespace game {

REGISTER_COMPONENT(Pagination_Equip);

void Pagination_Equip::Describe(Fields& fields) {
    Pagination::Describe(fields);
    fields.Link("tip", tip);
}

void Pagination_Equip::OnCreated() {
    PlayerDataSystem::Instance().RegisterTip(*this);
    ShowTip(eUI::Album, false);
}

Pagination::PageObject Pagination_Equip::Page() {
    return &UIStation::LoadElement("EquipPage", &GetNode());
}

void Pagination_Equip::Initialize(PageObject page) {
    equipPage = std::get<Node*>(page)->Get<EquipPage>();
}

void Pagination_Equip::Refrersh() {
    equipPage->Refresh();
}

void Pagination_Equip::Show() {
    Pagination::Show();
    tip->SetActive(false);
}

void Pagination_Equip::Hide() {
    // Asked before the base class turns the canvas off; hiding a tab that is not open must not
    // mark its items as seen.
    if (canvas->IsEnabled()) PlayerDataSystem::Instance().SetItemsNormal();
    equipPage->HideHint();
    Pagination::Hide();
}

// The flag is ignored: the dot follows what the player data says at this moment, which is why
// `OnCreated` can pass false.
void Pagination_Equip::ShowTip(eUI ui, bool /*show*/) {
    if (ui == eUI::Album) tip->SetActive(PlayerDataSystem::Instance().HaveItemToTip());
}

}  // namespace game
