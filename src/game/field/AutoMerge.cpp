/*
 * Runs automatic merging as a state machine that starts idle; the daily tip switches it to the
 * countdown or back, and `UpdateDo` advances the current state.
 */
#include "game/field/AutoMerge.h"

#include "game/tutorial/TutorialSystem.h"

namespace game {

REGISTER_COMPONENT(AutoMerge);

void AutoMerge::OnFirstFrame() {
    // Comes first: set after `RegisterDailyTip`, it would overwrite a state that `ApplyDailyTip`
    // had already chosen.
    SetState(eAutoMergeStateNow::Idle);
    UpdateSystem::Instance().AddToList(*this);
    TutorialSystem::Instance().RegisterDailyTip(*this);
}

void AutoMerge::SetState(eAutoMergeStateNow state) {
    auto& context = AutoMergeStateContext;
    // Each call makes a fresh state object, even for the state already running.
    switch (state) {
        case eAutoMergeStateNow::Idle: return context.SetState(std::make_unique<AutoMergeStateIdle>(*this));
        case eAutoMergeStateNow::CD: return context.SetState(std::make_unique<AutoMergeStateCD>(*this));
        case eAutoMergeStateNow::Merge: return context.SetState(std::make_unique<AutoMergeStateMerge>(*this));
    }
}

void AutoMerge::ApplyDailyTip(bool isOpen) {
    SetState(isOpen ? eAutoMergeStateNow::CD : eAutoMergeStateNow::Idle);
}

}  // namespace game
