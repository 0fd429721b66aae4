#pragma once

namespace game {

/// A feature that changes when the daily rewards open. Until it is first told, it shows them closed.
class IDailyTipObserver {
public:
    virtual void ApplyDailyTip(bool isOpen) = 0;

protected:
    ~IDailyTipObserver() = default;
};

}  // namespace game
