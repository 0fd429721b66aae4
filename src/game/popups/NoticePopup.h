#pragma once

#include "game/popups/PanelPopup.h"

namespace game {

/// A panel that the button `ButtonX` closes. What it says is all in its template.
class NoticePopup : public PanelPopup {
public:
    void Describe(Fields& fields) override;

    Button* ButtonX = nullptr;

protected:
    void OnFirstFrame() override;
};

}  // namespace game
