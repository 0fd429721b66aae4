#pragma once

#include <string>

namespace game {

/// The popups, in the order in which the queue shows them. A member's class and its template in the package `ui` are
/// both named "Popup" and then the member. `Character` and `NewChapter` only keep their places.
enum class eUI {
    None,
    Quit,
    Album,
    Shop,
    Share,
    Option,
    NoSpace,
    Rate,
    SpeedUp,
    Achievement,
    IAP,
    Character,
    NewWeapon,
    Offline = 14,
    Daily,
    LevelUp,
    PowerUPinfo,
    OpenBox,
    DailyWheel,
    WheelReward,
    NoGem,
    NoBox,
    BonusGem,
    BonusCD_Content,
    NewChapter,
    DefeatBoss,
    Information,
    Loading,
    NoSave,
};

/// What belongs to a member of `eUI`: the names of its class and of its template, both empty for `None`.
class aUIAttribute {
public:
    static aUIAttribute Retrieve(eUI ui);
    static std::string GetClassType(eUI ui) { return Retrieve(ui).ClassType(); }
    static std::string GetFileName(eUI ui) { return Retrieve(ui).Name(); }

    const std::string& ClassType() const { return classType; }
    const std::string& Name() const { return name; }

private:
    std::string classType;
    std::string name;
};

}  // namespace game
