/*
 * Loads the shared assets ahead of use and records when that is finished. `Preload` starts the
 * loads through `BeginLoads`, polls their handles once a frame and then sets the flag that
 * `Preloaded` reads.
 */
#include "game/foundation/PreLoadSystem.h"

#include "engine/assets/Sprite.h"
#include "engine/audio/AudioClip.h"
#include "engine/draw/Font.h"
#include "game/data/AnimationCurveScriptableObject.h"
#include "game/data/EquipScriptableObject.h"
#include "game/data/ItemScriptableObject.h"
#include "game/data/MonsterScriptableObject.h"
#include "game/data/WeaponScriptableObject.h"
#include "game/foundation/AtlasStation.h"
#include "game/foundation/ResourceStation.h"

namespace game {

REGISTER_COMPONENT(PreLoadSystem);

namespace {

// Kept as a global of the world and not in the component, so `Preloaded` needs nothing from a
// `PreLoadSystem` object.
struct PreloadProgress {
    bool preloaded = false;
};

}  // namespace

bool PreLoadSystem::Preloaded() {
    return World::Current().Global<PreloadProgress>().preloaded;
}

std::vector<RoutineHandle> PreLoadSystem::BeginLoads() {
    std::vector<RoutineHandle> loads;
    // Starts a load without waiting for the ones before it. The handle is kept because `Preload`
    // has to know when the last of them ends, whatever their order.
    const auto begin = [&](Routine load) { loads.push_back(StartRoutine(std::move(load))); };

    begin(ResourceStation::PreLoadAllAsset<Font>(eBundle::font));
    begin(ResourceStation::PreLoadAllAsset<AudioClip>(eBundle::sound));
    begin(ResourceStation::PreLoadAllAsset<AudioClip>(eBundle::bgm_stage1));
    begin(ResourceStation::PreLoadAllAsset<WeaponScriptableObject>(eBundle::weapon));
    begin(ResourceStation::PreLoadAllAsset<MonsterScriptableObject>(eBundle::monster));
    begin(ResourceStation::PreLoadAllAsset<AnimationCurveScriptableObject>(eBundle::animationcurve));
    begin(ResourceStation::PreLoadAllAsset<ItemScriptableObject>(eBundle::item));
    begin(ResourceStation::PreLoadAllAsset<EquipScriptableObject>(eBundle::equip));
    for (const eBundle bundle : {eBundle::element, eBundle::ui, eBundle::game, eBundle::particle, eBundle::tutorial}) {
        begin(ResourceStation::PreLoadAllTemplate(bundle));
    }
    begin(ResourceStation::PreLoadAllAsset<Sprite>(eBundle::background));
    AtlasStation::Instance().Initialize();
    begin(ResourceStation::PreLoadAllAsset<SpriteAtlas>(eBundle::backgroundiconatlas));
    begin(ResourceStation::PreLoadAllAsset<SpriteAtlas>(eBundle::shadowatlas));
    return loads;
}

Routine PreLoadSystem::Preload() {
    const std::vector<RoutineHandle> loads = BeginLoads();
    while (std::ranges::any_of(loads, &RoutineHandle::IsRunning)) co_await NextFrame();
    // Reached only when none of the loads is running any more. The flag says that they have ended,
    // not that each one found its assets.
    World::Current().Global<PreloadProgress>().preloaded = true;
}

}  // namespace game
