/*
 * Tests the device as a whole: who may hold a data folder, what survives a restart, how locales
 * become languages, and what analytics writes. KillAndStart stands for the end of one run and the
 * start of the next on the same folder, so what is read after it must have come from there.
 */
#include <gmock/gmock.h>

#include "device/TestDevice.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"

namespace device {
namespace {

TEST(Device, RefusesAFolderThatIsTakenOrCannotBeWritten) {
    TestDevice first;
    VirtualClock clock;
    const auto refuses = [](const char* words) {
        return testing::ThrowsMessage<DeviceError>(testing::HasSubstr(words));
    };
    // The first device still holds this folder.
    EXPECT_THAT([&] { Device({.dataDir = first->DataPath()}, clock); }, refuses("already running"));
    // The lock is a file, so no folder can be made below it.
    EXPECT_THAT([&] { Device({.dataDir = first->DataPath() / "lock" / "below"}, clock); },
                refuses("cannot be written"));
    // The two failed constructions must not have taken the place of the running device.
    EXPECT_EQ(Device::Current().DataPath(), first->DataPath());
}

TEST(Device, ItsIdBelongsToTheDataFolder) {
    TestDevice device;
    const std::string id = device->UniqueId();
    device.KillAndStart();
    EXPECT_EQ(device->UniqueId(), id);
    // A second test device has a data folder of its own, and so another id.
    EXPECT_NE(TestDevice()->UniqueId(), id);
}

TEST(Device, TellsLanguagesFromLocales) {
    using enum SystemLanguage;
    // The language must match as a whole: "jam_JM" begins with "ja" but is not Japanese. Chinese
    // needs a script or a region to be told apart, and in "zh-Hans-HK" the script decides.
    const std::pair<const char*, SystemLanguage> cases[] = {{"en_GB", English},
                                                            {"ja_JP.UTF-8", Japanese},
                                                            {"zh", Chinese},
                                                            {"zh_CN", ChineseSimplified},
                                                            {"zh-Hans-HK", ChineseSimplified},
                                                            {"zh_TW", ChineseTraditional},
                                                            {"jam_JM", Other},
                                                            {"", Other}};
    for (const auto& [locale, language] : cases) EXPECT_EQ(LanguageOfLocale(locale), language) << locale;
}

TEST(Device, NotificationsOutlastTheRunUntilCancelled) {
    TestDevice device;
    // Restarts before it reads, so the answer comes from what was saved and not from memory.
    const auto scheduledAtNextStart = [&] {
        device.KillAndStart();
        device->Notifications().Initialize();
        return device->Notifications().Scheduled();
    };
    const engine::DateTime later = device->Clock().Now().AddHours(48);
    // The next call uses the same id and replaces this one, which is why a single notification is
    // left with the later text and time.
    device->Notifications().Schedule({.id = 1, .text = "replaced"});
    device->Notifications().Schedule({.id = 1, .time = later, .text = "come back"});
    const std::vector<Notification> scheduled = scheduledAtNextStart();
    ASSERT_EQ(scheduled.size(), 1u);
    EXPECT_EQ(scheduled[0].text, "come back");
    EXPECT_EQ(scheduled[0].time, later);

    // The cancelling must be saved too, since the check below restarts the device again.
    device->Notifications().CancelAll();
    EXPECT_TRUE(scheduledAtNextStart().empty());
}

TEST(Device, AnalyticsAppendsOneLineAnEvent) {
    TestDevice device;
    device->Analytics().SetUserId("me");
    device->Analytics().Send("First");
    device->Analytics().Send("Second", engine::Json::Object({{"Level", 3}}));
    // Every event ends with a newline, so splitting two lines gives three parts, the last one
    // empty.
    EXPECT_THAT(engine::Split(engine::ReadFile(device->DataPath() / "analytics.jsonl").value(), '\n'),
                testing::ElementsAre(R"({"time":"2030-01-01T12:00:00Z","user":"me","event":"First"})",
                                     testing::EndsWith(R"("event":"Second","parameters":{"Level":3}})"), ""));
}

}  // namespace
}  // namespace device
