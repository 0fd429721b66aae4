#pragma once

#include <optional>
#include <string>

#include "game/foundation/DpiSystem.h"
#include "game/foundation/SingletonMono.h"

namespace engine {
class TextField;
}

namespace game {

/// The developer panel: a frame counter, a field for setting the coins and the gems, previews of the offline popup,
/// and keyboard shortcuts. Without `--developer` it is hidden and does nothing.
class Cheater final : public SingletonMono<Cheater>, public IDpiObserver {
public:
    /// The developer setting. It holds for the whole run, also while no scene has a panel.
    static bool CanCheat();

    void ShowFPS(bool show);
    void ChageFPSColor(Node& go);
    /// The first tap opens the field, and the second takes what was typed, if it is a number.
    void CheatMoney(Node& go);
    void CheatGem(Node& go);
    void ShowOffline();
    void ShowOfflineNoLine();
    /// Logs the short text of one power of ten after another.
    static Routine TestBigNumber();

    void UpdateDPI(const DpiValue& dpiValue) override;
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDestroy() override;

    Routine CountFrames();
    void ShowOfflineButtons(bool show);
    /// Opens or closes the field; closing it gives its text.
    std::optional<std::string> ToggleInput();

    bool can_cheat = false;
    Label* TextFPS = nullptr;
    Image* ImageCheatMoney = nullptr;
    Image* ImageCheatGem = nullptr;
    Node* TextInputParent = nullptr;
    TextField* TextInput = nullptr;
    Button* ButtonShowOffline = nullptr;
    Button* ButtonShowOfflineNoLine = nullptr;
    Node* PanelCanvas = nullptr;
    Canvas* scaler_ = nullptr;
    bool isShowFPS = false;
    Color colorFPS = Color::FromBytes(50, 50, 50);
};

}  // namespace game
