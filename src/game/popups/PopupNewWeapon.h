#pragma once

#include <map>
#include <string>

#include "game/popups/PanelPopup.h"

namespace game {

/// Presents a weapon that the player owns for the first time: its two parents clash, and it appears with its name and
/// values. The first press of the share button in a showing pays gems.
class PopupNewWeapon final : public PanelPopup {
public:
    /// One row of values. `Name` is the row's name and the weapon's property.
    struct sProperty {
        /// Also gives the icon its picture and the labels their font.
        sProperty(std::string name, Image& icon, Label& value, Label& hint);

        std::string Name;
        Image* Icon;
        Label* Value;
        Label* Hint;
    };

    static void PopShow(const std::string& oldID, const std::string& newID);
    void Show(const std::string& oldID, const std::string& newID);
    void Hide() override;

    void Describe(Fields& fields) override;

    Button* close = nullptr;
    Button* share = nullptr;
    /// Marks the share button while it still pays.
    Node* gem = nullptr;
    Animator* animateWeapon = nullptr;
    Image* weaponNew = nullptr;
    Image* weaponOld_1 = nullptr;
    Image* weaponOld_2 = nullptr;
    Node* particleParent = nullptr;
    Label* weaponName = nullptr;
    Node* propertyRoot = nullptr;

private:
    using PanelPopup::Show;
    void OnCreate() override;
    void OnFirstFrame() override;
    Routine Reveal();
    void Share();
    void PayForSharing();

    ParticleEffect* particle = nullptr;
    std::map<std::string, sProperty> propertys;
    std::string weaponID;
    Label* shareReward_ = nullptr;
};

}  // namespace game
