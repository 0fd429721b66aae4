#pragma once

#include "game/popups/NoticePopup.h"

namespace game {

/// Says that the boxes have nothing left to give. It is shown directly, past the queue.
class PopupNoBox final : public NoticePopup {};

}  // namespace game
