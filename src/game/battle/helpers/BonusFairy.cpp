/*
 * Runs the bonus fairy: switches her between waiting and flying, and turns a tap into one of four
 * rewards. OnFirstFrame hooks up the tap area and starts the idle state; from there the state
 * objects call SetState themselves. A tap during a flight draws a reward, counts towards an
 * achievement and sends her back to idle. Coins and the free gem are credited at once, while the
 * other two rewards just queue a popup.
 */
#include "game/battle/helpers/BonusFairy.h"

#include "engine/animation/Animator.h"
#include "game/battle/GameSystem.h"
#include "game/battle/helpers/BonusFairyStates.h"
#include "game/battle/stage/StageManager.h"
#include "game/foundation/EventTriggerListener.h"
#include "game/foundation/MusicSystem.h"
#include "game/foundation/PoolSystem.h"
#include "game/foundation/ResourceStation.h"
#include "game/foundation/UIStation.h"
#include "game/hud/CanvasMain.h"
#include "game/hud/TextJump.h"
#include "game/popups/AchievementSystem.h"
#include "game/popups/PopupBonusCD_Content.h"
#include "game/popups/PopupBonusGem.h"
#include "game/progress/ValueSystem.h"

namespace game {

REGISTER_COMPONENT(BonusFairy);

void BonusFairy::Describe(Fields& fields) {
    fields.Link("RectTransformBonusFairy", RectTransformBonusFairy);
    fields.Link("AnimatorFairy", AnimatorFairy);
    fields.Link("TapArea", tapArea_);
}

void BonusFairy::OnFirstFrame() {
    Node& node = *RectTransformBonusFairy;
    node.SetAnchoredPosition({});
    node.SetLocalScale(1);
    // Half the parent's width, as x is measured from its centre: a parent 1920 wide gives 960. The
    // flight uses it as its turning point.
    CanvasMainOutlineX = node.Parent()->Size().x / 2;
    EventTriggerListener::Get(*tapArea_).onDown = [this](Node&) { OnDownBonus(); };
    SetState(eBonusFairyStateNow::Idle);
}

// Constructing the state object already writes StateNow, so the field holds the new value by the
// time the context receives the state.
void BonusFairy::SetState(eBonusFairyStateNow state) {
    switch (state) {
        case eBonusFairyStateNow::Idle:
            BonusFairyStateContext.SetState(std::make_unique<BonusFairyStateIdle>(*this));
            break;
        case eBonusFairyStateNow::Show:
            BonusFairyStateContext.SetState(std::make_unique<BonusFairyStateShow>(*this));
            break;
    }
}

void BonusFairy::OnDownBonus() {
    // Since a tap ends in the idle state, this also stops a second tap from paying again for the
    // same flight.
    if (StateNow != eBonusFairyStateNow::Show) return;
    // With a skill cooling down the draw goes up to 1 and the limits are 0.4, 0.5 and 0.8, so 0.45
    // gives a gem and 0.9 the cooldown offer. Otherwise it stops at 0.8, and the first three
    // rewards get 50%, 12.5% and 37.5%.
    const float draw = Random::Range(0.f, GameSystem::Instance().HaveSkillCD() ? 1 : 1 - RemoveSkillCDPercent);
    if (draw <= FreeMoneyPercent) {
        GetFreeMoney();
    } else if (draw <= FreeMoneyPercent + FreeGemPercent) {
        GetFreeGem();
    } else if (draw <= FreeMoneyPercent + FreeGemPercent + AdsGemPercent) {
        GetAdsGem();
    } else {
        AdsRemoveSkillCD();
    }
    GameSystem::AchievementSystem().AddProgress(eAchievementType::ClickFairy);
    // Comes after the reward, because the idle state moves her far out of sight and the reward
    // effects start from her position.
    SetState(eBonusFairyStateNow::Idle);
}

void BonusFairy::GetFreeMoney() {
    constexpr int kTimesBase = 5;
    GameSystem& hub = GameSystem::Instance();
    MusicSystem::Instance().PlaySound(SoundName::GetMoney, /*isUI=*/false);
    const BigValue amount = hub.StageManager().BaseValue() * kTimesBase;
    ValueSystem::Instance().AddMoney(amount);
    ShowAmount(amount);
    // The number of coins is just for show; the money was added above in full.
    hub.CanvasMain().CreateCoins(GetNode().Position(), /*coinsCount=*/20, /*radius=*/100);
}

void BonusFairy::GetFreeGem() {
    MusicSystem::Instance().PlaySound(SoundName::GetGem, /*isUI=*/false);
    ValueSystem::Instance().AddFreeGem(1);
    ShowAmount(1);
    GameSystem::Instance().CanvasMain().CreateGems(GetNode().Position(), /*gemsCount=*/1, /*radius=*/30);
}

void BonusFairy::GetAdsGem() {
    MusicSystem::Instance().PlaySound(SoundName::ButtonYes, /*isUI=*/true);
    UIStation::Instance().AddToLine(eUI::BonusGem, PopupBonusGem::PopShow);
}

void BonusFairy::AdsRemoveSkillCD() {
    MusicSystem::Instance().PlaySound(SoundName::ButtonYes, /*isUI=*/true);
    UIStation::Instance().AddToLine(eUI::BonusCD_Content, PopupBonusCD_Content::PopShow);
}

void BonusFairy::ShowAmount(const BigValue& amount) {
    // Parented to the UI station and not to the fairy, so the text does not leave with her.
    Node* parent = &UIStation::Instance().GetNode();
    PoolSystem::Instance().Get<TextJump>(eBundle::element, "TextJump", parent)->SetData(amount, GetNode().Position());
}

}  // namespace game
