#pragma once

#include "game/battle/TipObserver.h"
#include "game/hud/album/Pagination.h"

namespace game {

class EquipPage;

/// The album's equipment tab. Its red dot shows while an item is new or has levelled up; leaving the tab counts as
/// having seen them all.
class Pagination_Equip final : public Pagination, public ITipObserver {
public:
    PageObject Page() override;
    void Initialize(PageObject page) override;
    void Refrersh() override;
    void Show() override;
    void Hide() override;
    void ShowTip(eUI ui, bool show) override;

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;

    EquipPage* equipPage = nullptr;
    Node* tip = nullptr;
};

}  // namespace game
