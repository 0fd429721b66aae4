/*
 * Runs a whole application on the real clock code while the test plays the machine underneath it.
 * Play moves the three machine times by one frame, passes them to the clock and then runs the
 * frame; SetDeviceClockBy and Sleep make them jump between frames. The data folder outlives each
 * application, so Open starts the next run from what the last one stored.
 */
#include "common/FullDisk.h"
#include "common/TemporaryFolder.h"
#include "device/Application.h"
#include "device/DeviceError.h"
#include "device/SystemClock.h"
#include "device/WindowedRun.h"
#include "game/GameProject.h"
#include "game/battle/GameSystem.h"
#include "game/battle/cooldown/AdsGachaSystem.h"
#include "game/field/PlatformGroup.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/progress/ValueSystem.h"

#include "support/SaveBuilder.h"
#include "support/ScopedTimeZone.h"

#include <gmock/gmock.h>

namespace game {
namespace {

/// The game on the real `SystemClock`, run as the window runs it, but on a machine whose clocks the test sets. It
/// begins at noon, with today's reward taken and the free box four hours away.
class MachineTroubleTest : public testing::Test {
protected:
    MachineTroubleTest() {
        Open();
        const SaveBuilder save = SaveBuilder::Veteran()
                                     .Platforms({"Weapon1_1"})
                                     .Root("TomorrowTime", "2030-01-02T05:00:00")
                                     .Scene("FreeGachaCDEndTime", "2030-01-01T16:00:00Z");
        Prefs().SetString("GameSave1", save.Text());
        Play(5);
        // The builder's text leaves members out, so it loads repaired; what the game saves must not need repair.
        log.Clear();
    }

    void Open() {
        // The application is built on the clock, so it must go before emplace destroys the old
        // one. Machine times and folder are kept, as nothing but the process ends.
        application.reset();
        clock.emplace(folder.Path(), bootId, [this] { return machine; });
        application.emplace(
            device::Application::Options{.project = MakeProject(), .settings = {.dataDir = folder.Path(), .seed = 1}},
            *clock);
    }

    void Play(int seconds) {
        const TimeSpan frame = TimeSpan::FromSeconds(0.05);
        for (int count = 0; count < seconds * 20; ++count) {
            machine = {machine.wall + frame, machine.awake + frame, machine.sinceBoot + frame};
            device::UpdateClock(*clock, *application);
            application->Frame(0.05f);
        }
    }

    void Restart() {
        application->Quit();
        Open();
        Play(5);
    }

    void MinimiseAndRestore() {
        for (const bool isPaused : {true, false}) {
            application->SetPaused(isPaused);
            Play(1);
        }
    }

    void SetDeviceClockBy(double hours) { machine.wall += TimeSpan::FromHours(hours); }
    void Sleep(double hours) {
        // Asleep, the machine keeps the wall clock and the time since boot running, but not its
        // time awake.
        SetDeviceClockBy(hours);
        machine.sinceBoot += TimeSpan::FromHours(hours);
    }

    device::Preferences& Prefs() { return application->GetDevice().Preferences(); }
    long MinutesToFreeBox() const {
        // Rounding hides the seconds of play: SettingTheClockMovesNothingButTheLoginDay has played
        // 5 + 3 * 7 = 26 seconds by its last look, which leaves 239.6 minutes.
        return std::lround((GameSystem::AdsGachaSystem().EndTime() - clock->Now()).TotalMinutes());
    }
    static int LoginDay() { return PlayerDataSystem::Instance().LogineDays(); }
    /// With the daily tip's bonus of one half.
    static long MinutesPaid() {
        const BigValue perMinute = GameSystem::Instance().PlatformGroup().MagicNumberX * 1.5;
        return std::lround((ValueSystem::Instance().OfflineMoney() / perMinute).ToDouble());
    }

