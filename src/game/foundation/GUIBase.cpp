/*
 * Opens and closes popups by moving them between two layers, and lowers the game's sounds
 * meanwhile. `SetAbleCanvas` has to name both layers before the first `Show` or `Hide`.
 */
#include "game/foundation/GUIBase.h"

#include "game/data/AnimationCurveScriptableObject.h"
#include "game/foundation/MusicSystem.h"

namespace game {

void GUIBase::OnCreate() {
    thisRectTrans = &GetNode();
    AnimationCurveScale = AnimationCurveScriptableObject::Get().PopupScale;
}

void GUIBase::Show() {
    GetNode().SetParent(enableCanvas, Keep::Local);
    GetNode().SetAsLastSibling();
    MusicSystem::Instance().SetVolumeDown(true);
}

void GUIBase::Hide() {
    GetNode().SetParent(disableCanvas, Keep::Local);
    MusicSystem::Instance().SetVolumeDown(false);
}

void GUIBase::SetAbleCanvas(Node& enable, Node& disable) {
    enableCanvas = &enable;
    disableCanvas = &disable;
}

void GUIBase::ShowPopupScale(Node& popup, Action action) {
    constexpr float kSeconds = 0.5f;
    // Set at once, so that the popup does not appear at full size before the tween starts.
    popup.SetLocalScale(0);
    const Tween growing = tween::Scale(popup, 1.f, kSeconds).SetEase(AnimationCurveScale);
    if (action) growing.OnComplete(std::move(action));
}

}  // namespace game
