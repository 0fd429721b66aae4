#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Json.h"

namespace engine {

/// A JSON document that the game interprets itself: a table or a data asset.
class DataAsset final : public Asset {
public:
    DataAsset(std::string name, Json content) : Asset(std::move(name)), content_(std::move(content)) {}

    const Json& Content() const { return content_; }

private:
    Json content_;
};

}  // namespace engine
