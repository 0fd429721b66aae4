#include "engine/draw/DrawOrder.h"

#include <cstdint>

#include "engine/draw/Graphic.h"
#include "engine/input/BoxCollider.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

using DrawRole = Component::DrawRole;

SortKey ColliderKey(const BoxCollider& collider, SortKey inherited) {
    const Sorted* graphic = collider.OverridesSorting() ? nullptr : collider.GetNode().GetBelow<Graphic>();
    return (graphic ? *graphic : collider).KeyWithin(inherited);
}

/// `inherited` holds what comes down from the parent, and neither a graphic nor a collider.
void PlaceTree(const Node& node, Placed inherited, std::vector<Placed>& placed) {
    inherited.toWorld = inherited.toWorld * node.ToParent();
    inherited.opacity *= node.Opacity();

    bool isMask = false;
    for (const auto& component : node.Components()) {
        const DrawRole role = component->GetDrawRole();
        if (role == DrawRole::Canvas) {
            if (!component->IsEnabled()) return;
            inherited.canvas = static_cast<Canvas*>(component.get());
            inherited.key = inherited.canvas->KeyWithin(inherited.key);
        } else if (role == DrawRole::Button) {
            const float scale = static_cast<const Button&>(*component).PressScale();
            inherited.toWorld = inherited.toWorld * Affine{{scale, 0}, {0, scale}, {}};
        } else if (role == DrawRole::Mask) {
            isMask = component->IsEnabled();
        }
    }

    for (const auto& component : node.Components()) {
        if (!component->IsEnabled()) continue;
        const DrawRole role = component->GetDrawRole();
        if (role == DrawRole::Graphic) {
            Placed& item = placed.emplace_back(inherited);
            item.graphic = static_cast<Graphic*>(component.get());
            item.key = item.graphic->KeyWithin(inherited.key);
            // An effect's layers sort with it, so that one layer template serves on any sorting layer.
            if (item.key != inherited.key && dynamic_cast<ParticleEffect*>(item.graphic)) inherited.key = item.key;
        } else if (role == DrawRole::Collider) {
            Placed& item = placed.emplace_back(inherited);
            item.collider = static_cast<BoxCollider*>(component.get());
            item.key = ColliderKey(*item.collider, inherited.key);
        }
    }

    if (isMask) {
        const Rect window = inherited.toWorld.Bounds(node.LocalRect());
        inherited.clip = inherited.clip ? inherited.clip->Intersection(window) : window;
    }
    for (const auto& child : node.Children()) {
        if (child->IsActive()) PlaceTree(*child, inherited, placed);
    }
}

}  // namespace

void CollectDrawOrder(std::vector<Placed>& placed) {
    placed.clear();
    PlaceTree(World::Current().Root(), {.key = {SortingLayerIndex("Default").value_or(0), 0}}, placed);
    if (std::ranges::is_sorted(placed, {}, &Placed::key)) return;

    // Sorting the items themselves would move each of them many times over, so the sort runs on their keys alone, the
    // place in the tree breaking ties, and each item moves once.
    struct Rank {
        SortKey key;
        std::uint32_t index = 0;

        auto operator<=>(const Rank&) const = default;
    };
    thread_local std::vector<Rank> ranks;
    thread_local std::vector<Placed> sorted;
    ranks.clear();
    for (std::size_t index = 0; index < placed.size(); ++index) {
        ranks.push_back({placed[index].key, static_cast<std::uint32_t>(index)});
    }
    std::ranges::sort(ranks);
    sorted.clear();
    for (const Rank& rank : ranks) sorted.push_back(placed[rank.index]);
    placed.swap(sorted);
}

}  // namespace engine
