/*
 * Runs two routines in a row: Ready deletes the old picture and requests a capture, and
 * WaitingCaptrue looks for the file each frame and shares it once it exists.
 */
#include "game/services/ShareControl.h"

#include "device/Device.h"
#include "engine/draw/ScreenCapture.h"

namespace game::ShareControl {
namespace {

Routine Ready(std::filesystem::path pathName, std::string fileName, Action before, Action after) {
    if (before) before();
    co_await NextFrame();
    std::error_code error;
    // With an error code the call does not throw, and a missing file, as on a first share, is no
    // failure.
    std::filesystem::remove(pathName, error);
    co_await NextFrame();
    ScreenCapture::Request(device::Device::Current().DataPath() / fileName);
    co_await NextFrame();
    if (after) after();
    co_await NextFrame();
}

Routine WaitingCaptrue(std::filesystem::path pathName) {
    std::error_code error;
    // The file is looked for before the time is checked, so one that appears in the last frame is
    // still shared.
    for (float timer = 0; !std::filesystem::exists(pathName, error); timer += DeltaTime()) {
        if (timer >= WAITTING_TIME) co_return;
        co_await NextFrame();
    }
    device::Device::Current().Social().ShareFile(pathName);
}

Routine OneAfterTheOther(Routine first, Routine second) {
    co_await std::move(first);
    co_await std::move(second);
}

}  // namespace

std::filesystem::path PHOTO_PATH_NAME() {
    return device::Device::Current().DataPath() / SHARE_PHOTO_NAME;
}

void Share(Action before, Action after) {
    Share(PHOTO_PATH_NAME(), SHARE_PHOTO_NAME, std::move(before), std::move(after));
}

void Share(std::filesystem::path pathName, std::string fileName, Action before, Action after) {
    // The path is copied into both routines. Arguments are evaluated in no fixed order, so a move
    // could leave the other routine an empty path.
    Launch(OneAfterTheOther(Ready(pathName, std::move(fileName), std::move(before), std::move(after)),
                            WaitingCaptrue(pathName)));
}

}  // namespace game::ShareControl
