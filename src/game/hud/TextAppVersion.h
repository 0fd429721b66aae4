#pragma once

#include "engine/ui/Label.h"
#include "game/foundation/Prelude.h"

namespace game {

/// A label that shows the application's version.
class TextAppVersion final : public Label {
public:
    std::string AppVersion;

private:
    void OnFirstFrame() override;
};

}  // namespace game
