/*
 * Shows a newly owned weapon next to the two pictures of the old one, and pays gems for sharing
 * it. `PopShow` fetches the canvas and hands both ids to `Show`, which fills in pictures and
 * values and passes the weapon animation to `ShowThen`; a listener on that animation then starts
 * `Reveal`. `Show` keeps the new id in `weaponID`, which `Share` reads later. The `gem` node is
 * both a mark and the payment state: `Show` switches it on, and `PayForSharing` pays only while it
 * is on.
 */
#include "game/popups/PopupNewWeapon.h"

#include "engine/animation/Animator.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/battle/GameSystem.h"
#include "game/data/ValueTable.h"
#include "game/data/WeaponScriptableObject.h"
#include "game/data/WeaponTable.h"
#include "game/foundation/AnimationEventListener.h"
#include "game/foundation/AtlasStation.h"
#include "game/foundation/ResourceStation.h"
#include "game/foundation/UIStation.h"
#include "game/popups/PopupKit.h"
#include "game/services/AnalyticsSystem.h"
#include "game/services/ShareControl.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {

namespace {

// A null weapon clears and disables the image, so a picture from an earlier showing cannot stay
// behind. The native size comes last because it follows the sprite just set.
void ShowWeaponPicture(Image& image, const WeaponScriptableObject* weapon) {
    image.SetSprite(weapon ? weapon->SpriteWeapon : nullptr);
    image.SetEnabled(weapon != nullptr);
    image.SetNativeSize();
}

}  // namespace

REGISTER_COMPONENT(PopupNewWeapon);

PopupNewWeapon::sProperty::sProperty(std::string name, Image& icon, Label& value, Label& hint)
    : Name(std::move(name)), Icon(&icon), Value(&value), Hint(&hint) {
    // The row's name is the key of the icon in the atlas as well as of the weapon's property, so
    // renaming a row in the layout changes both lookups.
    Icon->SetSprite(AtlasStation::Instance().GetSprite(eBundle::propertyicon, Name));
    Value->SetFont(PopupKit::DigitFont());
    Hint->SetFont(PopupKit::DigitFont());
}

void PopupNewWeapon::Describe(Fields& fields) {
    PanelPopup::Describe(fields);
    fields.Link("close", close);
    fields.Link("share", share);
    fields.Link("gem", gem);
    fields.Link("animateWeapon", animateWeapon);
    fields.Link("weaponNew", weaponNew);
    fields.Link("weaponOld_1", weaponOld_1);
    fields.Link("weaponOld_2", weaponOld_2);
    fields.Link("particleParent", particleParent);
    fields.Link("weaponName", weaponName);
    fields.Link("propertyRoot", propertyRoot);
    fields.Link("ShareReward", shareReward_);
}

void PopupNewWeapon::OnCreate() {
    PanelPopup::OnCreate();
    particle = ResourceStation::LoadInstance(eBundle::particle, "NewUIParticle", particleParent).Get<ParticleEffect>();
    // Registered once per popup, not per showing; otherwise each replay of the animation would
    // start one more `Reveal`.
    AnimationEventListener::Add(animateWeapon->GetNode(), "NewWeaponShow02", 0.733f,
                                [this] { StartRoutine(Reveal()); });
    weaponName->SetFont(PopupKit::SdfFont());
    shareReward_->SetText(Format("+{0}", ResourceStation::LoadJson<ValueTable>().Share_NewWeapon_Reward_Gem()));
    // Each child of `propertyRoot` is one row: the label found below the row shows the value, the
    // one below its icon the hint. Row names must differ, since `try_emplace` keeps the first and
    // a second of the same name would never be filled.
    for (const auto& row : propertyRoot->Children()) {
        Image& icon = *row->GetBelow<Image>();
        propertys.try_emplace(row->Name(), row->Name(), icon, *row->GetBelow<Label>(),
                              *icon.GetNode().GetBelow<Label>());
    }
}

void PopupNewWeapon::OnFirstFrame() {
    close->onClick.Add([this] { Hide(); });
    share->onClick.Add([this] {
        Share();
        PayForSharing();
    });
}

void PopupNewWeapon::PopShow(const std::string& oldID, const std::string& newID) {
    UIStation::Canvas<PopupNewWeapon>().Show(oldID, newID);
}

void PopupNewWeapon::Show(const std::string& oldID, const std::string& newID) {
    const WeaponTable& weapons = ResourceStation::LoadJson<WeaponTable>();
    // The level is looked up now and captured by value, so the event does not depend on what
    // `weaponID` holds when the callback runs.
    AnalyticsSystem::SendAnalytics([level = weapons.Level(newID)] { AnalyticsSystem::NewWeapon(level); });
    weaponID = newID;
    weaponName->SetText(PopupKit::Text(newID));

    const auto* newWeapon = ResourceStation::LoadAsset<WeaponScriptableObject>(eBundle::weapon, newID);
    const auto* oldWeapon = ResourceStation::LoadAsset<WeaponScriptableObject>(eBundle::weapon, oldID);
    ShowWeaponPicture(*weaponNew, newWeapon);
    ShowWeaponPicture(*weaponOld_1, oldWeapon);
    ShowWeaponPicture(*weaponOld_2, oldWeapon);
    // If the new weapon's asset is missing, the values are emptied instead of keeping those of the
    // weapon shown before.
    for (const auto& [name, property] : propertys)
        property.Value->SetText(newWeapon ? newWeapon->PropertyStr(name) : "");

    // Makes the reward available again for this showing.
    gem->SetActive(true);
    ShowThen([this] { animateWeapon->Play("Show"); });
}

Routine PopupNewWeapon::Reveal() {
    co_await NextFrame();
    PopupKit::PlaySound(SoundName::NewWeapon);
    particle->Play();
}

void PopupNewWeapon::Share() {
    PopupKit::PlaySound(SoundName::ButtonYes);
    const int level = ResourceStation::LoadJson<WeaponTable>().Level(weaponID);
    AnalyticsSystem::SendAnalytics([level] { AnalyticsSystem::ShareNewWeapon(level); });
    ShareControl::Share({}, {});
}

void PopupNewWeapon::PayForSharing() {
    // Only the node's own flag counts, whatever its parents are. The first press finds it on, pays
    // and switches it off; a second press in the same showing still shares but returns here.
    if (!gem->IsActiveSelf()) return;
    PopupKit::GrantGems(ResourceStation::LoadJson<ValueTable>().Share_NewWeapon_Reward_Gem());
    gem->SetActive(false);
}

void PopupNewWeapon::Hide() {
    PopupKit::PlaySound(SoundName::ButtonNo);
    // Takes the animator out of "Show", so the next showing starts from the waiting state.
    animateWeapon->Play("Wait");
    PanelPopup::Hide();
    UIStation::Instance().RemoveAction(eUI::NewWeapon);
    GameSystem::Instance().NotifyTip(eUI::Shop, true);
    GameSystem::Instance().NotifyTip(eUI::Album, true);

    TutorialSystem& tutorial = TutorialSystem::Instance();
    // The step is finished before the tip is looked up, so the tip task starts with this step
    // already done.
    tutorial.DoneStep("CloseNewWeapon");
    if (tutorial.HadTip(eFeatureTip::Weapon1_5)) tutorial.ActiveTipTask();
}

}  // namespace game
