#pragma once

#include "game/foundation/Prelude.h"

namespace game {

/// Gives depth to a sheet that is seen straight on: the further it is turned, the nearer it seems, the darker it gets
/// and the wider the shadow that it casts on the page beneath.
class SheetLighting final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnLateFrame() override;

    Node* shade_ = nullptr;
    Node* shadow_ = nullptr;
};

}  // namespace game
