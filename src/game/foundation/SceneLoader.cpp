/*
 * Runs the start-up behind the loading screen. StartUp goes through its steps in order, with
 * frames in between so that the screen can redraw, and ends by starting two routines side by side:
 * LoadMainScene and the preload. LoadMainScene moves the slider while it waits for the scene and
 * then for the preload. The screen goes away in OnInitialEnd, for which LoadMainScene registers
 * the loader with GameSystem.
 */
#include "game/foundation/SceneLoader.h"

#include "device/Device.h"
#include "engine/scene/SceneEvents.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/battle/GameSystem.h"
#include "game/foundation/DpiSystem.h"
#include "game/foundation/PreLoadSystem.h"
#include "game/foundation/ResourceStation.h"
#include "game/foundation/UpdateSystem.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/progress/PlayerPrefsSystem.h"
#include "game/services/GooglePlayServicesManager.h"
#include "game/services/NotificationSystem.h"

namespace game {

REGISTER_COMPONENT(SceneLoader);

namespace {

// In seconds. The log text in WaitForSignIn spells out the 5 itself, so change both together.
constexpr float kSignInTimeOut = 5;

// Chinese without a stated script counts as traditional, and a language without a case, such as
// French, falls back to English.
eLanguage LanguageOfDevice() {
    switch (device::Device::Current().Language()) {
        case device::SystemLanguage::Chinese:
        case device::SystemLanguage::ChineseTraditional: return eLanguage::ZH_TW;
        case device::SystemLanguage::ChineseSimplified: return eLanguage::ZH_CH;
        case device::SystemLanguage::Japanese: return eLanguage::JA;
        default: return eLanguage::EN;
    }
}

}  // namespace

void SceneLoader::Describe(Fields& fields) {
    fields.Link("slider", slider);
    fields.Link("preLoadSystem", preLoadSystem);
    fields.Link("CanvasScaler", CanvasScaler);
    fields.Link("ImageBlockStart", ImageBlockStart);
}

void SceneLoader::OnCreated() {
    ImageBlockStart->SetColor(Color::Black());
    // The loader must outlive its own scene: LoadMainScene is still running when the main scene
    // arrives, and OnInitialEnd comes later still.
    GetNode().KeepAcrossScenes();
}

void SceneLoader::OnFirstFrame() {
    StartRoutine(StartUp());
}

void SceneLoader::OnInitialEnd() {
    CanvasScaler->SetEnabled(false);
    GetNode().SetActive(false);
}

Routine SceneLoader::StartUp() {
    slider->SetValue(0.1f);
    co_await NextFrame();

    NotificationSystem::Init();
    co_await NextFrame();

    Log::Info("PlayerPrefsSystem.IsConnectGPS:{0}", PlayerPrefsSystem::IsConnectGPS());
    // Awaited, so the remaining steps start only after the sign-in has ended, failed or timed out.
    if (PlayerPrefsSystem::IsConnectGPS()) co_await WaitForSignIn();

    slider->SetValue(0.15f);
    // SetDPI has to come first, since the next line reads the resolution from DpiSystem.
    DpiSystem::SetDPI();
    CanvasScaler->SetReferenceResolution(DpiSystem::GetDpiValue().Resolutions);
    co_await NextFrame();

    device::Social& social = device::Device::Current().Social();
    if (!social.IsInitialized()) social.Initialize();
    // The image made black in OnCreated clears only now, after the canvas has its resolution.
    ImageBlockStart->SetColor(Color::Clear());
    co_await NextFrame();

    // The language is set before the main scene loads, because the text table must not be built
    // until it is chosen.
    PlayerPrefsSystem::SetNowLanguage(LanguageOfDevice());
    PlayerPrefsSystem::SetIsLoading(true);
    co_await PlayerDataSystem::Instance().InitPlayerData();

    ResourceStation::Instance().Initialize();
    UpdateSystem::Instance().Initialize();
    SceneEvents& scenes = SceneEvents::Current();
    scenes.loaded.Add(SceneLoaded);
    scenes.unloaded.Add(SceneUnloaded);
    scenes.activeChanged.Add(ActiveSceneChanged);
    slider->SetValue(0.2f);
    co_await NextFrame();

    // Neither routine is awaited, so the scene and the packages load at the same time.
    StartRoutine(LoadMainScene());
    preLoadSystem->StartRoutine(preLoadSystem->Preload());
}

Routine SceneLoader::WaitForSignIn() {
    if (!device::Device::Current().IsNetworkReachable()) {
        Log::Error("The network is not reachable");
        co_return;
    }
    GooglePlayServicesManager& services = GooglePlayServicesManager::Instance();
    services.Init();
    co_await NextFrame();

    services.Signin();
    // Any state other than Idle ends the wait, be it success or failure. The timer adds up frame
    // times, so the limit is checked once a frame.
    for (float timer = 0; services.GoogleSignInNow() == eGoogleSignIn::Idle; timer += DeltaTime()) {
        if (timer >= kSignInTimeOut) {
            Log::Error("GooglePlayServices SignIn 5s TimeOut");
            break;
        }
        co_await NextFrame();
    }
}

Routine SceneLoader::LoadMainScene() {
    const std::shared_ptr<SceneLoad> load = World::Current().LoadSceneAsync(PlayerData::BattleScene);
    AddProgress(0.05f);
    co_await NextFrame();
    while (!load->isDone) {
        // The steps are per frame and do not measure the load: from 0.2 the slider goes to 0.25,
        // then to 0.55 after three frames of waiting.
        AddProgress(0.1f);
        co_await NextFrame();
    }

    GameSystem::Instance().Register(*this);
    // This loop only moves the slider on; its end does not hide the screen.
    while (!PreLoadSystem::Preloaded()) {
        AddProgress(0.01f);
        co_await NextFrame();
    }
}

void SceneLoader::AddProgress(float amount) {
    slider->SetValue(slider->Value() + amount);
}

}  // namespace game