    Log::Capture log;
    ScopedTimeZone home{"UTC0"};
    TemporaryFolder folder;
    std::string bootId = "first";
    device::MachineTime machine{.wall = DateTime(2030, 1, 1, 12, 0, 0, DateTime::Zone::Universal)};
    std::optional<device::SystemClock> clock;
    std::optional<device::Application> application;
};

TEST_F(MachineTroubleTest, SettingTheClockMovesNothingButTheLoginDay) {
    // The save's next day begins at 05:00 on 2 January. The first jump goes back over eleven
    // years, the second lands 30 hours after the first noon, at 18:00 on the 2nd, and the third
    // returns to the 1st, where the day already counted stays counted.
    for (const auto& [hours, loginDay] : {std::pair{-100'000, 1}, {100'030, 2}, {-30, 2}}) {
        SCOPED_TRACE(hours);
        SetDeviceClockBy(hours);
        MinimiseAndRestore();
        EXPECT_EQ(LoginDay(), loginDay);
        Restart();
        EXPECT_EQ(LoginDay(), loginDay);
        EXPECT_EQ(MinutesToFreeBox(), 240);
        EXPECT_EQ(MinutesPaid(), 0);
    }
    EXPECT_FALSE(log.Contains("Repairing"));
}

TEST_F(MachineTroubleTest, ABootWithTheClockSetBackLengthensNoWait) {
    application->Quit();
    application.reset();
    clock.reset();
    bootId = "second";
    // The time since boot starts over and the wall clock is 29 years behind, so neither can
    // measure the gap since the last run.
    machine = {.wall = DateTime(2001, 1, 1)};
    Open();
    Play(5);
    EXPECT_EQ(MinutesToFreeBox(), 240);

    Sleep(1);
    Play(1);
    EXPECT_EQ(MinutesPaid(), 60);
}

TEST_F(MachineTroubleTest, AJourneyMovesNoTimerAndTheDayBeginsByTheNewWallClock) {
    // POSIX zone strings count westwards, so these are UTC-11 and UTC+13. Noon UTC is 01:00 on the
    // 1st in one and 01:00 on the 2nd in the other, both before 05:00 on the 2nd.
    for (const char* zone : {"WEST11", "EAST-13"}) {
        const ScopedTimeZone abroad(zone);
        MinimiseAndRestore();
        Restart();
        EXPECT_EQ(MinutesToFreeBox(), 240) << zone;
        EXPECT_EQ(MinutesPaid(), 0) << zone;
        EXPECT_EQ(LoginDay(), 1) << zone;
    }
    const ScopedTimeZone abroad("EAST-13");
    // 01:00 plus 4.1 hours is 05:06, just past the start of the new day.
    Sleep(4.1);
    Play(1);
    EXPECT_EQ(LoginDay(), 2);
}

TEST_F(MachineTroubleTest, ASleepIsAnAbsencePaidOnceEvenWhileMinimised) {
    Sleep(1);
    Play(2);
    EXPECT_EQ(MinutesPaid(), 60);
    EXPECT_EQ(MinutesToFreeBox(), 180);

    application->SetPaused(true);
    Sleep(3.5);
    Play(1);
    application->SetPaused(false);
    Play(1);
    // Only the 3.5 hours of the second sleep are waiting here, in place of the first one's 60
    // minutes. The box's four hours are over after 1 + 3.5.
    EXPECT_EQ(MinutesPaid(), 210);
    EXPECT_EQ(GameSystem::AdsGachaSystem().StateNow, eCoolDownStateNow::Idle);

    const BigValue earned = ValueSystem::Instance().OfflineMoney();
    Restart();
    EXPECT_EQ(ValueSystem::Instance().OfflineMoney(), earned);
}

TEST_F(MachineTroubleTest, OnAFullDiskPlayGoesOnAndIsSavedOnceThereIsRoom) {
    {
        const FullDisk full;
        ValueSystem::Instance().AddFreeGem(7);
        Play(70);
    }
    EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr("Cannot save")).Times(1));
    Play(1);
    Open();
    Play(5);
    EXPECT_EQ(ValueSystem::Instance().TotalGem(), 7);
}

TEST_F(MachineTroubleTest, QuittingAndStartingOnAFullDiskKeepTheLastGoodSave) {
    ValueSystem::Instance().AddFreeGem(7);
    Play(1);
    {
        const FullDisk full;
        ValueSystem::Instance().AddFreeGem(1);
        try {
            Restart();
        } catch (const device::DeviceError&) {
            // Declining to start is as good as playing on, as long as nothing is taken for damaged.
        }
        // Destroyed while the disk is still full, so nothing written on the way out finds room.
        // The eighth gem is lost and the seven saved earlier remain.
        application.reset();
    }
    Open();
    Play(5);
    EXPECT_EQ(ValueSystem::Instance().TotalGem(), 7);
}

}  // namespace
}  // namespace game
