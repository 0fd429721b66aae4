/*
 * Sorts the screen into one of six shape classes and gives out the layout of that class. `SetDPI`
 * measures the safe area and stores the class, `GetDpiValue` reads the matching row, and `Init`
 * passes that row to the observers. So `SetDPI` has to run before `Init`, and observers have to
 * register before it as well. Until `SetDPI` runs, the class is `DPI_16_9`.
 */
#include "game/foundation/DpiSystem.h"

#include <map>

#include "device/Device.h"
#include "game/progress/PlayerPrefsSystem.h"

namespace game {

namespace {

// One row for each aspect class reads best as a table.
// clang-format off
const std::map<eDPI, DpiValue> DpiValues{
    {eDPI::DPI_4_3, {.CameraSize = 9.6f, .Resolutions = {1440, 1920}, .GemTarget = {-6.7f, 0.5f}, .MoneyTarget = {-6.7f, 1.4f}, .WeaponPlaceY = -0.1f, .WeaponPlaceSize = {11, 6}, .WeaponPlaceBackgroundSize = {16.5f, 10.9f}, .SkillPosX = -645, .FairyPos1 = {-25, -510}, .FairyPos2 = {-170, 590}, .FairyPos3 = {-25, 400}, .FairyScale = 1}},
    {eDPI::DPI_16_10, {.CameraSize = 9.6f, .Resolutions = {1200, 1920}, .GemTarget = {-5.5f, 0.5f}, .MoneyTarget = {-5.5f, 1.4f}, .WeaponPlaceY = 0, .WeaponPlaceSize = {8, 5.5f}, .WeaponPlaceBackgroundSize = {14.1f, 10.8f}, .SkillPosX = -530, .FairyPos1 = {-25, -510}, .FairyPos2 = {-70, 605}, .FairyPos3 = {-25, 400}, .FairyScale = 1}},
    {eDPI::DPI_16_9, {.CameraSize = 9.6f, .Resolutions = {1080, 1920}, .GemTarget = {-4.9f, 0.6f}, .MoneyTarget = {-4.9f, 1.5f}, .WeaponPlaceY = 0, .WeaponPlaceSize = {7.5f, 5}, .WeaponPlaceBackgroundSize = {12.8f, 10.8f}, .SkillPosX = -467, .FairyPos1 = {-25, -510}, .FairyPos2 = {-25, 570}, .FairyPos3 = {-25, 400}, .FairyScale = 1}},
    {eDPI::DPI_18_9, {.CameraSize = 10, .Resolutions = {1150, 2300}, .GemTarget = {-4.6f, 1.3f}, .MoneyTarget = {-4.6f, 2.2f}, .WeaponPlaceY = -0.4f, .WeaponPlaceSize = {7, 6.5f}, .WeaponPlaceBackgroundSize = {12.1f, 11.4f}, .SkillPosX = -500, .FairyPos1 = {-25, -690}, .FairyPos2 = {-25, 765}, .FairyPos3 = {-25, 385}, .FairyScale = 0.92f}},
    {eDPI::DPI_195_90, {.CameraSize = 11, .Resolutions = {1080, 2340}, .GemTarget = {-4.65f, 2.1f}, .MoneyTarget = {-4.65f, 3}, .WeaponPlaceY = -0.8f, .WeaponPlaceSize = {7.5f, 7.5f}, .WeaponPlaceBackgroundSize = {12.2f, 12.3f}, .SkillPosX = -467, .FairyPos1 = {-25, -720}, .FairyPos2 = {-25, 800}, .FairyPos3 = {-25, 370}, .FairyScale = 0.85f}},
    {eDPI::DPI_21_9, {.CameraSize = 12.6f, .Resolutions = {1150, 2686}, .GemTarget = {-5, 3.8f}, .MoneyTarget = {-5, 4.7f}, .WeaponPlaceY = -1.5f, .WeaponPlaceSize = {7.5f, 9}, .WeaponPlaceBackgroundSize = {12.8f, 14}, .SkillPosX = -500, .FairyPos1 = {-25, -860}, .FairyPos2 = {-25, 970}, .FairyPos3 = {-25, 355}, .FairyScale = 0.8f}},
};
// clang-format on

eDPI ClassOfShape(device::ScreenSize size) {
    const float ratio = static_cast<float>(size.height) / static_cast<float>(size.width);
    // Rounding lets an exact shape meet its class's number. 1920 over 1200 is slightly above 1.6
    // as a float, so unrounded it would exceed 160 and fall into `DPI_16_9`.
    const double percent = std::nearbyint(static_cast<double>(ratio) * 100);
    // These four numbers are upper bounds in rising order, so the first that fits is the closest:
    // 178 gives `DPI_16_9`, and 179 already gives `DPI_18_9`.
    for (const eDPI shape : {eDPI::DPI_4_3, eDPI::DPI_16_10, eDPI::DPI_16_9, eDPI::DPI_18_9}) {
        if (percent <= static_cast<int>(shape)) return shape;
    }
    // Here the number is a lower bound instead: 2340 over 1080 gives 217 and thus `DPI_195_90`, as
    // does 232, while 233 and above give `DPI_21_9`.
    return percent < static_cast<int>(eDPI::DPI_21_9) ? eDPI::DPI_195_90 : eDPI::DPI_21_9;
}

}  // namespace

void DpiSystem::SetDPI() {
    Instance().nowDPI = ClassOfShape(device::Device::Current().SafeArea());
}

const DpiValue& DpiSystem::GetDpiValue() {
    // `at` throws for a missing key, so a new `eDPI` value needs its row in `DpiValues`.
    return DpiValues.at(NowDPI());
}

void DpiSystem::Init() {
    if (PlayerPrefsSystem::IsLoading()) Notify(GetDpiValue());
}

}  // namespace game
