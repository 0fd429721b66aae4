#pragma once

#include "game/popups/PanelPopup.h"

namespace game {

/// Says that the field has no free place. It is shown directly, past the queue.
class PopupNoSpace final : public PanelPopup {
public:
    void Describe(Fields& fields) override;

    Button* close = nullptr;

private:
    void OnFirstFrame() override;
};

}  // namespace game
