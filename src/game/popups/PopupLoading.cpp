#include "game/popups/PopupLoading.h"

namespace game {

REGISTER_COMPONENT(PopupLoading);

}  // namespace game
