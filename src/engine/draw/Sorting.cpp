/*
 * Keeps a component's sorting layer as an index into the current project's list of layers,
 * translated here from and to its name.
 */
#include "engine/draw/Sorting.h"

#include "engine/core/ContentError.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

namespace engine {

std::optional<int> SortingLayerIndex(std::string_view layer) {
    const auto& layers = World::Current().GetProject().sortingLayers;
    const auto found = std::ranges::find(layers, layer);
    return found == layers.end() ? std::nullopt : std::optional(static_cast<int>(found - layers.begin()));
}

const std::string& Sorted::SortingLayer() const {
    // With no layer of its own this names "Default", not the layer of a canvas above; in a project
    // without "Default", value() throws.
    return World::Current().GetProject().sortingLayers[layer_ ? *layer_ : SortingLayerIndex("Default").value()];
}

void Sorted::SetSortingLayer(std::string_view layer) {
    const std::optional<int> index = SortingLayerIndex(layer);
    if (!index) throw ContentError(Format("{0}: there is no sorting layer \"{1}\"", GetNode().Path(), layer));
    layer_ = index;
    overrides_ = true;
}

void Sorted::SetSortingOrder(int order) {
    order_ = order;
    overrides_ = true;
}

void Sorted::Describe(Fields& fields) {
    std::optional<std::string> layer;
    std::optional<int> order;
    fields.Read("sortingLayer", layer);
    fields.Read("order", order);
    // Only a field that was given reaches its setter, since either setter turns the override on.
    if (layer) SetSortingLayer(*layer);
    if (order) SetSortingOrder(*order);
}

}  // namespace engine
