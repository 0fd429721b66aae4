#pragma once

#include <vector>

#include "game/foundation/Prelude.h"

namespace game {

/// One pooled coin or gem of a reward: it bursts out of a point, above the popups, and flies in a curve to the origin
/// of its parent, which is its counter. Then it goes back to the pool.
class ExplodeAndMove : public Component {
public:
    /// `startPos` is in the world; the burst is centred `fixedPos` from it and ends within `radius`, or exactly on it
    /// when hollow (both in the parent's units). `order` is its place in the burst. The actions run as it lands.
    /// Returns how long it hangs before the flight.
    virtual float SetData(Vec2 startPos, Vec2 fixedPos, float radius, bool isHollow, int order,
                          std::vector<Action> actions);

    void Describe(Fields& fields) override;

protected:
    static constexpr float kBurstSeconds = 0.45f;

private:
    void Fly(float delay, const std::vector<Action>& actions);
    void Land(const std::vector<Action>& actions);

    engine::Canvas* Canvas = nullptr;
};

}  // namespace game
