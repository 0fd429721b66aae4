/*
 * Runs a corridor that moves one step towards the viewer on each press of W, by recycling the
 * rearmost piece of each row. Presses are ignored until the grounds' tween, the last one started,
 * has finished and the rows are reordered.
 */
#include "game/battle/background/Dungeon.h"

#include "engine/input/EventSystem.h"

namespace game {

REGISTER_COMPONENT(Dungeon);

namespace {

constexpr float kDungeonStepSeconds = 2;
constexpr Vec2 kDungeonAhead{0, 1};

}  // namespace

void Dungeon::Describe(Fields& fields) {
    fields.Require("leftWalls", leftWalls_);
    fields.Require("rightWalls", rightWalls_);
    fields.Require("grounds", grounds_);
    fields.Link("camera", camera_);
}

void Dungeon::OnFrame() {
    if (IsMoving || !World::Current().Events().WasKeyPressed("W")) return;
    IsMoving = true;
    Step(leftWalls_);
    Step(rightWalls_);
    tween::LocalJump(*camera_, camera_->LocalPosition(), 0.05f, 3, kDungeonStepSeconds);
    Step(grounds_).OnComplete([this] {
        // The piece laid in front becomes entry 0, so the next step measures from it.
        for (Pieces* row : {&leftWalls_, &rightWalls_, &grounds_}) *row = {(*row)[2], (*row)[0], (*row)[1], (*row)[2]};
        IsMoving = false;
    });
}

Tween Dungeon::Step(const Pieces& pieces) {
    // From 0, 1 and 2 it moves to 1 above entry 0.
    pieces[2]->SetLocalPosition(pieces[0]->LocalPosition() + kDungeonAhead);
    Tween last;
    for (Node* piece : {pieces[0], pieces[1], pieces[2]}) {
        last = tween::LocalMove(*piece, piece->LocalPosition() - kDungeonAhead, kDungeonStepSeconds);
    }
    return last;
}

}  // namespace game
