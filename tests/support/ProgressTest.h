/*
 * Loads the player's record inside a bare application, on a clock that moves when a test calls
 * `Run`. What the record saves lands in the preferences, where `Stored` reads it back through the
 * game's own parser.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "device/Application.h"
#include "device/VirtualClock.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/progress/save/RootMaster.h"
#include "game/progress/save/SaveText.h"

namespace game {

/// A new player's record with the real tables, but no scene around it.
class ProgressTest : public testing::Test {
protected:
    // Members are built in the order of declaration, so the clock, the application and its tables
    // exist before the record loads.
    ProgressTest() { player.Load(); }

    void Run(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            clock.Advance(TimeSpan::FromSeconds(1.0 / 60));
            application.Frame(1.f / 60);
        }
    }

    std::string StoredText() const { return prefs.GetString(RootMaster::SaveKey1); }
    PlayerData Stored() const { return ReadSaveText(StoredText(), clock.Now()).Record; }

    Log::Capture log;
    device::VirtualClock clock;
    device::Application application{{.project = {.packages = {"table"}, .sortingLayers = {"Default"}}}, clock};
    device::Preferences& prefs = application.GetDevice().Preferences();
    PlayerDataSystem& player = PlayerDataSystem::Instance();
};

}  // namespace game
