#pragma once

#include <string>
#include <vector>

#include "engine/core/Json.h"

namespace engine {

class Component;
class Node;

/// Turns the expanded JSON of a template into nodes and wired components. What it builds is asleep: no created callback
/// has run.
class TemplateBuilder {
public:
    /// Throws `ContentError` for a faulty source, and then leaves nothing behind.
    static Node& Build(const std::string& name, const Json& source, Node& parent);

private:
    struct Pending {
        Component* component;
        const Json* fields;
        std::string place;
    };

    void Fill(Node& node, const Json& source, const std::string& place);
    void Wire(Node& root);

    std::vector<Pending> pending_;
};

}  // namespace engine
