/*
 * Turns a template's JSON into its final form on first demand, caches that, and builds node trees
 * from it. Making an instance, opening a scene and checking all go through `Expanded` and then
 * `TemplateBuilder::Build`. What is built stays asleep until its placement is settled, and only
 * then is it woken.
 */
#include "engine/scene/Template.h"

#include "engine/assets/Assets.h"
#include "engine/core/ContentError.h"
#include "engine/core/Format.h"
#include "engine/core/JsonMerge.h"
#include "engine/scene/TemplateBuilder.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

void ExpandUses(Json& node, const std::string& place) {
    if (node.IsNull()) return;
    if (!node.IsObject()) throw ContentError(Format("{0}: expected a node, found {1}", place, node.Dump()));

    if (const Json* use = node.Find("use")) {
        const Template* base = use->IsString() ? Assets::Current().Find<Template>(use->AsString()) : nullptr;
        if (!base) throw ContentError(Format("{0}: there is no template {1} to use", place, use->Dump()));
        // The base comes back fully expanded, so chains resolve by recursion. "use" is erased
        // before merging so that the result does not carry it on.
        Json merged = base->Expanded();
        node.Erase("use");
        MergeJson(merged, node);
        node = std::move(merged);
    }
    if (Json* children = node.Find("children"); children && !children->IsNull()) {
        if (!children->IsObject()) throw ContentError(place + ": \"children\" must be an object of nodes by name");
        for (auto& [name, child] : children->Members()) ExpandUses(child, place + "/" + name);
    }
}

}  // namespace

const Json& Template::Expanded() const {
    if (!expanded_.IsNull()) return expanded_;
    // If A uses B and B uses A, the second call for A finds the flag set and throws; the outer
    // call's handler then resets it.
    if (std::exchange(isExpanding_, true)) throw ContentError(Name() + ": the template uses itself");
    Json expanded = source_;
    try {
        ExpandUses(expanded, Name());
    } catch (...) {
        isExpanding_ = false;
        throw;
    }
    return expanded_ = std::move(expanded);
}

Node& Template::Instantiate(Node* parent, const std::function<void(Node&)>& place) const {
    Node& node = TemplateBuilder::Build(Name(), Expanded(), parent ? *parent : World::Current().Root());
    if (place) place(node);
    node.RefreshActive();
    return node;
}

void Template::InstantiateAsScene() const {
    Node& top = World::Current().Root();
    // The scene's own node is only a carrier: its children move out from index 0, as each `Detach`
    // shortens the list. They wake together once all have moved.
    Node& scene = TemplateBuilder::Build(Name(), Expanded(), top);
    while (scene.ChildCount() > 0) top.Adopt(scene.Child(0).Detach());
    scene.Detach();
    top.WakeChildren();
}

void Template::Check() const {
    TemplateBuilder::Build(Name(), Expanded(), World::Current().Root()).Detach();
}

}  // namespace engine
