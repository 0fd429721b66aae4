#pragma once

namespace game {

/// The hit and skill effects. A member's name (`EnumName`) is that of its particle template and of its pool; the weapon
/// table stores the number.
enum class eEffect {
    None,
    KEL_fight01,
    KEL_fight02,
    KEL_fight03,
    KEL_fight04,
    ParticleLightning_blue,
    ParticleLightning,
    ManualSlash1,
    ManualSlash2,
    None9,
    None10,
    KEL_fight11,
    KEL_fight12,
    KEL_fight13,
    KEL_fight14,
    KEL_fight15,
    KEL_fight16,
    KEL_fight17,
    KEL_fight18,
    KEL_fight19,
    KEL_fight20,
    KEL_fight21,
    KEL_fight22,
    KEL_fight23,
    KEL_fight24,
    KEL_fight25,
    KEL_fight26,
    TutorialSlash,
};

}  // namespace game
