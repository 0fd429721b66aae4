#pragma once

#include <optional>

#include "common/TemporaryFolder.h"
#include "device/Device.h"
#include "device/VirtualClock.h"

/// A device on a folder of its own that can be killed and started again.
class TestDevice {
public:
    explicit TestDevice(device::Settings settings = {}) : settings_(std::move(settings)) {
        settings_.dataDir = folder_.Path();
        KillAndStart();
    }

    device::Device* operator->() { return &*device_; }

    void KillAndStart() { device_.emplace(settings_, clock_); }

    /// Runs frames of a tenth of a second each.
    void Frames(int count = 10) {
        for (int frame = 0; frame < count; ++frame) {
            clock_.Advance(engine::TimeSpan::FromSeconds(0.1));
            device_->Poll();
            device_->Preferences().Commit();
        }
    }

private:
    TemporaryFolder folder_;
    device::Settings settings_;
    device::VirtualClock clock_;
    std::optional<device::Device> device_;
};
