#pragma once

namespace game {

/// The asset packages. A member's name is also the name of the package's file.
enum class eBundle {
    None,
    bgm_stage1,
    sound,
    table,
    ui,
    weapon,
    element,
    game,
    monster,
    item,
    equip,
    animationcurve,
    backgroundiconatlas,
    propertyicon,
    shadowatlas,
    characteratlas,
    tutorial,
    material,
    shader,
    particle,
    font,
    background,
    localsprite,
};

}  // namespace game
