#pragma once

namespace game {

/// Hears when the tutorial takes the screen and when it lets go.
class IUIControllingObserver {
public:
    virtual void ControllingObserver(bool controlling) = 0;

protected:
    ~IUIControllingObserver() = default;
};

class IUIControllingSubject {
public:
    virtual void RegisterUIControlling(IUIControllingObserver& observer) = 0;
    virtual void UnRegisterUIControlling(IUIControllingObserver& observer) = 0;
    virtual void NotifyUIControlling(bool controlling) = 0;

protected:
    ~IUIControllingSubject() = default;
};

}  // namespace game
