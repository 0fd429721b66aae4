/*
 * Builds a calendar cell for each entry of the daily table and pays today's reward. Show refreshes
 * the cells first, which finds today's cell and decides which buttons are active. GetReward then
 * collects through the player data and passes the outcome to that cell, whose callback ShowClose
 * brings back the close button. DailyGacha is static and pays a box reward or its substitute in
 * gems.
 */
#include "game/popups/PopupDaily.h"

#include "engine/ui/Button.h"
#include "game/battle/GameSystem.h"
#include "game/data/DailyTable.h"
#include "game/foundation/ResourceStation.h"
#include "game/foundation/UIStation.h"
#include "game/hud/CanvasMain.h"
#include "game/popups/DailyElement.h"
#include "game/popups/PopupKit.h"
#include "game/popups/gacha/GachaSystem.h"
#include "game/popups/gacha/PopupIAP.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/progress/ValueSystem.h"

namespace game {

REGISTER_COMPONENT(PopupDaily);

void PopupDaily::Describe(Fields& fields) {
    PanelPopup::Describe(fields);
    fields.Link("get", get);
    fields.Link("close", close);
}

void PopupDaily::OnCreate() {
    PanelPopup::OnCreate();
    DailyElements();
}

void PopupDaily::OnFirstFrame() {
    get->onClick.Add([this] { GetReward(); });
    close->onClick.Add([this] { Hide(); });
}

void PopupDaily::DailyElements() {
    const DailyTable& table = ResourceStation::LoadJson<DailyTable>();
    int idx = 0;
    for (const std::string& id : table.GetListID()) {
        auto* cell = UIStation::LoadElement<DailyElement>("DailyElement", popupGroup);
        // The index counts table entries from 0, while the map key is the table's own day number,
        // which is what Refresh looks up. Two entries with the same day would leave just the later
        // cell in the map.
        cell->SetData(idx++, table.Data(id));
        elements[table.Day(id)] = cell;
    }
}

void PopupDaily::PopupShow() {
    UIStation::Canvas<PopupDaily>().Show();
}

void PopupDaily::Show() {
    Refresh();
    PanelPopup::Show();
}

void PopupDaily::Hide() {
    PopupKit::PlaySound(SoundName::ButtonNo);
    PanelPopup::Hide();
    UIStation::Instance().RemoveAction(eUI::Daily);
    GameSystem::Instance().CanvasMain().OverrideCanvasGem(false);
}

void PopupDaily::EscapeDo() {
    // Escape obeys the same rule as the close button: while that button is hidden, the popup stays
    // open.
    if (close->GetNode().IsActiveSelf()) Hide();
}

void PopupDaily::Refresh() {
    const PlayerDataSystem& player = PlayerDataSystem::Instance();
    for (const auto& [day, cell] : elements) cell->Refresh();
    const auto today = elements.find(player.LogineDays());
    todayElement = today != elements.end() ? today->second : nullptr;
    // Set anew on each refresh, since the cell that counts as today's moves on with the login
    // days.
    if (todayElement) todayElement->SetAction([this] { ShowClose(); });
    get->GetNode().SetActive(!player.IsGotTodayReward());
    // A day that the calendar lacks has no stamp to wait for.
    close->GetNode().SetActive(!todayElement);
}

void PopupDaily::ShowClose() {
    close->GetNode().SetActive(true);
}

void PopupDaily::GetReward() {
    PlayerDataSystem& player = PlayerDataSystem::Instance();
    PopupKit::PlaySound(SoundName::ButtonYes);
    player.GetDailyReward();
    // Read again after GetDailyReward, so the button disappears only if the player data now says
    // that the reward is taken.
    get->GetNode().SetActive(!player.IsGotTodayReward());
    if (todayElement) todayElement->GetReward(player.IsGotTodayReward());
    // Hide sets the override back to false.
    if (player.IsTodayGetGem()) GameSystem::Instance().CanvasMain().OverrideCanvasGem(true);
}

Vec2 PopupDaily::RewardBtnPos() const {
    return get->GetNode().Position();
}

void PopupDaily::DailyGacha(const sDailyData& data) {
    // A true result means that the boxes have paid, so the gems below are only the fallback.
    if (PopupIAP::Free_Gacha(GachaSystem::Gem_Machine_1_ID, DailyElement::Amount(data))) return;
    ValueSystem::Instance().AddFreeGem(data.SubstituteCount);
    PopupKit::PlaySound(SoundName::GetGem);
    // The whole substitute is credited above, but only a fifth goes to the effect: 50 gems pass
    // 10. The division drops the remainder, so fewer than 5 gems pass 0.
    GameSystem::Instance().CanvasMain().CreateGems(UIStation::Canvas<PopupDaily>().RewardBtnPos(),
                                                   data.SubstituteCount / 5, 100);
}

}  // namespace game
