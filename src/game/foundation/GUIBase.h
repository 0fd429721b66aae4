#pragma once

#include "game/foundation/Prelude.h"

namespace game {

/// The base of every popup. A popup is made once, by `UIStation::Canvas`, and then only moves between the station's
/// open layer and its hidden layer, where it stays active but is neither drawn nor touched.
class GUIBase : public Component {
public:
    /// Puts it on top of the open layer and halves the game's sounds.
    virtual void Show();
    /// A popup that came through the queue also calls `UIStation::RemoveAction` in its override.
    virtual void Hide();
    /// Its answer to the back key.
    virtual void EscapeDo() { Hide(); }

    bool IsOpen() const { return enableCanvas && GetNode().Parent() == enableCanvas; }
    void SetAbleCanvas(Node& enable, Node& disable);

    /// Grows `popup` from nothing in half a second and then calls `action`.
    void ShowPopupScale(Node& popup, Action action = {});

protected:
    /// Once, when the popup is made. Overrides call this one too.
    virtual void OnCreate();

    Node* thisRectTrans = nullptr;
    Node* enableCanvas = nullptr;
    Node* disableCanvas = nullptr;
    Curve AnimationCurveScale;

private:
    void OnCreated() final { OnCreate(); }
};

}  // namespace game
