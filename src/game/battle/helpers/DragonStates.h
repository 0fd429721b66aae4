// The dragon's states: absent, waiting to fire, firing, and walking, which is also how it makes its entrance.
#pragma once

#include "game/foundation/StateContext.h"

namespace game {

class DragonManager;

enum class eDragonStateNow { Idle, CD, Attack, Show, Walk };

class IDragonState {
public:
    virtual ~IDragonState() = default;

    virtual void StateStart() = 0;
    virtual void StateEnd() {}

protected:
    /// Writes `value` into the owner.
    IDragonState(game::DragonManager& owner, eDragonStateNow value);

    game::DragonManager& DragonManager;
};

using DragonStateContext = StateContext<IDragonState>;

class DragonStateIdle final : public IDragonState {
public:
    explicit DragonStateIdle(game::DragonManager& owner) : IDragonState(owner, eDragonStateNow::Idle) {}

    void StateStart() override;
};

class DragonStateCD final : public IDragonState {
public:
    explicit DragonStateCD(game::DragonManager& owner) : IDragonState(owner, eDragonStateNow::CD) {}

    void StateStart() override;
    void StateEnd() override { EnumeratorCD.Stop(); }

private:
    RoutineHandle EnumeratorCD;
};

class DragonStateAttack final : public IDragonState {
public:
    /// How long it looks for a target in vain, and how long the fire takes to land.
    static constexpr float SecondAttack = 0.5f;
    static constexpr float SecondDragonFire = 0.6f;

    explicit DragonStateAttack(game::DragonManager& owner) : IDragonState(owner, eDragonStateNow::Attack) {}

    void StateStart() override;
};

class DragonStateWalk final : public IDragonState {
public:
    static constexpr float SecondShow = 2;
    static constexpr float SecondWalk = 3.2f;

    DragonStateWalk(game::DragonManager& owner, bool isFirstShow)
        : IDragonState(owner, isFirstShow ? eDragonStateNow::Show : eDragonStateNow::Walk), IsFirstShow(isFirstShow) {}

    void StateStart() override;

private:
    bool IsFirstShow;
};

}  // namespace game
