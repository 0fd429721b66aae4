// What a player would see and could touch, as data. Positions are window pixels from the top left.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace playtest {

struct ScreenNode {
    engine::Ref<engine::Node> node;
    std::string path;
    /// Cut to the masks above it.
    engine::Rect rect;
    std::optional<std::string> text;
    std::optional<std::string> sprite;
    /// A tap at its centre reaches it.
    bool touchable = false;
    /// Its text does not fit.
    bool overflows = false;
};

/// Every node of the current world that is drawn or takes touches, from back to front.
std::vector<ScreenNode> ReadScreen(engine::Vec2 windowSize);

/// Whether the path ends in the pattern's last name and has its other names before that, in order:
/// "PopupQuit/ButtonYes" matches "Canvas/PopupQuit/Panel/ButtonYes".
bool PathMatches(std::string_view path, std::string_view pattern);

/// The node that a pattern means: of those that match or lie within a match, a touchable one if there is one, and the
/// frontmost. "Weapon#2" is the third match from the back. Null when there is none.
const ScreenNode* FindOnScreen(const std::vector<ScreenNode>& screen, std::string_view pattern);

}  // namespace playtest
