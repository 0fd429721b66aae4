/*
 * Builds the project description from fixed settings and a package list drawn from eBundle, so a
 * new enumerator there becomes a package with no edit here.
 */
#include "game/GameProject.h"

#include "game/foundation/Usefull.h"
#include "game/foundation/eBundle.h"

namespace game {

Project MakeProject() {
    Project project{
        .title = "Twinforge",
        .packages = {},
        .scenes = {"Loading", "Main"},
        .sortingLayers = {"Background", "Monster", "Default", "Bench", "Weapon", "UI", "WeaponDrag", "Popup",
                          "Tutorial", "TutorialRole", "Overlay"},
        .defaultFont = std::string(Usefull::FONT_BALOO_REGULAR),
        .icon = "AppIcon",
    };
    for (const eBundle bundle : EnumMembers<eBundle>()) {
        // None is skipped, so no package bears that name.
        if (bundle != eBundle::None) project.packages.emplace_back(EnumName(bundle));
    }
    return project;
}

}  // namespace game
