#pragma once

#include "game/popups/NoticePopup.h"

namespace game {

/// Tells the player what to do about a boss that was not beaten in time, and shows that boss.
class PopupDefeatBoss final : public NoticePopup {
public:
    static void PopShow();
    void Show() override;
    void Hide() override;

    void Describe(Fields& fields) override;

private:
    Image* Picture = nullptr;
};

}  // namespace game
