/*
 * Runs the settings popup: two mute switches, the store page and the start of the cloud
 * connection. The switches keep no state of their own; a toggle goes through `MusicSystem`, and
 * `ShowSwitches` then reads the result back from `PlayerPrefsSystem`. `StartConnect` launches the
 * `Connect` routine, which guards itself with the sync flag in `GooglePlayServicesManager`.
 */
#include "game/popups/PopupOption.h"

#include "device/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/foundation/EventTriggerListener.h"
#include "game/foundation/MusicSystem.h"
#include "game/foundation/UIStation.h"
#include "game/hud/TextAppVersion.h"
#include "game/popups/PopupKit.h"
#include "game/progress/PlayerPrefsSystem.h"
#include "game/services/GooglePlayServicesManager.h"

namespace game {

REGISTER_COMPONENT(PopupOption);

namespace {

// Stops a running bounce and starts again from 0.85, so quick taps do not leave two tweens working
// on the same scale.
void BounceSwitch(Node& node) {
    tween::Kill(node);
    node.SetLocalScale(0.85f);
    tween::Scale(node, 1.f, 0.25f).SetEase(Ease::OutBack);
}

}  // namespace

void PopupOption::Describe(Fields& fields) {
    PanelPopup::Describe(fields);
    fields.Link("bgm", bgm);
    fields.Link("sound", sound);
    fields.Require("SpriteBGM", SpriteBGM);
    fields.Require("SpriteSound", SpriteSound);
    fields.Link("rateUs", rateUs);
    fields.Link("close", close);
    fields.Link("cloud", cloud);
    fields.Link("TextAppVersion", TextAppVersion);
}

void PopupOption::OnFirstFrame() {
    TextAppVersion->SetFont(PopupKit::PlainFont());
    // The switches are images, not buttons, so their clicks come through an
    // `EventTriggerListener`.
    EventTriggerListener::Get(bgm->GetNode()).onClick = [this](Node&) { ToggleMusic(); };
    EventTriggerListener::Get(sound->GetNode()).onClick = [this](Node&) { ToggleSound(); };
    rateUs->onClick.Add([this] { OpenStorePage(); });
    close->onClick.Add([this] { DoClose(); });
    cloud->onClick.Add([this] { StartConnect(); });
}

void PopupOption::PopShow() {
    UIStation::Canvas<PopupOption>().Show();
}

void PopupOption::Show() {
    PanelPopup::Show();
    // Reads the saved settings at each showing, so the pictures match them even if they changed
    // while the popup was closed.
    ShowSwitches();
}

void PopupOption::Hide() {
    PanelPopup::Hide();
    UIStation::Instance().RemoveAction(eUI::Option);
}

void PopupOption::ToggleMusic() {
    MusicSystem::Instance().SetBGMMute(!PlayerPrefsSystem::IsMuteBGM());
    // Played after the change, so the click sound already falls under the new setting.
    PopupKit::PlaySound(SoundName::ButtonYes);
    ShowSwitches();
    BounceSwitch(bgm->GetNode());
}

void PopupOption::ToggleSound() {
    MusicSystem::Instance().SetSoundMute(!PlayerPrefsSystem::IsMuteSound());
    PopupKit::PlaySound(SoundName::ButtonYes);
    ShowSwitches();
    BounceSwitch(sound->GetNode());
}

void PopupOption::ShowSwitches() {
    // Index 0 is the picture for on, 1 the one for muted.
    bgm->SetSprite(SpriteBGM[PlayerPrefsSystem::IsMuteBGM() ? 1 : 0]);
    sound->SetSprite(SpriteSound[PlayerPrefsSystem::IsMuteSound() ? 1 : 0]);
}

void PopupOption::OpenStorePage() {
    PopupKit::PlaySound(SoundName::ButtonYes);
    device::Device& device = device::Device::Current();
    device.OpenUrl(device.Settings().storeAddress);
}

void PopupOption::StartConnect() {
    // `Connect` sets this flag as it begins, so further presses are ignored while an attempt is
    // under way. A second routine would share and overwrite the same request fields.
    if (GooglePlayServicesManager::IsSyncingGPS()) return;
    PopupKit::PlaySound(SoundName::ButtonYes);
    Launch(Connect());
}

}  // namespace game
