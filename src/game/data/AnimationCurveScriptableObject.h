#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "game/foundation/Prelude.h"
#include "game/foundation/eBundle.h"

namespace game {

/// The easing curves that code uses: the asset "AnimationCurve" of the package `animationcurve`.
struct AnimationCurveScriptableObject final : Asset {
    explicit AnimationCurveScriptableObject(const std::string& name);
    static std::vector<std::string> NamesIn(eBundle bundle);

    Curve PopupScale;
    Curve WeaponShowScale;

    /// The one asset of this type.
    static const AnimationCurveScriptableObject& Get();
};

}  // namespace game
