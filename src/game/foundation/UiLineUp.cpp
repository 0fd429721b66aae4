#include "game/foundation/UiLineUp.h"

#include "game/foundation/UIStation.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {

UiLineUp::UiLineUp() {
    TutorialSystem::Instance().RegisterUIControlling(*this);
}

void UiLineUp::AddToLine(eUI ui, Action action) {
    actions.try_emplace(ui, std::move(action));
    if (std::exchange(isLiningUp, true) || !CanExecuteAction) return;
    UIStation& station = UIStation::Instance();
    station.StartRoutine(ExecuteAtNextFixedStep());
    station.NotifyUIOpen(true);
}

Routine UiLineUp::ExecuteAtNextFixedStep() {
    co_await FixedStep();
    ExecuteAction();
}

void UiLineUp::ExecuteAction() {
    if (actions.empty() || !CanExecuteAction || IsShowing()) return;
    // A copy, since the action may remove its own request.
    const auto [ui, action] = *actions.begin();
    running_ = ui;
    action();
}

// A popup may step aside without giving up its request; it is then shown again when the queue next runs.
bool UiLineUp::IsShowing() const {
    return running_ != eUI::None && (UIStation::IsOpen(running_) || !UIStation::IsExist(running_));
}

void UiLineUp::RemoveAction(eUI ui) {
    actions.erase(ui);
    if (ui == running_) running_ = eUI::None;
    if (!actions.empty()) return ExecuteAction();
    isLiningUp = false;
    UIStation::Instance().NotifyUIOpen(false);
}

void UiLineUp::ControllingObserver(bool controlling) {
    CanExecuteAction = !controlling;
    ExecuteAction();
}

}  // namespace game
