#pragma once

#include <algorithm>

#include "game/field/AutoMergeStates.h"
#include "game/foundation/UpdateSystem.h"
#include "game/tutorial/IDailyTipObserver.h"

namespace game {

/// Every few seconds it flies two idle twins together and merges them, once the tutorial has got far enough. These
/// merges do not count towards the achievement.
class AutoMerge final : public Component, public IUpdateMono, public IDailyTipObserver {
public:
    void SetState(eAutoMergeStateNow state);
    void ApplyDailyTip(bool isOpen) override;

    float MAX_TIMER() const { return max_timer; }
    /// The seconds until the next attempt.
    float MergeTimer() const { return mergetimer; }
    void SetMergeTimer(float seconds) { mergetimer = std::max(seconds, 0.f); }

    void UpdateDo() override { AutoMergeStateContext.StateUpdate(); }
    bool IsEnable() const override { return IsEnabled(); }
    bool IsActive() const override { return GetNode().IsActive(); }

    eAutoMergeStateNow AutoMergeStateNow = eAutoMergeStateNow::Idle;

private:
    void OnFirstFrame() override;

    float max_timer = 4;
    float mergetimer = max_timer;
    game::AutoMergeStateContext AutoMergeStateContext;
};

}  // namespace game
