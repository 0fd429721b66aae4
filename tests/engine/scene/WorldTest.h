#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "engine/scene/World.h"

namespace engine {

/// An empty 16:9 world, with a list in which tests record what happened.
class WorldTest : public testing::Test {
protected:
    void Run(int frames) {
        for (int frame = 0; frame < frames; ++frame) world.Frame(1.f / 60);
    }

    static Node& Make(std::string_view json, Node* parent = nullptr) {
        return Template("Test", Json::Parse(json)).Instantiate(parent);
    }

    /// What was recorded since the last call.
    std::vector<std::string> Seen() { return std::exchange(seen, {}); }

    std::vector<std::string> seen;
    World world{{.sortingLayers = {"Back", "Default", "Front"}}, 16.f / 9};
};

}  // namespace engine
