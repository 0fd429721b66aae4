#pragma once

#include <functional>

#include "engine/assets/Asset.h"
#include "engine/core/Json.h"

namespace engine {

class Node;

/// A tree of nodes and components described in JSON (see docs/content.md), from which any number of instances are made.
class Template final : public Asset {
public:
    Template(std::string name, Json source) : Asset(std::move(name)), source_(std::move(source)) {}

    /// Makes an instance, named like the template, as the last child of `parent` (null: the top of the scene), keeping
    /// the template's local placement. `place` may move it before the created callbacks run, which they do at once.
    Node& Instantiate(Node* parent, const std::function<void(Node&)>& place = {}) const;

    /// Makes the template's children top-level nodes of the scene.
    void InstantiateAsScene() const;

    /// Builds an instance and drops it without running any callback. Throws `ContentError` for every fault.
    void Check() const;

    /// The source with every "use" of another template merged in.
    const Json& Expanded() const;

private:
    Json source_;
    mutable Json expanded_;
    mutable bool isExpanding_ = false;
};

}  // namespace engine
