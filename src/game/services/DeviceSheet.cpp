/*
 * Shows a screen that holds the keyboard until it is answered. The stored answer doubles as the
 * open flag, so `Open` needs a callable one, and a second `Close` does nothing.
 */
#include "game/services/DeviceSheet.h"

#include <utility>

#include "engine/input/EventSystem.h"
#include "game/foundation/MusicSystem.h"

namespace game {

void DeviceSheet::Describe(Fields& fields) {
    fields.Link("Screen", screen_);
}

void DeviceSheet::Open(Answer answer) {
    answer_ = std::move(answer);
    screen_->SetActive(true);
}

void DeviceSheet::Close(bool isYes) {
    if (!IsOpen()) return;
    MusicSystem::Instance().PlaySound(isYes ? SoundName::ButtonYes : SoundName::ButtonNo, /*isUI=*/true);
    screen_->SetActive(false);
    World::Current().Events().SetKeyboardFocus(nullptr);
    // The answer is emptied before it is called, so the sheet already counts as closed and the
    // callback may open it again.
    std::exchange(answer_, nullptr)(isYes);
}

void DeviceSheet::OnFrame() {
    // In every frame, because any press lets go of the keyboard.
    if (IsOpen()) World::Current().Events().SetKeyboardFocus(this);
}

void DeviceSheet::OnKey(std::string_view key) {
    if (key == "Escape") Dismiss();
}

}  // namespace game
