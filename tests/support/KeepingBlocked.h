#pragma once

#include <filesystem>
#include <string_view>

#include "device/Device.h"
#include "engine/core/Format.h"
#include "engine/core/StableHash.h"

namespace game {

/// While it lives, the text cannot be kept aside as a file of that kind ("DamagedSave", "ReplacedSave"), though the
/// data folder and the preferences can still be written: a folder stands where its file would go.
class KeepingBlocked {
public:
    KeepingBlocked(std::string_view kind, std::string_view text)
        : path_(device::Device::Current().DataPath() / engine::Format("{0}-{1}.txt", kind, engine::StableHash(text))) {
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
