#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "device/Clock.h"

namespace device {

/// The machine's clocks at one moment.
struct MachineTime {
    engine::DateTime wall;
    /// Time since the boot, without and with the time spent asleep.
    engine::TimeSpan awake;
    engine::TimeSpan sinceBoot;

    static MachineTime Read();
    /// A text that differs from one boot to the next; empty where the system has none.
    static std::string BootId();
};

/// The real clock. Its trustworthy time is the time since the boot, tied to the wall clock once per boot; the tie is
/// kept in "clock.json" in the data folder.
///
/// A sleep of the machine stays hidden from `Now` until `Update`, so the game can first be paused at the moment it
/// fell asleep. Once a frame:
///
///     const bool slept = clock.HasSlept();
///     if (slept) Pause();
///     clock.Update();
///     if (slept) Resume();
class SystemClock final : public Clock {
public:
    explicit SystemClock(const std::filesystem::path& dataDir, std::string bootId = MachineTime::BootId(),
                         std::function<MachineTime()> read = MachineTime::Read);
    ~SystemClock() override;

    engine::DateTime Now() const override;
    engine::DateTime DeviceNow() const override;

    bool HasSlept() const;
    /// Takes in any sleep or change of time zone, and now and then records how far the time has come.
    void Update();

private:
    engine::TimeSpan TimeAsleep() const;
    void Record();

    std::filesystem::path file_;
    std::string bootId_;
    std::function<MachineTime()> read_;
    engine::DateTime boot_;
    engine::TimeSpan asleep_;
    engine::DateTime recorded_;
};

}  // namespace device
