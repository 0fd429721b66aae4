/*
 * Draws one achievement and follows it through the notices of `AchievementSystem`. `SetData` fills
 * the row and registers it; from then on progress notices redraw the bar, and reward notices
 * redraw the button, the finish image and the card. A tap plays the effects and passes the ID to
 * the system, which pays and sends back the new state. When that state is Completed, the row asks
 * its popup to add the next rank.
 */
#include "game/popups/AchievementElement.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/battle/GameSystem.h"
#include "game/data/AchievementTable.h"
#include "game/foundation/ResourceStation.h"
#include "game/popups/AchievementSystem.h"
#include "game/popups/PopupAchievement.h"
#include "game/popups/PopupKit.h"
#include "game/progress/PlayerDataSystem.h"

namespace game {

REGISTER_COMPONENT(AchievementElement);

void AchievementElement::Describe(Fields& fields) {
    fields.Link("RectTransformThis", RectTransformThis);
    fields.Link("ImageRank", ImageRank);
    fields.Require("SpritesRank", SpritesRank);
    fields.Link("TextTitle", TextTitle);
    fields.Link("LabelInfo", LabelInfo);
    fields.Link("SliderProgress", SliderProgress);
    fields.Link("TextProgress", TextProgress);
    fields.Link("ButtonGetReward", ButtonGetReward);
    fields.Link("LabelRewardCount", LabelRewardCount);
    fields.Link("ImageFinish", ImageFinish);
    fields.Link("Card", card_);
    if (SpritesRank.empty()) fields.Fail("SpritesRank", "needs a medal");
}

void AchievementElement::OnFirstFrame() {
    ButtonGetReward->onClick.Add([this] { DoGetReward(); });
    TextTitle->SetFont(PopupKit::PlainFont());
    LabelInfo->SetFont(PopupKit::SdfFont());
    LabelInfo->SetInlineSprites(ResourceStation::LoadSdfSpriteAsset("Sprite Assets/Achievement"));
    TextProgress->SetFont(PopupKit::PlainDigitFont());
    LabelRewardCount->SetFont(PopupKit::DigitFont());
}

void AchievementElement::SetData(std::string id, game::PopupAchievement& popup) {
    PlayerDataSystem& player = PlayerDataSystem::Instance();
    const AchievementData& row = ResourceStation::LoadJson<AchievementTable>().Data(id);
    // The table lookup comes first, because the move leaves `id` unfit for use. `ShowProgress` and
    // `ShowState` below rely on `ID`.
    ID = std::move(id);
    PopupAchievement = &popup;
    AchievementType = row.Type;
    GetNode().SetName(ID);

    // Ranks count from 1. With three medals, rank 0 shows the first and rank 5 the third.
    ImageRank->SetSprite(SpritesRank[std::clamp(row.Rank, 1, static_cast<int>(SpritesRank.size())) - 1]);
    TextTitle->SetText(PopupKit::Text(row.LocalName));
    LabelInfo->SetText(Format(PopupKit::Text(row.LocalInfo), row.Times));
    LabelRewardCount->SetText(ToText(row.ProfitValue));
    SliderProgress->SetMaxValue(static_cast<float>(row.Times));
    // Integer division: a target of 50 gives 5. Below 10 it gives 0, where a single step already
    // fills more than a tenth.
    MinSliderValue = row.Times / 10;
    ShowProgress(player.GetAchievementProgressDatas(AchievementType).Progress);
    ShowState(player.GetAchievementRewardState(ID));
    // From this very moment, or it would miss what happens before its first frame.
    GameSystem::AchievementSystem().RegisterAchievement(*this);
}

void AchievementElement::DoGetReward() {
    if (PlayerDataSystem::Instance().GetAchievementRewardState(ID) != eAchievementRewardState::Achieved) return;
    PopupKit::PlaySound(SoundName::GetGem);
    PopupKit::BurstGems(ButtonPos());
    PopupKit::FloatAmount(ResourceStation::LoadJson<AchievementTable>().ProfitValue(ID), ButtonPos(),
                          PopupAchievement->GetNode());
    // This comes last, since the notice it causes hides the button and sorts the list again, while
    // the effects start from where the button was tapped.
    GameSystem::AchievementSystem().GetReward(ID);
}

void AchievementElement::SetSliderProgressValue(std::int64_t progress) {
    // With a target of 50, a progress of 2 is drawn as 5, 12 as 12, and 0 leaves the bar empty.
    SliderProgress->SetValue(static_cast<float>(progress == 0 ? 0 : std::max(progress, MinSliderValue)));
}

void AchievementElement::ShowFinish(bool show) {
    ImageFinish->SetColor(show ? Color::White() : Color::Clear());
}

Vec2 AchievementElement::ButtonPos() const {
    return ButtonGetReward->GetNode().Position();
}

void AchievementElement::AchievementProgressData(eAchievementType achievementType,
                                                 const game::AchievementProgressData& record) {
    // Ranks of one kind share a counter, so several rows can answer the same notice.
    if (achievementType == AchievementType) ShowProgress(record.Progress);
}

void AchievementElement::AchievementRewardState(const std::string& id, eAchievementRewardState) {
    if (id != ID) return;
    // Reads the state from the player's data, which the system writes before it notifies, and
    // leaves the parameter unused.
    const eAchievementRewardState state = PlayerDataSystem::Instance().GetAchievementRewardState(ID);
    // A button that is still active shows that this row has not yet drawn itself as Completed. It
    // must be read before `ShowState` hides the button; a repeated notice then adds no second row
    // for the next rank.
    const bool isJustCollected =
        state == eAchievementRewardState::Completed && ButtonGetReward->GetNode().IsActiveSelf();
    ShowState(state);
    if (isJustCollected) PopupAchievement->AddNextRankElement(ResourceStation::LoadJson<AchievementTable>().Next(ID));
}

void AchievementElement::ShowProgress(std::int64_t progress) {
    const std::int64_t target = ResourceStation::LoadJson<AchievementTable>().Times(ID);
    SetSliderProgressValue(progress);
    // The counter runs on past the target, so the text is capped: 70 of 50 reads "50/50".
    TextProgress->SetText(Format("{0}/{1}", std::min(progress, target), target));
}

void AchievementElement::ShowState(eAchievementRewardState state) {
    ButtonGetReward->GetNode().SetActive(state != eAchievementRewardState::Completed);
    ButtonGetReward->SetInteractable(state == eAchievementRewardState::Achieved);
    ShowFinish(state == eAchievementRewardState::Completed);
    // The state's name selects the animation, so renaming an enum value means renaming the
    // animator's state too.
    card_->Play(EnumName(state));
}

}  // namespace game
