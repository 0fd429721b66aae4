#pragma once

#include "game/hud/album/Pagination.h"

namespace game {

class PageTurnReuse;

/// The weapon collection, on the book that shares its node. It always opens on its first page.
class Pagination_Weapon final : public Pagination {
public:
    static int TotalItemCount();
    static int ItemCountPerPage();

    PageObject Page() override;
    void Initialize(PageObject page) override;
    void Refrersh() override;
    void Hide() override;

    int TotalPageNum = 0;

private:
    PageTurnReuse* pageTurn = nullptr;
};

}  // namespace game
