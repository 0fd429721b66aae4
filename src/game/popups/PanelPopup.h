#pragma once

#include "game/foundation/GUIBase.h"

namespace game {

/// A popup with one panel that grows in. Hiding it ends whatever the showing still had in store, so nothing of one
/// showing reaches into the next.
class PanelPopup : public GUIBase {
public:
    void Show() override { ShowThen({}); }
    void Hide() override;
    /// What a close button does: the sound, then `Hide`.
    void DoClose();

    void Describe(Fields& fields) override;

    Node* popupGroup = nullptr;

protected:
    /// Shows it, and calls `action` once the panel has grown.
    void ShowThen(Action action);
    void HideAfter(Wait delay);
    bool IsAboutToHide() const { return delayedHide_.IsRunning(); }

private:
    Routine WaitAndHide(Wait delay);

    RoutineHandle delayedHide_;
};

}  // namespace game
