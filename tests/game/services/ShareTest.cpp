/*
 * Shares a screenshot through the simulated device, with an older picture already lying at the
 * target path.
 */
#include "engine/core/Files.h"
#include "game/services/ShareControl.h"
#include "support/GameTest.h"

namespace game {
namespace {

using ShareTest = GameTest;

TEST_F(ShareTest, TheNewPictureIsSharedAndNeverTheOldOne) {
    Start(SaveBuilder::Veteran());
    const std::filesystem::path file = ShareControl::PathName();
    ASSERT_TRUE(WriteFileAtomically(file, "old"));

    std::string seenAfter;
    ShareControl::Share({}, [&] { seenAfter = ReadFile(file).value_or(""); });
    Game().Frames(3);
    // A PNG begins with these four bytes; "old" would mean that the callback ran before the new
    // picture was written.
    EXPECT_TRUE(seenAfter.starts_with("\x89PNG"));
    Game().Wait(2);
    EXPECT_EQ(Game().GetDevice().Opened(), std::vector{file.string()});

    // A capture that does not arrive where it is expected.
    ShareControl::Share(file, "Elsewhere.png", {}, {});
    Game().Wait(2);
    // Still the one from the first share.
    EXPECT_EQ(Game().GetDevice().Opened().size(), 1u);
}

}  // namespace
}  // namespace game
