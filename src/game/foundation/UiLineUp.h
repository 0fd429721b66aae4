#pragma once

#include <map>

#include "game/foundation/IUIControllingObserver.h"
#include "game/foundation/Prelude.h"
#include "game/foundation/eUI.h"

namespace game {

/// The popup queue. It shows one requested popup at a time, the lowest `eUI` first, and none while the tutorial holds
/// it. A request stays queued while its popup shows, until the popup removes it.
class UiLineUp final : public IUIControllingObserver {
public:
    /// Registers with the tutorial.
    UiLineUp();
    UiLineUp(const UiLineUp&) = delete;
    UiLineUp& operator=(const UiLineUp&) = delete;

    /// A second request for the same popup is dropped. An idle queue starts at the next fixed step, so that requests
    /// made together come in their proper order.
    void AddToLine(eUI ui, Action action);
    /// Runs the lowest request, if the queue is free to.
    void ExecuteAction();
    /// The next request runs at once.
    void RemoveAction(eUI ui);
    bool IsLiningUp(eUI ui) const { return actions.contains(ui); }

    void ControllingObserver(bool controlling) override;

private:
    Routine ExecuteAtNextFixedStep();
    bool IsShowing() const;

    bool isLiningUp = false;
    std::map<eUI, Action> actions;
    bool CanExecuteAction = true;
    /// The request that was run last and is still queued.
    eUI running_ = eUI::None;
};

}  // namespace game
