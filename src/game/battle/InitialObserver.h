// The news that the battle scene has finished starting up.
#pragma once

namespace game {

class IInitialObserver {
public:
    virtual void OnInitialEnd() = 0;

protected:
    ~IInitialObserver() = default;
};

class IInitialSubject {
public:
    virtual void Register(IInitialObserver& observer) = 0;
    virtual void NotifyEnd() = 0;

protected:
    ~IInitialSubject() = default;
};

}  // namespace game
