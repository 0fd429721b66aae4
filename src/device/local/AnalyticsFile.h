#pragma once

#include <filesystem>

#include "device/Analytics.h"
#include "device/Clock.h"

namespace device {

/// Appends each event to a file as one line of JSON. Nothing leaves the machine.
class AnalyticsFile final : public Analytics {
public:
    AnalyticsFile(std::filesystem::path file, const Clock& clock) : file_(std::move(file)), clock_(clock) {}

    void SetUserId(std::string id) override { userId_ = std::move(id); }
    void Send(const std::string& event, const engine::Json& parameters) override;

private:
    std::filesystem::path file_;
    const Clock& clock_;
    std::string userId_;
};

}  // namespace device
