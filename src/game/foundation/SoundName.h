#pragma once

namespace game {

/// The music tracks. A member's name is that of its clip.
enum class BGMName { None, Ch_Forest, Ch_Grassland, Ch_Desert, BossBattle };

/// The sound effects. A member's name is that of its clip in the package `sound`.
enum class SoundName {
    None,
    ButtonYes,
    ButtonNo,
    BossWarning,
    BossFail,
    ClickClone,
    ClickCloneShow,
    Fight01,
    Fight02,
    Fight03,
    Fight04,
    Fight05,
    Fight11,
    Fight12,
    Fight13,
    Fight14,
    Fight15,
    Fight16,
    Fight17,
    Fight18,
    Fight19,
    Fight20,
    Fight21,
    Fight22,
    Fight23,
    Fight24,
    Fight25,
    Fight26,
    GetMoney,
    GetGem,
    ItemGet,
    LevelUp,
    Merge,
    Moving,
    MonsterShow,
    MonsterDie,
    NewWeapon,
    ShopMoneyBuy,
    TreasureOpen,
    TapAttack1,
    TapAttack2,
    WheelStart,
    WheelStop,
    DragonFire,
    X2Attack,
    OfflineNormal,
    OfflineX2,
};

}  // namespace game
