/*
 * Ends the skill cool-downs in return for an advert. The button hands Reward to
 * PopupKit::WatchAdvert, which passes it on as the video's close callback, so the press itself
 * resets nothing. Reward changes the player data, has the skill systems update, and closes the
 * popup through Hide.
 */
#include "game/popups/PopupBonusCD_Content.h"

#include "engine/ui/Button.h"
#include "game/battle/GameSystem.h"
#include "game/battle/cooldown/DoubleStrikeSystem.h"
#include "game/battle/cooldown/ProfitsUpSystem.h"
#include "game/battle/cooldown/ThunderDotSystem.h"
#include "game/battle/cooldown/ThunderSkillSystem.h"
#include "game/battle/cooldown/TripleStrikeSystem.h"
#include "game/foundation/UIStation.h"
#include "game/popups/PopupKit.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/services/AnalyticsSystem.h"

namespace game {

REGISTER_COMPONENT(PopupBonusCD_Content);

void PopupBonusCD_Content::Describe(Fields& fields) {
    NoticePopup::Describe(fields);
    fields.Link("ButtonAdsCDZero", ButtonAdsCDZero);
}

void PopupBonusCD_Content::OnFirstFrame() {
    NoticePopup::OnFirstFrame();
    ButtonAdsCDZero->onClick.Add(
        [this] { PopupKit::WatchAdvert(AnalyticsSystem::WatchAds_BonusCDZero, [this] { Reward(); }); });
}

void PopupBonusCD_Content::PopShow() {
    UIStation::Canvas<PopupBonusCD_Content>().Show();
}

void PopupBonusCD_Content::Hide() {
    NoticePopup::Hide();
    UIStation::Instance().RemoveAction(eUI::BonusCD_Content);
}

void PopupBonusCD_Content::Reward() {
    AnalyticsSystem::SendAnalytics(AnalyticsSystem::FinishAds_BonusCDZero);
    // The player data is reset before any system updates, so an update that reads it finds the
    // cool-downs already ended. A further skill with a cool-down would need its own UpdateCD call
    // here.
    PlayerDataSystem::Instance().ResetSkillCD();
    GameSystem::ThunderSkillSystem().UpdateCD();
    GameSystem::ThunderDotSystem().UpdateCD();
    GameSystem::ProfitsUpSystem().UpdateCD();
    GameSystem::DoubleStrikeSystem().UpdateCD();
    GameSystem::TripleStrikeSystem().UpdateCD();
    Hide();
}

}  // namespace game
