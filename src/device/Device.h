#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device/Adverts.h"
#include "device/Analytics.h"
#include "device/Clock.h"
#include "device/DeviceError.h"
#include "device/Faults.h"
#include "device/GameServices.h"
#include "device/Language.h"
#include "device/Notifications.h"
#include "device/Preferences.h"
#include "device/Settings.h"
#include "device/Social.h"
#include "device/Store.h"

namespace device {

enum class ExitRequest { None, Quit, Restart };

/// Everything the game asks of the machine it runs on. Whoever runs the frames makes one before the game and destroys
/// it after, calls `Poll` early in each frame and commits the preferences at its end.
class Device {
public:
    /// Shows an address or a file to the player.
    using Opener = std::function<void(const std::string& target)>;

    /// The clock must outlive the device. Without an opener no other program is ever started. Throws `DeviceError`.
    Device(device::Settings settings, device::Clock& clock, Opener opener = {});
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    /// The newest device alive. Throws `std::logic_error` when there is none.
    static Device& Current();

    /// Delivers the services' answers that are due. None ever comes inside the call that asked.
    void Poll();
    /// Polls until no answer is due, so that a request that leads to another gets through without further frames.
    void Settle();

    const device::Settings& Settings() const;
    const device::Clock& Clock() const;
    device::Preferences& Preferences();
    device::Store& Store();
    device::Adverts& Adverts();
    device::GameServices& GameServices();
    device::Notifications& Notifications();
    device::Analytics& Analytics();
    device::Social& Social();
    device::Faults& Faults();

    /// The persistent data folder, as an absolute path.
    const std::filesystem::path& DataPath() const;
    ScreenSize SafeArea() const;
    SystemLanguage Language() const;
    bool IsNetworkReachable() const;
    static std::string AppVersion();
    /// A random id, made once and kept in the data folder.
    const std::string& UniqueId() const;

    void OpenUrl(const std::string& url);
    /// The addresses and files shown to the player in this run.
    const std::vector<std::string>& Opened() const;

    /// The frame loop acts on these once the frame has ended and its preferences are committed.
    void RequestQuit();
    void RequestRestart();
    ExitRequest PendingExit() const;

private:
    struct State;

    std::unique_ptr<State> state_;
};

}  // namespace device
