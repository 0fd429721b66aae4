/*
 * Answers from live objects whether the game is past loading and which popup lies on top.
 */
#include "playtest/bot/Sight.h"

#include "game/battle/GameSystem.h"
#include "game/foundation/UIStation.h"
#include "game/foundation/Usefull.h"

namespace playtest {

using namespace game;

bool HasGameStarted() {
    // The scene is asked first, so GameSystem is not touched in scene 0.
    return Usefull::SceneNumber() != 0 && GameSystem::Instance().HasStarted();
}

const Node* TopPopup() {
    const Node& station = UIStation::Instance().GetNode();
    // Later children lie in front, so the search runs backwards; children without a GUIBase are
    // not popups.
    for (int index = station.ChildCount() - 1; index >= 0; --index) {
        if (station.Child(index).Get<GUIBase>()) return &station.Child(index);
    }
    return nullptr;
}

}  // namespace playtest
