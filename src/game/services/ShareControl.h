#pragma once

#include <filesystem>
#include <string>

#include "game/foundation/Prelude.h"

/// Takes a screenshot and hands it to the device's share sheet. The last picture is deleted first, so a capture that
/// fails shares nothing.
namespace game::ShareControl {

inline constexpr const char* SHARE_PHOTO_NAME = "ScreenShot.png";
/// How many seconds the picture may take to appear.
inline constexpr float WAITTING_TIME = 1;

/// The picture in the data folder.
std::filesystem::path PHOTO_PATH_NAME();
inline std::filesystem::path PathName() {
    return PHOTO_PATH_NAME();
}

/// `before` runs at once, two frames ahead of the capture, and `after` one frame behind it; either may be empty.
void Share(Action before = {}, Action after = {});
/// `pathName` is where `fileName` lies in the data folder.
void Share(std::filesystem::path pathName, std::string fileName, Action before, Action after);

}  // namespace game::ShareControl
