/*
 * Lists the nodes that show or take touches on the current screen, with rectangles in window
 * pixels, and finds one of them by a pattern. Reading walks the draw order, merges what belongs to
 * one node into one entry and casts a ray at the centre of what can be touched, to see whether a
 * tap would reach it. The search takes such a list but climbs the live nodes to match their
 * ancestors.
 */
#include "playtest/ScreenTree.h"

#include <map>

#include "engine/core/Format.h"
#include "engine/draw/DrawOrder.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/input/BoxCollider.h"
#include "engine/input/EventSystem.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/scene/Camera.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"

namespace playtest {
namespace {

using namespace engine;

bool TakesTouches(const Placed& placed) {
    // The collider is tested first because an entry that has one may lack a graphic.
    return placed.collider || placed.graphic->IsTouchable();
}

bool Shows(const Placed& placed) {
    if (!placed.graphic || placed.opacity * placed.graphic->Alpha() <= 0) return false;
    if (const auto* label = dynamic_cast<const Label*>(placed.graphic)) return !label->Text().empty();
    if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(placed.graphic)) return sprite->GetSprite();
    if (const auto* effect = dynamic_cast<const ParticleEffect*>(placed.graphic)) return effect->IsPlaying();
    return true;
}

/// In screen pixels; nothing when it is collapsed, masked away or off the screen.
std::optional<Rect> ScreenRectOf(const Placed& placed) {
    if (placed.toWorld.Determinant() == 0) return std::nullopt;
    Rect rect = placed.toWorld.Bounds(placed.collider ? placed.collider->LocalBounds() : placed.graphic->LocalBounds());
    if (placed.clip) {
        rect = rect.Intersection(*placed.clip);
        if (rect.IsEmpty()) return std::nullopt;
    }
    rect = Camera::MainWorldToScreen().Bounds(rect);
    const Vec2 screen = World::Current().ScreenSize();
    // A rectangle that is partly on the screen is kept whole, so its centre may lie outside;
    // `TapReaches` answers false for that.
    if (rect.max.x <= 0 || rect.max.y <= 0 || rect.min.x >= screen.x || rect.min.y >= screen.y) return std::nullopt;
    return rect;
}

bool TapReaches(const Node& node, Vec2 position) {
    if (!Rect{{}, World::Current().ScreenSize()}.Contains(position)) return false;
    const std::vector<Node*> hits = World::Current().Events().Raycast(position);
    // A hit on something within the node counts, such as the label on a button. Another node in
    // front makes the answer false.
    return !hits.empty() && hits.front()->IsWithin(node);
}

void DescribeGraphic(const Graphic& graphic, ScreenNode& entry) {
    if (const auto* label = dynamic_cast<const Label*>(&graphic)) {
        entry.text = label->Text();
        entry.overflows = label->Overflows();
    } else if (const auto* picture = dynamic_cast<const SpriteGraphic*>(&graphic); picture && picture->GetSprite()) {
        entry.sprite = picture->GetSprite()->Name();
    }
}

/// The node on screen, or its nearest ancestor, that matches.
const Node* MatchOf(const ScreenNode& entry, std::string_view pattern) {
    // A cheap test before the climb, which asks each ancestor for its path. It loses no match,
    // because an ancestor's name is part of the entry's own path.
    if (entry.path.find(pattern.substr(pattern.rfind('/') + 1)) == std::string::npos) return nullptr;
    const Node* node = entry.node.Get();
    while (node && !PathMatches(node->Path(), pattern)) node = node->Parent();
    return node;
}

}  // namespace

std::vector<ScreenNode> ReadScreen(Vec2 windowSize) {
    const float scale = windowSize.x / World::kScreenWidth;
    // Screen y runs upwards and window y downwards: at scale 0.5 in a window 960 high, (100, 200)
    // becomes (50, 860).
    const Affine screenToWindow{{scale, 0}, {0, -scale}, {0, windowSize.y}};
    std::vector<Placed> order;
    CollectDrawOrder(order);

    std::vector<ScreenNode> screen;
    // Indices rather than pointers, since `screen` moves its entries when it grows.
    std::map<const Node*, std::size_t> entryOfNode;
    for (const Placed& placed : order) {
        const bool shows = Shows(placed);
        const std::optional<Rect> rect = shows || TakesTouches(placed) ? ScreenRectOf(placed) : std::nullopt;
        if (!rect) continue;
        Node& node = placed.collider ? placed.collider->GetNode() : placed.graphic->GetNode();
        const auto [position, isNew] = entryOfNode.try_emplace(&node, screen.size());
        if (isNew) screen.push_back({.node = &node, .path = node.Path()});

        // A node with both a picture and a collider is listed once, where it can be touched.
        ScreenNode& entry = screen[position->second];
        if (isNew || TakesTouches(placed)) entry.rect = screenToWindow.Bounds(*rect);
        if (TakesTouches(placed)) entry.touchable = TapReaches(node, rect->Center());
        if (shows) DescribeGraphic(*placed.graphic, entry);
    }
    return screen;
}

// The last names must be equal, and the others must occur in the same order, with gaps allowed:
// `Shop/Button` matches `Canvas/Shop/List/Button`, but `List/Shop/Button` does not.
bool PathMatches(std::string_view path, std::string_view pattern) {
    if (path.substr(path.rfind('/') + 1) != pattern.substr(pattern.rfind('/') + 1)) return false;
    const std::vector<std::string> wanted = Split(pattern, '/');
    auto next = wanted.begin();
    for (const std::string& name : Split(path, '/')) {
        if (next != wanted.end() && name == *next) ++next;
    }
    return next == wanted.end();
}

const ScreenNode* FindOnScreen(const std::vector<ScreenNode>& screen, std::string_view pattern) {
    const std::size_t mark = pattern.rfind('#');
    // `Button#2` means the third match, as counting starts at 0. When no number follows the mark,
    // it stays part of the name.
    const std::optional<int> index = mark == std::string_view::npos ? std::nullopt : ParseInt(pattern.substr(mark + 1));
    if (index) pattern = pattern.substr(0, mark);

    std::vector<const Node*> matches;
    const ScreenNode* best = nullptr;
    std::pair<bool, bool> bestRank;
    for (const ScreenNode& entry : screen) {
        const Node* match = MatchOf(entry, pattern);
        if (!match) continue;
        // Entries that lead to the same matching node share its number. Numbers are given before
        // any entry is passed over, so they do not depend on the rank.
        const auto number = std::ranges::find(matches, match) - matches.begin();
        if (number == std::ssize(matches)) matches.push_back(match);
        const std::pair rank{entry.touchable, match == entry.node.Get()};
        // A touchable entry beats one that is not; between equals in that, the matching node
        // itself beats something below it. An equal rank replaces the best so far, so the later
        // one in the draw order wins.
        if ((index && number != *index) || rank < bestRank) continue;
        best = &entry;
        bestRank = rank;
    }
    return best;
}

}  // namespace playtest
