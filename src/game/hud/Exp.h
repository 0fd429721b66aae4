#pragma once

#include "game/hud/ExplodeAndMove.h"

namespace game {

/// A flyer of experience: a star that pops out of the monster and melts into the light that carries it to the level.
class Exp final : public ExplodeAndMove {
public:
    float SetData(Vec2 startPos, Vec2 fixedPos, float radius, bool isHollow, int order,
                  std::vector<Action> actions) override;

    void Describe(Fields& fields) override;

private:
    Node* transformChild = nullptr;
};

}  // namespace game
