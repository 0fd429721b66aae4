#pragma once

#include "game/popups/NoticePopup.h"

namespace game {

/// Tells the player what to do about a boss that was not beaten in time.
class PopupDefeatBoss final : public NoticePopup {
public:
    static void PopShow();
    void Hide() override;
};

}  // namespace game
