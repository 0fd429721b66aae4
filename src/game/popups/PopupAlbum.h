#pragma once

#include <map>
#include <vector>

#include "game/popups/PanelPopup.h"

namespace game {

class Pagination;

/// The album: the weapon collection on its first tab, the equipment on its second. It only switches between them; each
/// tab button holds its own page.
class PopupAlbum final : public PanelPopup {
public:
    static void PopShow(int tab);
    using PanelPopup::Show;
    void Show(int idx);
    void Hide() override;
    void Refresh();

    void Describe(Fields& fields) override;

    /// The tab shown last; null before the first showing.
    Pagination* curr = nullptr;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void Select(Node& tag);

    std::vector<Node*> tags;
    std::map<const Node*, Pagination*> albumTags;
    Button* close = nullptr;
};

}  // namespace game
