/*
 * Builds a template's tree in two phases, so that components can refer to nodes and components
 * anywhere in it. `Fill` walks the JSON, makes nodes and components, and queues each component
 * with its JSON. `Wire` then reads the fields from that queue, when the whole tree exists. A
 * failure in either phase takes the partial tree out of its parent again.
 */
#include "engine/scene/TemplateBuilder.h"

#include <cctype>
#include <map>

#include "engine/core/ContentError.h"
#include "engine/core/Format.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace engine {
namespace {

struct Anchors {
    Rect span{{0.5f, 0.5f}, {0.5f, 0.5f}};

    // Accepts a name or four fractions. "fill-top" gives min (0, 1) and max (1, 1): the parent's
    // full width, with no height, along its top edge. Unknown names and arrays of another length
    // throw.
    static Anchors FromJson(const Json& json) {
        static const std::map<std::string, Rect> kNamed = {
            {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"top", {{0.5f, 1}, {0.5f, 1}}},
            {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"left", {{0, 0.5f}, {0, 0.5f}}},
            {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top-left", {{0, 1}, {0, 1}}},
            {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
            {"bottom-right", {{1, 0}, {1, 0}}},       {"fill", {{0, 0}, {1, 1}}},
            {"fill-top", {{0, 1}, {1, 1}}},           {"fill-bottom", {{0, 0}, {1, 0}}},
            {"fill-left", {{0, 0}, {0, 1}}},          {"fill-right", {{1, 0}, {1, 1}}},
            {"fill-x", {{0, 0.5f}, {1, 0.5f}}},       {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
        };
        if (json.IsString()) {
            const auto found = kNamed.find(json.AsString());
            if (found == kNamed.end()) throw JsonError("no anchor has this name");
            return {found->second};
        }
        const auto& items = json.Items();
        if (items.size() != 4) throw JsonError("expected [minX, minY, maxX, maxY]");
        return {{{items[0].AsFloat(), items[1].AsFloat()}, {items[2].AsFloat(), items[3].AsFloat()}}};
    }
};

template <class T>
T ReadOr(Fields& fields, std::string_view name, T value) {
    fields.Read(name, value);
    return value;
}

void ReadPlacement(Node& node, const Json& properties, const std::string& place) {
    Fields fields(properties, place);
    const Rect anchors = ReadOr(fields, "anchor", Anchors{}).span;
    node.SetAnchors(anchors.min, anchors.max);
    // The key in "children" has named the node already; a "name" property replaces that, which
    // lets siblings share a name although their keys differ.
    node.SetName(ReadOr(fields, "name", node.Name()));
    node.SetLayer(ReadOr(fields, "layer", 0));
    node.SetOpacity(ReadOr(fields, "opacity", 1.f));
    node.SetPivot(ReadOr(fields, "pivot", node.Pivot()));
    node.SetAnchoredPosition(ReadOr(fields, "position", Vec2{}));
    node.SetSizeDelta(ReadOr(fields, "size", Vec2{}));
    node.SetLocalScale(ReadOr(fields, "scale", Vec2::All(1)));
    node.SetLocalRotation(ReadOr(fields, "rotation", 0.f));
    node.SetYaw(ReadOr(fields, "yaw", 0.f));
    // Only ever switches it off, which cannot wake anything.
    node.SetActive(ReadOr(fields, "active", true));
    // Rejects leftover properties, so a misspelt key is reported instead of silently having no
    // effect.
    fields.CheckAllRead();
}

}  // namespace

Node& TemplateBuilder::Build(const std::string& name, const Json& source, Node& parent) {
    Node& root = parent.AddSleepingChild(name);
    try {
        TemplateBuilder builder;
        builder.Fill(root, source, name);
        builder.Wire(root);
    } catch (...) {
        // Dropping the detached pointer frees the root with all that was built below it.
        root.Detach();
        throw;
    }
    return root;
}

// The case of a key's first letter decides its meaning: upper case names a component, anything
// else is a property of the node. Null values are skipped, so a null removes an inherited
// component, property or child.
void TemplateBuilder::Fill(Node& node, const Json& source, const std::string& place) {
    Json properties = Json::Object();
    for (const auto& [key, value] : source.Members()) {
        if (value.IsNull() || key == "children") continue;
        if (!std::isupper(static_cast<unsigned char>(key[0]))) {
            properties.Set(key, value);
        } else if (auto component = ComponentRegistry::Make(key)) {
            // The queue points into `source`, so the JSON must stay alive and unchanged until
            // `Wire` is done.
            pending_.push_back({&node.Attach(std::move(component)), &value, place + " " + key});
        } else {
            throw ContentError(Format("{0}: \"{1}\" is not a known component", place, key));
        }
    }
    ReadPlacement(node, properties, place);

    if (const Json* children = source.Find("children"); children && !children->IsNull()) {
        for (const auto& [name, child] : children->Members()) {
            if (!child.IsNull()) Fill(node.AddSleepingChild(name), child, place + "/" + name);
        }
    }
}

// `OnWired` waits for a second loop because a component may look at others there, and all of them
// must have read their fields by then.
void TemplateBuilder::Wire(Node& root) {
    for (const auto& [component, source, place] : pending_) {
        Fields fields(*source, place, &component->GetNode(), &root);
        fields.Read("enabled", component->isEnabled_);
        component->Describe(fields);
        fields.CheckAllRead();
    }
    for (const Pending& pending : pending_) pending.component->OnWired();
}

}  // namespace engine
