#pragma once

#include <functional>
#include <string>

#include "engine/assets/Asset.h"

namespace engine {

/// A sound or a piece of music. It is decoded when it is first played.
class AudioClip final : public Asset {
public:
    AudioClip(std::string name, std::function<std::string()> readOgg)
        : Asset(std::move(name)), readOgg_(std::move(readOgg)) {}

    std::string ReadOgg() const { return readOgg_(); }

private:
    std::function<std::string()> readOgg_;
};

}  // namespace engine
