#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace engine {

/// Reads one JSON object of the content into typed members, by field name. Anything wrong throws a `ContentError` that
/// names the place and the value; so does a field that nobody asked for.
///
///     void Describe(Fields& fields) override {
///         fields.Read("speed", speed_);          // optional: keeps its default when absent
///         fields.Link("ButtonFree", ButtonFree);  // the node of that name, unless the template gives a path
///     }
class Fields {
public:
    /// `node` is where links start and `root` the top of its template; both are null for plain data.
    Fields(const Json& object, std::string place, Node* node = nullptr, Node* root = nullptr);

    /// Reads a bool, int, float, string, `Vec2` ([x, y], or one number for both), `Color` ("#RRGGBB" or "#RRGGBBAA"),
    /// `Json`, enumeration (by member name), pointer to an asset (by name), pointer to a node or component (by path),
    /// a type with `Describe(Fields&)` or `static T FromJson(const Json&)`, or a vector, array or optional of these.
    template <class T>
    void Read(std::string_view name, T& value) {
        if (const Json* json = Take(name)) Convert(name, *json, value);
    }

    /// Like `Read`, but the field must be there.
    template <class T>
    void Require(std::string_view name, T& value) {
        if (!object_.Find(name)) Fail(name, "is missing");
        Read(name, value);
    }

    /// A node or component that must exist. Without a path in the template it is the node named like the field, else
    /// the component's own node. A path may start at any depth below this node or, failing that, below the template's
    /// root; "." is this node.
    template <class T>
    void Link(std::string_view name, T*& target) {
        OptionalLink(name, target);
        if (!target) Fail(name, "needs a node of this name with the right component, or a path to one");
    }

    /// Like `Link`, but left null when there is nothing of that name.
    template <class T>
    void OptionalLink(std::string_view name, T*& target) {
        if (const Json* json = Take(name)) return Convert(name, *json, target);
        if constexpr (std::is_same_v<T, Node>) {
            target = Resolve(name);
        } else {
            target = nullptr;
            for (const Node* candidate : {node_->Search(name), node_, Resolve(name)}) {
                if (candidate && !target) target = candidate->Get<T>();
            }
        }
    }

    /// Rejects the content, for a rule that only the reader knows.
    [[noreturn]] void Fail(std::string_view name, std::string_view problem) const;
    /// Throws when the object holds a field that was not read.
    void CheckAllRead() const;

private:
    const Json* Take(std::string_view name);
    Node* Resolve(std::string_view path) const;

    static void Decode(const Json& json, bool& value) { value = json.AsBool(); }
    static void Decode(const Json& json, int& value) { value = json.AsInt(); }
    static void Decode(const Json& json, std::int64_t& value) { value = json.AsInt64(); }
    static void Decode(const Json& json, float& value) { value = json.AsFloat(); }
    static void Decode(const Json& json, std::string& value) { value = json.AsString(); }
    static void Decode(const Json& json, Json& value) { value = json; }
    static void Decode(const Json& json, Vec2& value);
    static void Decode(const Json& json, Color& value);

    template <class T>
    void Convert(std::string_view name, const Json& json, T& value) {
        try {
            if (!TryConvert(name, json, value)) Fail(name, "cannot use " + json.Dump());
        } catch (const JsonError& error) {
            Fail(name, "cannot use " + json.Dump() + ": " + error.what());
        }
    }

    template <class T>
    bool TryConvert(std::string_view name, const Json& json, T& value) {
        if constexpr (std::is_enum_v<T>) {
            const std::optional<T> member = ParseEnum<T>(json.AsString());
            value = member.value_or(value);
            return member.has_value();
        } else if constexpr (requires { T::FromJson(json); }) {
            value = T::FromJson(json);
        } else if constexpr (requires { value.Describe(*this); }) {
            Fields inner(json, place_ + "." + std::string(name), node_, root_);
            value.Describe(inner);
            inner.CheckAllRead();
        } else {
            Decode(json, value);
        }
        return true;
    }

    template <class T>
    bool TryConvert(std::string_view, const Json& json, T*& value) {
        value = nullptr;
        if (json.IsNull()) return true;
        if constexpr (std::is_base_of_v<Asset, T>) {
            value = Assets::Current().Find<std::remove_const_t<T>>(json.AsString());
        } else if constexpr (std::is_same_v<T, Node>) {
            value = Resolve(json.AsString());
        } else if (const Node* node = Resolve(json.AsString())) {
            value = node->Get<T>();
        }
        return value != nullptr;
    }

    template <class T>
    bool TryConvert(std::string_view name, const Json& json, std::vector<T>& values) {
        values.clear();
        for (const Json& item : json.Items()) Convert(name, item, values.emplace_back());
        return true;
    }

    template <class T, std::size_t Count>
    bool TryConvert(std::string_view name, const Json& json, std::array<T, Count>& values) {
        if (json.Items().size() != Count) return false;
        for (std::size_t index = 0; index < Count; ++index) Convert(name, json.Items()[index], values[index]);
        return true;
    }

    template <class T>
    bool TryConvert(std::string_view name, const Json& json, std::optional<T>& value) {
        return TryConvert(name, json, value.emplace());
    }

    const Json& object_;
    std::string place_;
    Node* node_;
    Node* root_;
    std::vector<std::string> taken_;
};

}  // namespace engine
