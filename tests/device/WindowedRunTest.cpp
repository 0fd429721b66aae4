#include "device/WindowedRun.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <sstream>
#include <utility>
#include <vector>

#include "common/TemporaryFolder.h"
#include "device/DataFolder.h"

namespace device {
namespace {

struct Told {
    int status = 0;
    std::string errors;
    std::vector<std::pair<std::string, std::string>> boxes;
};

/// Starts the game from the desktop on an invisible screen, with the boxes it shows kept instead.
Told StartOn(const std::filesystem::path& dataDir) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    Told told;
    std::ostringstream errors;
    told.status = RunFromDesktop(
        {.title = "Twinforge"}, {.dataDir = dataDir}, nullptr, errors,
        [&](const std::string& title, const std::string& message) { told.boxes.emplace_back(title, message); });
    told.errors = errors.str();
    return told;
}

TEST(WindowedRunTest, AStartThatCannotGoOnSaysWhyOnStandardErrorAndInABox) {
    const TemporaryFolder folderInPlace;
    std::filesystem::create_directory(folderInPlace / "preferences.db");
    const TemporaryFolder taken;
    const DataFolder otherGame(taken.Path());

    // No folder at all is what a start from the desktop meets when the system cannot make the usual one.
    const std::pair<std::filesystem::path, const char*> cases[] = {{folderInPlace.Path(), "it is a folder"},
                                                                   {taken.Path(), "already running"},
                                                                   {"", "Cannot make a folder for the save"}};
    for (const auto& [folder, reason] : cases) {
        const Told told = StartOn(folder);
        EXPECT_EQ(told.status, 1) << reason;
        ASSERT_EQ(told.boxes.size(), 1u) << reason;
        const auto& [title, message] = told.boxes.front();
        EXPECT_EQ(title, "Twinforge");
        EXPECT_THAT(message, testing::HasSubstr(reason));
        EXPECT_EQ(told.errors, "twinforge: " + message + "\n");
    }
}

}  // namespace
}  // namespace device
