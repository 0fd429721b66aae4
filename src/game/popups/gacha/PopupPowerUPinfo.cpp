/*
 * Presents one drawn item at a time: its old and new picture, the growing count, the stars of its
 * level and its description. `Show` takes the front of the shared results, fills the page and
 * enters the Start state; the methods further down are the single steps of the presentation.
 * `Next` sends the same list back to `PopupOpenBox` for the following box, and `Again` buys
 * another. `ItemLevel` values of the presented result decide the bar, the colors and the stars.
 */
#include "game/popups/gacha/PopupPowerUPinfo.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/data/EquipScriptableObject.h"
#include "game/data/EquipTable.h"
#include "game/data/ItemTable.h"
#include "game/data/ValueTable.h"
#include "game/foundation/ResourceStation.h"
#include "game/foundation/UIStation.h"
#include "game/foundation/Usefull.h"
#include "game/popups/PopupKit.h"
#include "game/popups/PopupNoGem.h"
#include "game/popups/gacha/GachaSystem.h"
#include "game/popups/gacha/PopupIAP.h"
#include "game/popups/gacha/PopupOpenBox.h"
#include "game/progress/ValueSystem.h"

namespace game {

REGISTER_COMPONENT(PopupPowerUPinfo);

namespace {

// Shared by the filling bar and the sliding stars, so both take equally long.
constexpr float kPowerUpStepSeconds = 0.25f;
constexpr float kPowerUpInfoSeconds = 0.35f;

}  // namespace

void PopupPowerUPinfo::Describe(Fields& fields) {
    fields.Link("ImageOldLevelItem", ImageOldLevelItem);
    fields.Link("ImageOldLevelItem2", ImageOldLevelItem2);
    fields.Link("ImageNewLevelItem", ImageNewLevelItem);
    fields.Link("ImageIconGrid_Old", ImageIconGrid_Old);
    fields.Link("ImageIconGrid_New", ImageIconGrid_New);
    fields.Link("ObjectLevelGroup", ObjectLevelGroup);
    fields.Link("SliderLvBar", SliderLvBar);
    fields.Require("RectTransformsLevelStar", RectTransformsLevelStar);
    fields.Require("AnimatorsLevelStar", AnimatorsLevelStar);
    fields.Link("TextCountL", TextCountL);
    fields.Link("TextCountR", TextCountR);
    fields.Link("TextCountC", TextCountC);
    fields.Link("LabelName", LabelName);
    fields.Link("LabelInfo", LabelInfo);
    fields.Link("RectTransformInfoGroup", RectTransformInfoGroup);
    fields.Require("AnimationCurveInfoScale", AnimationCurveInfoScale);
    fields.Link("ObjectButtonGroup", ObjectButtonGroup);
    fields.Link("ButtonAgain", ButtonAgain);
    fields.Link("ButtonNext", ButtonNext);
    fields.Link("ButtonX", ButtonX);
    fields.Link("LabelCostGem", LabelCostGem);
    fields.Link("AnimatorPopupGroup", AnimatorPopupGroup);
    fields.Link("AnimatorItemGrid", AnimatorItemGrid);
    fields.Link("AnimatorNewItem", AnimatorNewItem);
}

void PopupPowerUPinfo::OnCreate() {
    GUIBase::OnCreate();
    for (Label* label : {TextCountL, TextCountC, TextCountR}) label->SetFont(PopupKit::PlainDigitFont());
    for (Label* label : {LabelName, LabelInfo}) label->SetFont(PopupKit::SdfFont());
    LabelInfo->SetInlineSprites(ResourceStation::LoadSdfSpriteAsset("Sprite Assets/Property"));
    LabelCostGem->SetFont(PopupKit::DigitFont());
    LabelCostGem->SetText(ToText(ResourceStation::LoadJson<ValueTable>().GemGacha_Cost()));
}

void PopupPowerUPinfo::OnFirstFrame() {
    ButtonAgain->onClick.Add([this] { Again(); });
    ButtonNext->onClick.Add([this] { Next(); });
    ButtonX->onClick.Add([this] { Close(); });
}

void PopupPowerUPinfo::Show(SharedGachaResults gachaResults) {
    GachaResults = std::move(gachaResults);
    if (GachaResults->empty()) return Hide();
    // Kept apart from the list, whose emptiness `ShowButton` takes to mean the last result, so the
    // page still has its item once the entry is taken off the list.
    presented_ = GachaResults->front();
    // `SetData` reads the two assets this loads, so it must run first. The Start state comes last,
    // when the page is filled.
    SetEquipScriptableObject();
    GUIBase::Show();
    SetData();
    SetState(ePowerUpStateNow::Start);
}

void PopupPowerUPinfo::Hide() {
    // Ends the running step before the page goes; the animators then return to their waiting clips
    // for the next showing.
    SetState(ePowerUpStateNow::Idle);
    AnimatorPopupGroup->Play(Popup_Wait);
    AnimatorNewItem->Play(New_Wait);
    // The opened box has stayed behind this page and goes with it.
    if (UIStation::IsOpen(eUI::OpenBox)) UIStation::Hide(eUI::OpenBox);
    GUIBase::Hide();
}

void PopupPowerUPinfo::SetState(ePowerUpStateNow state) {
    using State = ePowerUpStateNow;
    switch (state) {
        case State::Idle: return PowerUpStateContext.SetState(std::make_unique<PowerUpStateIdle>(*this));
        case State::Start: return PowerUpStateContext.SetState(std::make_unique<PowerUpStateStart>(*this));
        case State::ShowItem: return PowerUpStateContext.SetState(std::make_unique<PowerUpStateShowItem>(*this));
        case State::AddCount: return PowerUpStateContext.SetState(std::make_unique<PowerUpStateAddCount>(*this));
        case State::LevelUp: return PowerUpStateContext.SetState(std::make_unique<PowerUpStateLevelUp>(*this));
        case State::ShowInfo: return PowerUpStateContext.SetState(std::make_unique<PowerUpStateShowInfo>(*this));
        case State::ShowButton: return PowerUpStateContext.SetState(std::make_unique<PowerUpStateShowButton>(*this));
    }
}

void PopupPowerUPinfo::Close() {
    PopupKit::PlaySound(SoundName::ButtonNo);
    Hide();
}

void PopupPowerUPinfo::Next() {
    PopupKit::PlaySound(SoundName::ButtonYes);
    Hide();
    // After `Hide`, which also closes the box popup; in the other order the next box would be
    // hidden at once. The list itself survives `Hide`.
    UIStation::Canvas<PopupOpenBox>().Show(GachaResults, /*isDoShowBack=*/false);
}

void PopupPowerUPinfo::Again() {
    // `Paid_Gacha` checks the gems too, but by then this page is hidden. Checking here keeps it
    // open under the message.
    if (ValueSystem::Instance().TotalGem() < ResourceStation::LoadJson<ValueTable>().GemGacha_Cost()) {
        return UIStation::Canvas<PopupNoGem>().Show();
    }
    PopupKit::PlaySound(SoundName::ButtonYes);
    Hide();
    PopupIAP::Paid_Gacha(GachaSystem::Gem_Machine_1_ID, 1, /*isDoShowBack=*/false);
    Log::Info("===============================");
}

// The type of the item and a level, used as its rank, give the equipment entry whose asset is
// loaded. Going from level 2 to 3 loads the entries of ranks 2 and 3. An old level of 0 has no
// entry to look up, so the new asset stands in for the old.
void PopupPowerUPinfo::SetEquipScriptableObject() {
    const int type = ResourceStation::LoadJson<ItemTable>().Type(presented_.ID);
    const auto assetAt = [type](const ItemLevel& level) {
        const auto& table = ResourceStation::LoadJson<EquipTable>();
        const sEquipData& equip = table.Data(table.TypeRankToID(type, level.Level));
        return ResourceStation::LoadAsset<EquipScriptableObject>(eBundle::equip, equip.Asset);
    };
    EquipScriptableObjectNew = assetAt(Presented().NewLevel);
    EquipScriptableObjectOld =
        Presented().OldLevel.Level == 0 ? EquipScriptableObjectNew : assetAt(Presented().OldLevel);
}

void PopupPowerUPinfo::SetData() {
    const ItemLevel& oldLevel = Presented().OldLevel;
    ImageOldLevelItem->SetSprite(EquipScriptableObjectOld->SpriteIcon);
    ImageOldLevelItem2->SetSprite(EquipScriptableObjectOld->SpriteIcon);
    ImageNewLevelItem->SetSprite(EquipScriptableObjectNew->SpriteIcon);

    // The maximum goes before the value, so that the value is set within the new range.
    SliderLvBar->SetMaxValue(static_cast<float>(oldLevel.NextLevel().NeedCount));
    // Only the copies beyond the old level's total count: with 7 owned, a total of 5 and a need of
    // 4, the page shows 2/4.
    SliderLvBar->SetValue(static_cast<float>(Presented().OldCount - oldLevel.TotalCount));
    ShowCount(SliderLvBar->Value());

    ImageIconGrid_Old->SetColor(oldLevel.RankColor);
    ImageIconGrid_New->SetColor(Presented().NewLevel.RankColor);
    SetStarPos(oldLevel.Level);
    LabelName->SetText(PopupKit::Text(EquipScriptableObjectNew->LocalName));
    LabelInfo->SetText(ResourceStation::LoadJson<EquipTable>().EquipFetureLocalization(EquipScriptableObjectNew->ID));
}

void PopupPowerUPinfo::ShowCount(float count) {
    TextCountL->SetText(ToText(count));
    TextCountC->SetText("/");
    // Taken from the slider, so its maximum must be set before this is called.
    TextCountR->SetText(ToText(SliderLvBar->MaxValue()));
}

// The stars still to come wait on the last one earned, from where the next slides out.
void PopupPowerUPinfo::SetStarPos(int oldLevel) {
    for (int i = 0; i < kStarCount; ++i) {
        // At level 0 the stars stand one spacing apart from 0. At level 2 the first two get their
        // own places, and the index is held at 1 for the others.
        const float x = oldLevel == 0 ? LevelSpacing * static_cast<float>(i)
                                      : Usefull::Grid_X(oldLevel, std::min(i, oldLevel - 1), LevelSpacing);
        // A slide left over from the last item would otherwise keep moving the star.
        tween::Kill(*RectTransformsLevelStar[i]);
        RectTransformsLevelStar[i]->SetAnchoredPosition(StarY + Vec2{x, 0});
    }
}

// Spreads the earned stars over the row for the new level. From level 2 to 3 the third star leaves
// the second one's old place for index 2 of a row of three, while the first two make room.
void PopupPowerUPinfo::MoveStarPos(int newLevel) {
    for (int i = 0; i < newLevel; ++i) {
        tween::AnchoredMoveX(*RectTransformsLevelStar[i], Usefull::Grid_X(newLevel, i, LevelSpacing),
                             kPowerUpStepSeconds);
    }
}

void PopupPowerUPinfo::ShowLevel(bool show) {
    ObjectLevelGroup->SetActive(show);
    if (!show) return;
    // Animators are indexed by level, from 0 to `kStarCount`, so the list needs one entry more
    // than there are stars, and an entry may be null. Positions are indexed from 0, which makes
    // level 1 position 0.
    for (int level = 0; level <= kStarCount; ++level) {
        if (Animator* star = AnimatorsLevelStar[level])
            star->Play(level <= Presented().OldLevel.Level ? Star_Show : Star_Wait);
    }
}

void PopupPowerUPinfo::ShowInfo() {
    // Shrunk to nothing, as the start from which `TweenerInfoScale` grows the group to full size.
    RectTransformInfoGroup->SetLocalScale(0);
}

Tween PopupPowerUPinfo::TweenerInfoScale() {
    return tween::Scale(*RectTransformInfoGroup, 1.f, kPowerUpInfoSeconds).SetEase(AnimationCurveInfoScale);
}

void PopupPowerUPinfo::ShowButton(bool show) {
    // With no results left the player may close or buy again; otherwise the only way on is to the
    // next box.
    const bool isLast = GachaResults->empty();
    ObjectButtonGroup->SetActive(show);
    ButtonX->GetNode().SetActive(isLast);
    ButtonAgain->GetNode().SetActive(isLast);
    ButtonNext->GetNode().SetActive(!isLast);
}

Tween PopupPowerUPinfo::AddCount(PowerUP_AddCount_CallBack callBack) {
    const float count = SliderLvBar->Value();
    // The text jumps to the new count at once while the bar catches up: from 3, it reads 4 as the
    // bar slides from 3 to 4. The callback runs when the bar arrives.
    ShowCount(count + 1);
    const auto fill = [this](float value) { SliderLvBar->SetValue(value); };
    return tween::Value(count, count + 1, kPowerUpStepSeconds, fill, SliderLvBar).OnComplete(std::move(callBack));
}

// Rebases the bar on the new level: it empties and counts towards the next need. At the top level
// it stays full instead, and one text replaces the count.
void PopupPowerUPinfo::LevelUp() {
    const ItemLevel& level = Presented().NewLevel;
    SliderLvBar->SetMaxValue(static_cast<float>(level.NextLevel().NeedCount));
    if (level.Level == ItemLevel::MaxLevel().Level) {
        SliderLvBar->SetValue(SliderLvBar->MaxValue());
        TextCountL->SetText("");
        TextCountC->SetText(ItemLevel::MaxLevelText);
        TextCountR->SetText("");
    } else {
        SliderLvBar->SetValue(0);
        ShowCount(0);
    }
    // Only the star just earned is played, since `ShowLevel` has set those up to the old level;
    // then the row spreads to take it in.
    if (Animator* star = AnimatorsLevelStar[level.Level]) star->Play(Star_Show);
    MoveStarPos(level.Level);
}

}  // namespace game
