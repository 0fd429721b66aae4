/*
 * Shows one page of the weapon collection by refilling the same cells, and lights the star of that
 * page. `Initialize` makes the stars that `Refresh` picks from, so it must come first and with at
 * least one page. A tapped star asks the `PageTurnReuse` above to turn, rather than refilling this
 * sheet itself.
 */
#include "game/hud/album/WeaponPage.h"

#include "engine/ui/Image.h"
#include "game/data/WeaponTable.h"
#include "game/foundation/EventTriggerListener.h"
#include "game/foundation/ResourceStation.h"
#include "game/foundation/UIStation.h"
#include "game/foundation/Usefull.h"
#include "game/hud/album/WeaponItem.h"

namespace game {

REGISTER_COMPONENT(WeaponPage);

void WeaponPage::Describe(Fields& fields) {
    fields.Link("content", content);
    fields.Link("pageCodeParent", pageCodeParent);
}

void WeaponPage::OnCreated() {
    for (int i = 0; i < MAX_ITEM_COUNT; ++i)
        swords.push_back(UIStation::LoadElement<WeaponItem>("WeaponItem", content));
}

void WeaponPage::Initialize(int totalPage) {
    totalPageNum = totalPage;
    for (int i = 0; i < totalPageNum; ++i) {
        auto* star = UIStation::LoadElement<Image>("PageCodeStar", pageCodeParent);
        star->GetNode().SetLocalPosition({SPACE_X * static_cast<float>(i), 0});
        star->SetTouchable(true);
        EventTriggerListener::Get(star->GetNode()).onClick = [this](Node& codeObj) { TurnToPage(codeObj); };
        pageCodeStars.push_back(star);
    }
    // `Refresh` dims the current star before it picks the next, so there must be one from the
    // start.
    currPageCode = pageCodeStars.front();
}

void WeaponPage::Refresh(int contentPageNum) {
    const int count = ResourceStation::LoadJson<WeaponTable>().Count();
    // Page 2 starts at index 16; of 20 weapons it shows 16 to 19 and empties its last four cells.
    int index = contentPageNum * MAX_ITEM_COUNT;
    for (WeaponItem* cell : swords) {
        cell->SetData(index < count ? index : WeaponItem::kEmpty);
        ++index;
    }
    currPageCode->SetColor(Usefull::HexToColor("6A4E48"));
    currPageCode = pageCodeStars.at(contentPageNum);
    currPageCode->SetColor(Usefull::HexToColor("D64717"));
}

void WeaponPage::TurnToPage(Node& codeObj) {
    GetNode().GetAbove<PageTurnReuse>()->TurnToPage(codeObj.SiblingIndex());
}

}  // namespace game
