// The news that the button of a popup should show, or lose, its "something is waiting" mark.
#pragma once

namespace game {

enum class eUI;

class ITipObserver {
public:
    virtual void ShowTip(eUI ui, bool show) = 0;

protected:
    ~ITipObserver() = default;
};

class ITipSubject {
public:
    virtual void RegisterTip(ITipObserver& observer) = 0;
    virtual void NotifyTip(eUI ui, bool show) = 0;

protected:
    ~ITipSubject() = default;
};

}  // namespace game
