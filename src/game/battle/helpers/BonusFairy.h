#pragma once

#include "game/foundation/StateContext.h"

namespace game {

class BonusFairy;

enum class eBonusFairyStateNow { Idle, Show };

class IBonusFairyState {
public:
    virtual ~IBonusFairyState() = default;

    virtual void StateStart() = 0;
    virtual void StateEnd() = 0;

protected:
    /// Writes `value` into the owner.
    IBonusFairyState(game::BonusFairy& owner, eBonusFairyStateNow value);

    game::BonusFairy& BonusFairy;
};

using BonusFairyStateContext = StateContext<IBonusFairyState>;

/// The fairy who crosses the main canvas every minute or two. A tap while she flies gives coins, a gem, or an offer
/// for watching a video.
class BonusFairy final : public Component {
public:
    /// The shares of the four rewards; the last is drawn only while a skill is cooling down.
    static constexpr float FreeMoneyPercent = 0.4f;
    static constexpr float FreeGemPercent = 0.1f;
    static constexpr float AdsGemPercent = 0.3f;
    static constexpr float RemoveSkillCDPercent = 0.2f;

    void SetState(eBonusFairyStateNow state);
    void OnDownBonus();

    void GetFreeMoney();
    void GetFreeGem();
    void GetAdsGem();
    void AdsRemoveSkillCD();

    void Describe(Fields& fields) override;

    eBonusFairyStateNow StateNow = eBonusFairyStateNow::Idle;
    Node* RectTransformBonusFairy = nullptr;
    Animator* AnimatorFairy = nullptr;
    /// The edge of the screen, in the fairy's coordinates.
    float CanvasMainOutlineX = 0;

private:
    void OnFirstFrame() override;
    void ShowAmount(const BigValue& amount);

    Node* tapArea_ = nullptr;
    game::BonusFairyStateContext BonusFairyStateContext;
};

}  // namespace game
