#pragma once

#include <filesystem>
#include <string_view>

#include "game/progress/save/SLMaster.h"

namespace game {

/// While it lives, the text cannot be kept aside as that kind, though the data folder and the preferences can still be
/// written: a folder stands where its file would go.
class KeepingBlocked {
public:
    KeepingBlocked(SLMaster::Kept kind, std::string_view text) : path_(SLMaster::KeptFile(kind, text)) {
        std::filesystem::remove(path_);
        std::filesystem::create_directories(path_);
    }
    ~KeepingBlocked() { std::filesystem::remove(path_); }
    KeepingBlocked(const KeepingBlocked&) = delete;
    KeepingBlocked& operator=(const KeepingBlocked&) = delete;

private:
    std::filesystem::path path_;
};

}  // namespace game
