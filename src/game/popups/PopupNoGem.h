#pragma once

#include "game/popups/NoticePopup.h"

namespace game {

/// Says that the gems do not suffice. It is shown directly, past the queue.
class PopupNoGem final : public NoticePopup {};

}  // namespace game
