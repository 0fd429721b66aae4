#pragma once

#include <vector>

#include "game/hud/album/PageTurnReuse.h"

namespace game {

class WeaponItem;

/// A sheet of the weapon collection: eight cells, and a row of stars that marks its page and jumps to the others.
class WeaponPage final : public Component, public iPage {
public:
    static constexpr int MAX_ITEM_COUNT = 8;
    static constexpr float SPACE_X = 96;

    void Initialize(int totalPage) override;
    void Refresh(int contentPageNum) override;

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void TurnToPage(Node& codeObj);

    Node* content = nullptr;
    /// Holds nothing but the stars, since a star's place in it is its page.
    Node* pageCodeParent = nullptr;
    std::vector<Image*> pageCodeStars;
    Image* currPageCode = nullptr;
    std::vector<WeaponItem*> swords;
    int totalPageNum = 0;
};

}  // namespace game
