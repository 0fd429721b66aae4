#pragma once

#include <array>

#include "game/foundation/Prelude.h"

namespace game {

/// For trying out an endless corridor in a scene of its own: the key W takes one step, for which a piece that has been
/// passed is laid in front again. The corridor runs up the screen.
class Dungeon final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    using Pieces = std::array<Node*, 4>;

    void OnFrame() override;
    /// Returns the tween of the piece that was laid in front.
    static Tween Step(const Pieces& pieces);

    Pieces leftWalls_{};
    Pieces rightWalls_{};
    Pieces grounds_{};
    Node* camera_ = nullptr;
    bool IsMoving = false;
};

}  // namespace game
