/*
 * Checks how a clock that keeps its state in a folder counts time across sleeps, restarts and new
 * boots. Clocks made by Start share the folder and read the fixture's machine through a callback,
 * so a change to machine shows at once in a clock already running. Pass moves the three readings
 * as real time would, while assigning machine acts as a reboot.
 */
#include "device/SystemClock.h"

#include <gtest/gtest.h>

#include "common/TemporaryFolder.h"
#include "device/VirtualClock.h"

namespace device {
namespace {

class SystemClockTest : public testing::Test {
protected:
    static engine::TimeSpan Hours(double hours) { return engine::TimeSpan::FromHours(hours); }

    SystemClock Start(std::string bootId) {
        return SystemClock(folder.Path(), std::move(bootId), [this] { return machine; });
    }

    void Pass(double hoursAwake, double hoursAsleep = 0) {
        machine.awake += Hours(hoursAwake);
        machine.sinceBoot += Hours(hoursAwake + hoursAsleep);
        machine.wall += Hours(hoursAwake + hoursAsleep);
    }

    double HoursOn(const Clock& clock) const { return (clock.Now() - start).TotalHours(); }

    TemporaryFolder folder;
    // Declared before machine, whose initializer reads it.
    const engine::DateTime start = VirtualClock::DefaultStart();
    MachineTime machine{.wall = start, .awake = Hours(1), .sinceBoot = Hours(3)};
};

TEST_F(SystemClockTest, SettingTheDeviceClockGainsNothingWithinOneBoot) {
    Start("first").Update();
    Pass(1, 1);
    machine.wall += Hours(100);
    const SystemClock clock = Start("first");
    // Of the machine's time since boot, one hour awake and one asleep count; the hundred hours set
    // by hand show only in DeviceNow.
    EXPECT_EQ(HoursOn(clock), 2);
    EXPECT_EQ(clock.DeviceNow(), start + Hours(102));
}

TEST_F(SystemClockTest, ANewBootFollowsTheWallClockButNeverBack) {
    {
        // After Pass the clock is merely destroyed, so its destruction must keep the five hours
        // for the next boot.
        SystemClock clock = Start("first");
        clock.Update();
        Pass(5);
    }
    machine = {.wall = start - Hours(24)};
    EXPECT_EQ(HoursOn(Start("second")), 5);
    machine = {.wall = start + Hours(24)};
    EXPECT_EQ(HoursOn(Start("third")), 24);
}

TEST_F(SystemClockTest, ASleepStaysHiddenUntilTheGameHasPaused) {
    SystemClock clock = Start("first");
    EXPECT_FALSE(clock.HasSlept());
    Pass(1, 8);
    EXPECT_TRUE(clock.HasSlept());
    // The gap between sinceBoot and awake has grown from two hours to ten, yet Now adds only the
    // waking hour until Update.
    EXPECT_EQ(HoursOn(clock), 1);
    clock.Update();
    EXPECT_FALSE(clock.HasSlept());
    EXPECT_EQ(HoursOn(clock), 9);
}

}  // namespace
}  // namespace device
