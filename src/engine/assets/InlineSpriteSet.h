#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Sprite.h"

namespace engine {

/// The pictures that a label can show within its text, by index or by name.
class InlineSpriteSet final : public Asset {
public:
    InlineSpriteSet(std::string name, std::vector<const Sprite*> sprites)
        : Asset(std::move(name)), sprites_(std::move(sprites)) {}

    const std::vector<const Sprite*>& Sprites() const { return sprites_; }

private:
    std::vector<const Sprite*> sprites_;
};

}  // namespace engine
