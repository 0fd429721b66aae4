/*
 * Draws one day of the calendar and plays its collection. `SetData` places and fills the cell,
 * `Refresh` returns it to rest, and `SetAction` then marks it as today's, so a `Refresh` after
 * `SetAction` would drop the action. `GetReward` shows the stamp and, on a gem day, the gem
 * effects. The amount doubles with the daily tip, which the cell hears of through `ApplyDailyTip`.
 */
#include "game/popups/DailyElement.h"

#include <cstdlib>

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/battle/GameSystem.h"
#include "game/data/ItemScriptableObject.h"
#include "game/foundation/AnimationEventListener.h"
#include "game/foundation/ResourceStation.h"
#include "game/hud/CanvasMain.h"
#include "game/popups/PopupKit.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {

namespace {

constexpr int kDaysInARow = 5;
constexpr std::string_view kStampClip = "Daily_show";

}  // namespace

REGISTER_COMPONENT(DailyElement);

void DailyElement::Describe(Fields& fields) {
    fields.Link("imageBack", imageBack);
    fields.Link("got", got);
    fields.Link("day", day);
    fields.Link("icon", icon);
    fields.Link("TextAmount", TextAmount);
    fields.Link("AnimatorIcon", AnimatorIcon);
}

void DailyElement::OnCreated() {
    day->SetFont(PopupKit::PlainFont());
    TextAmount->SetFont(PopupKit::DigitFont());
    TutorialSystem::Instance().RegisterDailyTip(*this);
}

int DailyElement::Amount(const sDailyData& dayData) {
    // A count of 50 pays 50, or 100 once the daily tip is open.
    return dayData.Count * (TutorialSystem::Instance().OpenDaily() ? 2 : 1);
}

void DailyElement::SetData(int idx, const sDailyData& dayData) {
    data = dayData;
    // Index 7 gives row 1, column 2, and so the position (0, -180): -400 + 2 * 200 across and 160
    // - 340 down.
    const auto [row, column] = std::div(idx, kDaysInARow);
    const Vec2 cell{static_cast<float>(column), static_cast<float>(row)};
    GetNode().SetLocalPosition(ORIGIN_POS + Vec2{SPACE_X * cell.x, -SPACE_Y * cell.y});
    GetNode().SetName(Format("Day{0}", data.Day));
    day->SetText(Format("Day {0}", data.Day));
    TextAmount->SetText(ToText(Amount(data)));
    icon->SetSprite(ResourceStation::LoadAsset<ItemScriptableObject>(eBundle::item, data.ItemID)->SpriteItemIcon);
    icon->SetNativeSize();
}

void DailyElement::ApplyDailyTip(bool isOpen) {
    // Goes by the flag it is handed, so the text is right whether or not `TutorialSystem` already
    // answers with the new value.
    TextAmount->SetText(ToText(data.Count * (isOpen ? 2 : 1)));
}

void DailyElement::Refresh() {
    got->SetActive(PlayerDataSystem::Instance().IsGotDailyReward(data.Day));
    // Without this, a cell that was today's before would still run its old action when the stamp
    // plays.
    AnimationEventListener::Remove(*got, kStampClip);
    AnimatorIcon->Play("Wait");
}

void DailyElement::SetAction(Action action) {
    // Attached before the clip is started below, so that the replay of a collected day finds it.
    AnimationEventListener::Add(*got, kStampClip, 0.4f, std::move(action));
    if (PlayerDataSystem::Instance().IsGotDailyReward(data.Day)) {
        got->Get<Animator>()->Play(kStampClip, 0);
    } else {
        AnimatorIcon->Play("Loop");
    }
}

void DailyElement::GetReward(bool gotReward) {
    got->SetActive(gotReward);
    if (data.ItemID == PlayerDataSystem::FreeGemItemID) ParticleShow();
    AnimatorIcon->Play("Wait");
}

void DailyElement::ParticleShow() {
    PopupKit::PlaySound(SoundName::GetGem);
    // Integer division: an amount of 50 passes 10, and one below 5 passes 0, while the floating
    // text still shows the full amount.
    GameSystem::Instance().CanvasMain().CreateGems(GetNode().Position(), Amount(data) / 5, 100);
    PopupKit::FloatAmount(Amount(data), GetNode().Position(), GetNode());
}

}  // namespace game
