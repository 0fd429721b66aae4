/*
 * Fills a weapon's card and opens it, then hands its share button's work to `ShareControl`. On
 * creation the rows under `property` are indexed by node name, and the two-argument `Show` uses
 * that index to fill each value before it calls the plain `Show`. Sharing passes in two callbacks,
 * one that poses the card for the picture and one that restores it.
 */
#include "game/popups/PopupShare.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/WeaponScriptableObject.h"
#include "game/foundation/AtlasStation.h"
#include "game/popups/PopupKit.h"
#include "game/services/ShareControl.h"

namespace game {

REGISTER_COMPONENT(PopupShare);

void PopupShare::Describe(Fields& fields) {
    PanelPopup::Describe(fields);
    fields.Link("logo", logo);
    fields.Link("background", background);
    fields.Link("photo", photo);
    fields.Link("weaponName", weaponName);
    fields.Link("close", close);
    fields.Link("share", share);
    fields.Link("property", property);
}

void PopupShare::OnCreate() {
    PanelPopup::OnCreate();
    // The row's node name is the key for everything: it picks the icon sprite here and the value
    // from `PropertyStr` later, so renaming a node changes both. Each row needs a `Label` and an
    // `Image` below it, with another `Label` below the image, since all three are dereferenced
    // unchecked.
    for (const auto& row : property->Children()) {
        Label& value = *row->GetBelow<Label>();
        Image& icon = *row->GetBelow<Image>();
        value.SetFont(PopupKit::PlainFont());
        icon.SetSprite(AtlasStation::Instance().GetSprite(eBundle::propertyicon, row->Name()));
        icon.GetNode().GetBelow<Label>()->SetFont(PopupKit::DigitFont());
        properties[row->Name()] = &value;
    }
    weaponName->SetFont(PopupKit::SdfFont());
}

void PopupShare::OnFirstFrame() {
    close->onClick.Add([this] { Hide(); });
    share->onClick.Add([this] {
        PopupKit::PlaySound(SoundName::ButtonYes);
        ShareControl::Share([this] { PoseForPicture(true); }, [this] { PoseForPicture(false); });
    });
}

void PopupShare::Show(const std::string& weaponID, const WeaponScriptableObject& weaponScriptableObject) {
    photo->SetSprite(weaponScriptableObject.SpriteWeapon);
    // Follows `SetSprite`, because the native size comes from the sprite just set.
    photo->SetNativeSize();
    background->SetSprite(weaponScriptableObject.SpriteShareBack);
    weaponName->SetText(PopupKit::Text(weaponID));
    for (const auto& [name, value] : properties) value->SetText(weaponScriptableObject.PropertyStr(name));
    Show();
}

void PopupShare::Show() {
    PopupKit::PlaySound(SoundName::ButtonNo);
    PanelPopup::Show();
}

void PopupShare::PoseForPicture(bool isPosing) {
    logo->SetColor(isPosing ? Color::White() : Color::Clear());
    // The card stays the last sibling afterwards; ending the pose reverts only the logo and the
    // close button.
    if (isPosing) GetNode().SetAsLastSibling();
    close->GetNode().SetActive(!isPosing);
}

}  // namespace game
