/*
 * Plans the reminders for the time the player is away and withdraws them on return. Init notes in
 * the world's global state that the scheduler is ready, and until then CancelPush and DoPush do
 * nothing. DoPush draws three different texts for the timed calls, then adds the wheel and the box
 * if their timers are counting. The real reminders use ids 1 to 5, and TestPush starts at 100 to
 * stay clear of them.
 */
#include "game/services/NotificationSystem.h"

#include <array>

#include "device/Device.h"
#include "game/battle/GameSystem.h"
#include "game/battle/cooldown/AdsGachaSystem.h"
#include "game/battle/cooldown/DailyWheelSystem.h"
#include "game/data/LocalizationTable.h"
#include "game/foundation/ResourceStation.h"

namespace game {
namespace {

struct NotificationState {
    bool isInit = false;
};

device::Notifications& PushScheduler() {
    return device::Device::Current().Notifications();
}

DateTime PushNow() {
    return device::Device::Current().Clock().DeviceNow();
}

std::string PushText(std::string_view id) {
    return ResourceStation::LoadJson<LocalizationTable>().LocalizationText(id);
}

void SchedulePush(int id, DateTime time, std::string title, std::string text, const char* profile) {
    // The badge is one above the present one: after CancelPush has set it to 0, a push carries 1.
    PushScheduler().Schedule({id, time, std::move(title), std::move(text), profile, PushScheduler().Badge() + 1});
}

void ScheduleReminder(int id, int hours, const std::string& content, const char* profile) {
    SchedulePush(id, PushNow().AddHours(hours), PushText("PushTitle_CollectGold"), content, profile);
}

}  // namespace

void NotificationSystem::Init() {
    if (device::Device::Current().Settings().editor) return;
    PushScheduler().Initialize();
    // Has to come before CancelPush, which returns at once while the flag is unset.
    World::Current().Global<NotificationState>().isInit = true;
    CancelPush();
}

bool NotificationSystem::IsInit() {
    return World::Current().Global<NotificationState>().isInit;
}

void NotificationSystem::CancelPush() {
    if (!IsInit()) return;
    PushScheduler().CancelAll();
    PushScheduler().SetBadge(0);
}

void NotificationSystem::DoPush() {
    if (!IsInit()) return;
    std::vector<std::string> texts;
    for (int number = 1; number <= 5; ++number) texts.push_back(PushText(Format("Push_{0}", number)));
    // A used text leaves the list, so the three calls draw from five, four and three texts and do
    // not repeat each other.
    for (const auto push : {Push48H, Push72H, Push128H}) {
        const auto picked = texts.begin() + GetRandomIndex(texts);
        // Has to come before the erase, which invalidates the iterator.
        push(*picked);
        texts.erase(picked);
    }
    PushFreeWheel();
    PushFreeBox();
}

int NotificationSystem::GetRandomIndex(const std::vector<std::string>& list) {
    // The list must not be empty, since there would be no index to return.
    return Random::Range(0, static_cast<int>(list.size()));
}

void NotificationSystem::Push48H(const std::string& content) {
    ScheduleReminder(1, 48, content, notificationProfile3);
}

void NotificationSystem::Push72H(const std::string& content) {
    ScheduleReminder(2, 72, content, notificationProfile4);
}

void NotificationSystem::Push128H(const std::string& content) {
    ScheduleReminder(3, 128, content, notificationProfile5);
}

void NotificationSystem::PushFreeWheel() {
    const CoolDownSystem& timer = GameSystem::DailyWheelSystem();
    if (!timer.IsCD()) return;
    const float x = Random::Range(0.f, 3.f);
    // Each text gets a third of the range: 0.4 picks the first, 1.7 the second and 2.3 the third.
    // A draw of exactly 3 also falls to the third.
    const char* text = x < 1 ? "Push_FreeWheel1" : x < 2 ? "Push_FreeWheel2" : "Push_FreeWheel3";
    SchedulePush(4, timer.EndTime(), PushText("PushTtile_FreeWheel"), PushText(text), notificationProfile1);
}

void NotificationSystem::PushFreeBox() {
    const CoolDownSystem& timer = GameSystem::AdsGachaSystem();
    if (!timer.IsCD()) return;
    SchedulePush(5, timer.EndTime(), PushText("PushTtile_FreeBox"), PushText("Push_FreeBox"), notificationProfile2);
}

void NotificationSystem::TestPush() {
    constexpr std::array profiles{notificationProfile1, notificationProfile2, notificationProfile3,
                                  notificationProfile4, notificationProfile5};
    int index = 0;
    for (const char* text : {"Push_1", "Push_2", "Push_3", "Push_4", "Push_5", "Push_FreeWheel1", "Push_FreeWheel2",
                             "Push_FreeWheel3", "Push_FreeBox"}) {
        // Nine texts share five profiles: from index 4 on, the last profile is used.
        const char* profile = profiles[std::min<std::size_t>(index, profiles.size() - 1)];
        // The first is due after 30 seconds and the ninth after 270, with its number as the title.
        SchedulePush(100 + index, PushNow().AddSeconds(30 * (index + 1)), ToText(index + 1), PushText(text), profile);
        ++index;
    }
}

}  // namespace game
