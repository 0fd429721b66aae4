#pragma once

#include <string>
#include <vector>

#include "game/battle/GameSystem.h"
#include "game/battle/stage/StageManager.h"
#include "game/field/Platform.h"
#include "game/field/PlatformGroup.h"
#include "game/field/Weapon.h"
#include "game/field/WeaponGroup.h"
#include "game/tutorial/eFeatureTip.h"
#include "support/GameTest.h"

namespace game {

/// The whole game, seen from the bench: weapons go by their levels (0 is an empty platform), places are world points.
class FieldTest : public GameTest {
protected:
    using Levels = std::vector<int>;

    static std::string IdOf(int level) { return level == 0 ? "" : Format("Weapon1_{0}", level); }

    /// A veteran who has owned every weapon, but has neither automatic merging nor the dragon.
    static SaveBuilder Bench(const Levels& field, const Levels& platforms = {}) {
        const auto ids = [](const Levels& levels) {
            std::vector<std::string> found;
            for (int level : levels) found.push_back(IdOf(level));
            return found;
        };
        const int tips = SaveBuilder::kAllTips & ~static_cast<int>(eFeatureTip::Weapon1_5);
        return SaveBuilder::Veteran().Tips(tips).OwnedUpTo(40).Field(ids(field)).Platforms(ids(platforms));
    }

    static WeaponGroup& Weapons() { return GameSystem::Weapon_Group(); }
    static PlatformGroup& Platforms() { return GameSystem::Instance().PlatformGroup(); }
    static Weapon& WeaponAt(int index) { return *Weapons().Weapons().at(index); }
    static Rect FieldBounds() { return GameSystem::Instance().WeaponPlaceBounds(); }

    static Levels FieldLevels() {
        Levels levels;
        for (const Weapon* weapon : Weapons().Weapons()) levels.push_back(weapon->Level);
        return levels;
    }
    static Levels PlatformLevels() {
        Levels levels;
        for (const Platform* one : Platforms().Platforms)
            levels.push_back(one->EquippedWeapon() ? one->WeaponLevel() : 0);
        return levels;
    }

    void TapAt(Vec2 point) { Game().Tap(Game().WorldToWindow(point)); }
    /// Takes what is at `from` to `to` and keeps holding it. It starts slowly, so the grip slips by little.
    void Carry(Vec2 from, Vec2 to) {
        constexpr int kSteps = 24;
        Game().Down(Game().WorldToWindow(from));
        for (int step = 1; step <= kSteps; ++step) {
            const float share = static_cast<float>(step) / kSteps;
            Game().Move(Game().WorldToWindow(Lerp(from, to, share * share)));
        }
    }
    void Drop(Vec2 from, Vec2 to) {
        Carry(from, to);
        Game().Up();
    }
};

}  // namespace game
