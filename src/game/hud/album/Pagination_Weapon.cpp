/*
 * Spreads the weapon table over the pages of a book and rewinds the book when the tab is hidden.
 * `Initialize` finds the book, so the first `Show` must come before `Refrersh` and `Hide`.
 */
#include "game/hud/album/Pagination_Weapon.h"

#include "game/data/WeaponTable.h"
#include "game/foundation/ResourceStation.h"
#include "game/hud/album/WeaponPage.h"

namespace game {

REGISTER_COMPONENT(Pagination_Weapon);

int Pagination_Weapon::TotalItemCount() {
    return ResourceStation::LoadJson<WeaponTable>().Count();
}

int Pagination_Weapon::ItemCountPerPage() {
    return WeaponPage::MAX_ITEM_COUNT;
}

Pagination::PageObject Pagination_Weapon::Page() {
    return ResourceStation::LoadAsset(eBundle::element, "WeaponPage");
}

void Pagination_Weapon::Initialize(PageObject page) {
    // Rounds up, so a part-filled last page counts: at 9 to a page, 20 items make 28 / 9 = 3 pages
    // and 18 make 26 / 9 = 2.
    TotalPageNum = (TotalItemCount() + ItemCountPerPage() - 1) / ItemCountPerPage();
    pageTurn = GetNode().Get<PageTurnReuse>();
    pageTurn->Initialize(TotalPageNum, *std::get<const Template*>(page));
    pageTurn->SetState(ePageNowState::Idle);
}

void Pagination_Weapon::Refrersh() {
    pageTurn->RefreshEntityPage();
}

void Pagination_Weapon::Hide() {
    Pagination::Hide();
    if (pageTurn->currPage == 0 && pageTurn->PageNowState == ePageNowState::Idle) return;
    // Both are set before the state changes, because leaving Idle binds the sheets from them. If a
    // turn is under way, the change stops it, so it cannot move the page number afterwards.
    pageTurn->NowEntityPage = 0;
    pageTurn->currPage = 0;
    pageTurn->SetState(ePageNowState::Idle);
}

}  // namespace game
