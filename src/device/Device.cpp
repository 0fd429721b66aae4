/*
 * Gathers the services behind one object and hands them out by reference. `State` builds and owns
 * them all, and most methods of `Device` only pass on to it. Services that answer later share one
 * `Answers`, which `Poll` and `Settle` empty, and one set of faults. Opened addresses and exit
 * requests are merely recorded here, apart from the call to the opener, and the owner of the
 * frames reads them.
 */
#include "device/Device.h"

#include "Version.h"
#include "device/DataFolder.h"
#include "device/local/AnalyticsFile.h"
#include "device/local/Answers.h"
#include "device/local/CloudFolder.h"
#include "device/local/DesktopSocial.h"
#include "device/local/HouseAdverts.h"
#include "device/local/NotificationsFile.h"
#include "device/local/SandboxStore.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace device {
namespace {

// In order of construction, so the last one is the newest. Devices may go in any order, as each
// removes itself by its address.
std::vector<Device*> livingDevices;

std::string LoadOrMakeId(const std::filesystem::path& file) {
    std::string id(engine::Trim(engine::ReadFile(file).value_or("")));
    if (!id.empty()) return id;
    id = engine::Format("{0:D20}", engine::Random::Entropy());
    // A failed write is only a warning: the id still serves this run, and a later run that finds
    // none makes another.
    if (!engine::WriteFileAtomically(file, id + '\n')) engine::Log::Warning("Cannot write {0}", file.string());
    return id;
}

}  // namespace

// Members are built from top to bottom, and the order matters. The folder needs the settings, and
// must be locked before the preferences and the id in it are touched; the services take references
// to `answers`, `faults` and `preferences`. Destruction runs backwards, so the folder's lock is
// let go only after everything that uses its files is gone.
struct Device::State {
    // The `device::` is needed because inside `Device` the plain names `Settings` and `Clock` mean
    // its methods.
    State(device::Settings givenSettings, device::Clock& givenClock, Opener givenOpener)
        : settings(std::move(givenSettings)), clock(givenClock), opener(std::move(givenOpener)) {}

    void Open(const std::string& target) {
        opened.push_back(target);
        if (opener) opener(target);
    }

    device::Settings settings;
    device::Clock& clock;
    Opener opener;
    std::vector<std::string> opened;
    ExitRequest exit = ExitRequest::None;
    device::Faults faults;

    DataFolder folder{settings.dataDir};
    device::Preferences preferences{folder.Path() / "preferences.db"};
    std::string uniqueId = LoadOrMakeId(folder.Path() / "device-id");

    Answers answers{clock};
    SandboxStore store{answers, faults, preferences, clock};
    HouseAdverts adverts{answers, faults};
    CloudFolder gameServices{answers, faults, settings.cloudDir.empty() ? folder.Path() / "cloud" : settings.cloudDir,
                             settings.userName};
    NotificationsFile notifications{folder.Path() / "notifications.json"};
    AnalyticsFile analytics{folder.Path() / "analytics.jsonl", clock};
    // The callback keeps `this`, so a `State` must stay where it was built, as it does behind
    // `state_`.
    DesktopSocial social{[this](const std::string& target) { Open(target); }};
};

Device::Device(device::Settings settings, device::Clock& clock, Opener opener)
    : state_(std::make_unique<State>(std::move(settings), clock, std::move(opener))) {
    // Added last: if `State` throws, no destructor runs, and the list would keep a dangling
    // pointer.
    livingDevices.push_back(this);
}

Device::~Device() {
    std::erase(livingDevices, this);
}

Device& Device::Current() {
    if (livingDevices.empty()) throw std::logic_error("There is no device");
    return *livingDevices.back();
}

void Device::Poll() {
    state_->answers.Deliver();
}

void Device::Settle() {
    // A delivered answer may lead to a new request, so the passes go on until one reports nothing
    // delivered.
    while (state_->answers.Deliver()) {
    }
}

const Settings& Device::Settings() const {
    return state_->settings;
}
const Clock& Device::Clock() const {
    return state_->clock;
}
Preferences& Device::Preferences() {
    return state_->preferences;
}
Store& Device::Store() {
    return state_->store;
}
Adverts& Device::Adverts() {
    return state_->adverts;
}
GameServices& Device::GameServices() {
    return state_->gameServices;
}
Notifications& Device::Notifications() {
    return state_->notifications;
}
Analytics& Device::Analytics() {
    return state_->analytics;
}
Social& Device::Social() {
    return state_->social;
}
Faults& Device::Faults() {
    return state_->faults;
}

const std::filesystem::path& Device::DataPath() const {
    return state_->folder.Path();
}
ScreenSize Device::SafeArea() const {
    return state_->settings.size.value_or(ScreenSize());
}
SystemLanguage Device::Language() const {
    return LanguageOfLocale(state_->settings.locale);
}

// Every service is on this machine, so nothing but a fault puts one out of reach.
bool Device::IsNetworkReachable() const {
    return !state_->faults.offline;
}

std::string Device::AppVersion() {
    return TWINFORGE_VERSION;
}
const std::string& Device::UniqueId() const {
    return state_->uniqueId;
}

void Device::OpenUrl(const std::string& url) {
    state_->Open(url);
}
const std::vector<std::string>& Device::Opened() const {
    return state_->opened;
}

void Device::RequestQuit() {
    // Nothing ends here, and a later request replaces an earlier one.
    state_->exit = ExitRequest::Quit;
}
void Device::RequestRestart() {
    state_->exit = ExitRequest::Restart;
}
ExitRequest Device::PendingExit() const {
    return state_->exit;
}

}  // namespace device
