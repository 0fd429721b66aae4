/*
 * Turns "touch this node" into pointer input. ReachablePoint finds a spot where the game's own
 * raycast would hit the node, and the tap and drag functions press only there. Without such a spot
 * they send no input and return false, so callers can try something else.
 */
#include "playtest/bot/Touch.h"

#include "engine/input/BoxCollider.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"

namespace playtest {

using namespace engine;

std::optional<Vec2> ReachablePoint(const Node& node) {
    // The middle first, then towards each corner, in shares of the node's size.
    constexpr Vec2 kAims[] = {{0, 0}, {-0.35f, 0.35f}, {0.35f, 0.35f}, {-0.35f, -0.35f}, {0.35f, -0.35f}};
    if (!node.IsActive()) return std::nullopt;
    const auto* collider = node.Get<BoxCollider>();
    // The collider decides where touches land, so its bounds are preferred to the node's
    // rectangle.
    const Rect box = collider ? collider->Bounds() : node.WorldRect();
    World& world = World::Current();
    for (const Vec2 aim : kAims) {
        const Vec2 point = box.Center() + box.Size() * aim;
        const Vec2 onScreen = Camera::MainWorldToScreen().Point(point);
        if (!Rect{{}, world.ScreenSize()}.Contains(onScreen)) continue;
        const std::vector<Node*> hits = world.Events().Raycast(onScreen);
        // Only the foremost hit counts. It may be the node or something inside it; anything else
        // in front covers this point, and the next is tried.
        if (!hits.empty() && hits.front()->IsWithin(node)) return point;
    }
    return std::nullopt;
}

bool TapNode(Driver& game, const Node* node) {
    if (!node) return false;
    if (const auto* button = node->Get<Button>(); button && !button->IsInteractable()) return false;
    const std::optional<Vec2> point = ReachablePoint(*node);
    if (point) game.Tap(game.WorldToWindow(*point));
    return point.has_value();
}

bool TapNamed(Driver& game, const Node& parent, std::string_view name) {
    for (const auto& child : parent.Children()) {
        if (!child->IsActive()) continue;
        // Goes depth first. A child of that name that cannot be tapped is not searched inside, but
        // its siblings still are.
        if (child->Name() == name ? TapNode(game, child.get()) : TapNamed(game, *child, name)) return true;
    }
    return false;
}

bool DragNode(Driver& game, const Node& node, Vec2 destination) {
    const std::optional<Vec2> grip = ReachablePoint(node);
    if (!grip) return false;
    // A drag takes hold where it begins, a little way from the press, so the finger sets off before it travels.
    constexpr Vec2 kNudge{0.15f, 0};
    constexpr int kFrames = 6;
    const Vec2 from = game.WorldToWindow(*grip + kNudge);
    // The grip need not be the node's position, so the offset between them is kept. With the node
    // at 2, the grip at 2.5 and the destination at 10, the finger goes from 2.65 to 10.65, and the
    // node travels the 8 it needs.
    const Vec2 to = game.WorldToWindow(destination + *grip + kNudge - node.Position());
    game.Down(game.WorldToWindow(*grip));
    for (int frame = 0; frame <= kFrames; ++frame) game.Move(Lerp(from, to, static_cast<float>(frame) / kFrames));
    game.Up();
    return true;
}

}  // namespace playtest
