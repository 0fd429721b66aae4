#pragma once

#include "game/foundation/GUIBase.h"
#include "game/popups/gacha/GachaResult.h"
#include "game/popups/gacha/OpenBoxStates.h"

namespace game {

/// A reward box drops in and opens by itself; then `PopupPowerUPinfo` presents what it held, with this popup staying
/// behind it. The items are granted before it shows, so hiding it only skips the ceremony.
class PopupOpenBox final : public GUIBase {
public:
    static constexpr const char* BoxBack_Wait = "BoxBack_Wait";
    static constexpr const char* BoxBack_Show = "BoxBack_Show";
    static constexpr const char* BoxBack_Loop = "BoxBack_Loop";
    static constexpr const char* RichBox_Wait = "RichBox_Wait";
    static constexpr const char* RichBox_Show = "RichBox_Show";
    static constexpr const char* RichBox_Idle = "RichBox_Idle";
    static constexpr const char* RichBox_Open = "RichBox_Open";

    using GUIBase::Show;
    /// Without `isDoShowBack` the background stays as the previous box left it.
    void Show(SharedGachaResults gachaResults, bool isDoShowBack);
    void Hide() override;
    void SetState(eOpenBoxStateNow state);

    void Describe(Fields& fields) override;

    /// Written by the states.
    eOpenBoxStateNow StateNow = eOpenBoxStateNow::Idle;
    Animator* AnimatorImageBack = nullptr;
    Animator* AnimatorTreasure = nullptr;
    SharedGachaResults GachaResults = std::make_shared<std::vector<GachaResult>>();
    bool IsDoShowBack = false;

private:
    game::OpenBoxStateContext OpenBoxStateContext;
};

}  // namespace game
