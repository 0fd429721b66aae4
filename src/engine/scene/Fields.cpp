/*
 * Looks up fields in a JSON object, remembers which were asked for, and resolves node paths.
 * Errors carry the place, which nested objects extend with their field name.
 */
#include "engine/scene/Fields.h"

#include <charconv>

#include "engine/core/ContentError.h"
#include "engine/core/Format.h"

namespace engine {

Fields::Fields(const Json& object, std::string place, Node* node, Node* root)
    : object_(object), place_(std::move(place)), node_(node), root_(root) {
    if (!object.IsObject()) throw ContentError(Format("{0}: expected an object, found {1}", place_, object.Dump()));
}

void Fields::Fail(std::string_view name, std::string_view problem) const {
    throw ContentError(Format("{0}: \"{1}\" {2}", place_, name, problem));
}

void Fields::CheckAllRead() const {
    for (const auto& [name, value] : object_.Members()) {
        // A null value passes even when nobody read it.
        if (!value.IsNull() && std::ranges::find(taken_, name) == taken_.end()) Fail(name, "is not a known field");
    }
}

const Json* Fields::Take(std::string_view name) {
    const Json* json = object_.Find(name);
    if (json) taken_.emplace_back(name);
    return json;
}

Node* Fields::Resolve(std::string_view path) const {
    if (path == ".") return node_;
    // Searches below the node first, then below each ancestor up to the template's root, so the
    // closest scope wins.
    for (Node* scope = node_; scope; scope = scope == root_ ? nullptr : scope->Parent()) {
        if (Node* found = scope->Search(path)) return found;
    }
    // Search looks only below its start, so the root itself needs this test.
    return root_ && root_->Name() == path ? root_ : nullptr;
}

void Fields::Decode(const Json& json, Vec2& value) {
    if (json.IsNumber()) {
        value = Vec2::All(json.AsFloat());
    } else if (json.Items().size() == 2) {
        value = {json.Items()[0].AsFloat(), json.Items()[1].AsFloat()};
    } else {
        throw JsonError("expected [x, y]");
    }
}

void Fields::Decode(const Json& json, Color& value) {
    std::string text = json.AsString();
    // Without alpha the colour is opaque: #FF8000 is read as #FF8000FF.
    if (text.size() == 7) text += "FF";
    unsigned bits = 0;
    const char* end = text.data() + text.size();
    // Parsing must reach the end, which rejects a text with a non-hex digit anywhere.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        throw JsonError("expected #RRGGBB or #RRGGBBAA");
    }
    const auto byte = [bits](int shift) { return static_cast<int>(bits >> shift & 0xFF); };
    value = Color::FromBytes(byte(24), byte(16), byte(8), byte(0));
}

}  // namespace engine
