#pragma once

#include <functional>
#include <string>

#include "device/Social.h"

namespace device {

/// A desktop has no share sheet, so a shared file opens in the player's own viewer, to be passed on from there.
class DesktopSocial final : public Social {
public:
    explicit DesktopSocial(std::function<void(const std::string& target)> open) : open_(std::move(open)) {}

    void Initialize() override { isInitialized_ = true; }
    bool IsInitialized() const override { return isInitialized_; }
    void ShareFile(const std::filesystem::path& file) override { open_(std::filesystem::absolute(file)); }

private:
    std::function<void(const std::string& target)> open_;
    bool isInitialized_ = false;
};

}  // namespace device
