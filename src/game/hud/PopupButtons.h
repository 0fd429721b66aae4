#pragma once

#include <map>

#include "game/battle/TipObserver.h"
#include "game/foundation/Prelude.h"

namespace game {

/// The four big buttons of the bottom bar: the speed-up, the weapon shop, the album and the gem shop. The last three
/// wear a red dot while something waits behind them.
class PopupButtons final : public Component, public ITipObserver {
public:
    /// Popups without a button here are ignored.
    void ShowTip(eUI ui, bool show) override;
    void SwitchSpeedParticle(bool isCD);

    /// Each button first appears without its dot, which follows a second later.
    void Show2XAndBookBtns();
    void ShowRichBoxBtn();
    void ShowShop();

    Vec2 RichBoxPos() const { return boxObj->Position(); }
    Vec2 ShopPos() const { return shopObj->Position(); }
    /// Lifts the gem shop's button above the tutorial's curtain until it is tapped.
    void WaitRichBoxIdle();

    void Describe(Fields& fields) override;

    /// These three are driven by the bar, which hears the timers.
    Label* cdTime = nullptr;
    Animator* AnimatorSpeedUp = nullptr;
    Animator* AnimatorRichBox = nullptr;

private:
    void OnFirstFrame() override;
    void Open(eUI ui, Action show);
    void ComeBack();
    Routine CheckTipsLater();
    Routine PlaySpeedParticle();

    Button* speedUp = nullptr;
    Button* album = nullptr;
    Button* shop = nullptr;
    Button* richBox = nullptr;
    Node* speedObj = nullptr;
    Node* bookObj = nullptr;
    Node* shopObj = nullptr;
    Node* boxObj = nullptr;
    ParticleEffect* particleSpeedUp = nullptr;
    std::map<eUI, Node*> tips;
    bool DelayShopTip = false;
    RoutineHandle speedParticleStart_;
    Signal<>::Id comeBackListener_ = 0;
};

}  // namespace game
