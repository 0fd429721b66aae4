#pragma once

#include <filesystem>
#include <vector>

#include "engine/scene/World.h"

namespace engine {

/// The screenshots that the game has asked for. Each is written as a PNG when the current frame is drawn, and appears
/// whole or, after a failure, not at all.
struct ScreenCapture {
    static void Request(std::filesystem::path file) { Pending().push_back(std::move(file)); }
    static std::vector<std::filesystem::path>& Pending() { return World::Current().Global<ScreenCapture>().files; }

    std::vector<std::filesystem::path> files;
};

}  // namespace engine
