#pragma once

namespace game {

/// Hears when the popup queue starts and when it runs empty.
class IUIOpenObserver {
public:
    virtual void SwitchObserver(bool haveAnyPopupOpen) = 0;

protected:
    ~IUIOpenObserver() = default;
};

class IUIOpenSubject {
public:
    virtual void RegisterUIOpen(IUIOpenObserver& observer) = 0;
    virtual void UnRegisterUIOpen(IUIOpenObserver& observer) = 0;
    virtual void NotifyUIOpen(bool haveAnyPopupOpen) = 0;

protected:
    ~IUIOpenSubject() = default;
};

}  // namespace game
