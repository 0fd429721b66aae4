/*
 * Loads the easing curves from their data file and gives code access to the asset through Get.
 */
#include "game/data/AnimationCurveScriptableObject.h"

#include "game/foundation/ResourceStation.h"

namespace game {

AnimationCurveScriptableObject::AnimationCurveScriptableObject(const std::string& name) : Asset(name) {
    Fields fields(ResourceStation::DataFile(eBundle::animationcurve, name), name);
    fields.Require("PopupScale", PopupScale);
    fields.Require("WeaponShowScale", WeaponShowScale);
    // Has to follow the last Require, or a field not yet read would count as left over.
    fields.CheckAllRead();
}

std::vector<std::string> AnimationCurveScriptableObject::NamesIn(eBundle bundle) {
    // Other packages hold no asset of this type.
    if (bundle != eBundle::animationcurve) return {};
    return {"AnimationCurve"};
}

const AnimationCurveScriptableObject& AnimationCurveScriptableObject::Get() {
    return *ResourceStation::LoadAsset<AnimationCurveScriptableObject>(eBundle::animationcurve, "AnimationCurve");
}

}  // namespace game
