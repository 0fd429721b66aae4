#pragma once

#include <string>
#include <vector>

namespace game {

/// The reminders that the device shows while the player is away: three calls to come back, and one each for the free
/// spin and the free box. Inside the editor there are none.
class NotificationSystem {
public:
    NotificationSystem() = delete;

    static constexpr const char* notificationProfile1 = "kel0";
    static constexpr const char* notificationProfile2 = "kel1";
    static constexpr const char* notificationProfile3 = "kel2";
    static constexpr const char* notificationProfile4 = "kel3";
    static constexpr const char* notificationProfile5 = "kel4";

    static void Init();
    static bool IsInit();
    /// The player is back.
    static void CancelPush();
    /// The player is leaving.
    static void DoPush();

    static int GetRandomIndex(const std::vector<std::string>& list);
    static void Push48H(const std::string& content);
    static void Push72H(const std::string& content);
    static void Push128H(const std::string& content);
    /// Each only while its timer is counting.
    static void PushFreeWheel();
    static void PushFreeBox();
    /// Schedules every text, half a minute apart, to see how they look on a device.
    static void TestPush();
};

}  // namespace game
