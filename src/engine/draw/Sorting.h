#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

/// A place in the drawing order: the index of a sorting layer, then the order within it. Ties go by the scene tree.
struct SortKey {
    int layer = 0;
    int order = 0;

    auto operator<=>(const SortKey&) const = default;
};

/// The base of the components that have a place in the drawing order: graphics, canvases and colliders. One that was
/// never given a sorting layer or order takes those of the canvas above it, or "Default" and 0 where there is none.
class Sorted : public Component {
public:
    const std::string& SortingLayer() const;
    /// Throws `ContentError` for a layer that the project lacks.
    void SetSortingLayer(std::string_view layer);
    int SortingOrder() const { return order_; }
    void SetSortingOrder(int order);

    /// Whether its own layer and order count. Setting either turns this on.
    bool OverridesSorting() const { return overrides_; }
    void SetOverrideSorting(bool overrides) { overrides_ = overrides; }
    SortKey KeyWithin(SortKey inherited) const {
        return overrides_ ? SortKey{layer_.value_or(inherited.layer), order_} : inherited;
    }

    /// Reads "sortingLayer" and "order".
    void Describe(Fields& fields) override;

private:
    std::optional<int> layer_;
    int order_ = 0;
    bool overrides_ = false;
};

/// The index of a sorting layer of the current project, if it has one of that name.
std::optional<int> SortingLayerIndex(std::string_view layer);

}  // namespace engine
