#pragma once

#include <map>
#include <string>

#include "game/popups/PanelPopup.h"

namespace game {

struct WeaponScriptableObject;

/// A weapon's card, which the player can share as a picture. The album shows it directly, past the queue.
class PopupShare final : public PanelPopup {
public:
    void Show(const std::string& weaponID, const WeaponScriptableObject& weaponScriptableObject);
    void Show() override;

    void Describe(Fields& fields) override;

    /// Shows only in the shared picture.
    Image* logo = nullptr;
    Image* background = nullptr;
    Image* photo = nullptr;
    Label* weaponName = nullptr;
    Button* close = nullptr;
    Button* share = nullptr;
    Node* property = nullptr;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void PoseForPicture(bool isPosing);

    std::map<std::string, Label*> properties;
};

}  // namespace game
