#pragma once

#include <vector>

#include "game/foundation/Prelude.h"

namespace game {

/// For trying out landscape layers in a scene of their own: the key T plays one move.
class TestBackground final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void RotateLayers(Vec2 lastPosition, Vec2 lastScale);

    Node* rectTransform = nullptr;
    /// Nearest first.
    std::vector<SpriteRenderer*> background;
};

}  // namespace game
