#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/DateTime.h"

namespace device {

struct ScreenSize {
    int width = 1080;
    int height = 1920;

    bool operator==(const ScreenSize&) const = default;
};

/// What is chosen from outside for one run. The defaults suit a test: nothing in them depends on the machine.
struct Settings {
    /// When empty, the run gets a throw-away folder.
    std::filesystem::path dataDir;
    /// When empty, "cloud" inside the data folder.
    std::filesystem::path cloudDir;
    /// When not given, the screen has the reference shape and the window is fitted to the display.
    std::optional<ScreenSize> size;
    std::string locale = "en_US";
    /// The developer panel and what goes with it.
    bool developer = false;
    /// Behave as inside a development editor, where the save is a pair of plain files.
    bool editor = false;
    /// The account that the game services sign in.
    std::string userName = "player";
    std::string advertAppId = "house";
    std::string advertUnitId = "house-rewarded";
    std::string storeAddress = "https://store.example/twinforge";
    std::optional<std::uint64_t> seed;
    /// Where a virtual clock starts.
    std::optional<engine::DateTime> now;
};

}  // namespace device
