/*
 * Presents a new level in two linked animations and pays its gems on closing. Show stores the
 * level, fills in the labels and icon, and plays the first animation, whose event starts the
 * reward line that RewardLine picks. Hide puts both animators back to Wait and has ValueSystem add
 * the gems, so the amount on the label is only an announcement until then.
 */
#include "game/popups/PopupLevelUp.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/ValueTable.h"
#include "game/foundation/AnimationEventListener.h"
#include "game/foundation/ResourceStation.h"
#include "game/foundation/UIStation.h"
#include "game/popups/PopupKit.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/progress/ValueSystem.h"
#include "game/services/AnalyticsSystem.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {

REGISTER_COMPONENT(PopupLevelUp);

void PopupLevelUp::Describe(Fields& fields) {
    PanelPopup::Describe(fields);
    fields.Link("addGemNum", addGemNum);
    fields.Link("addPalceNum", addPalceNum);
    fields.Link("addSocketNum", addSocketNum);
    fields.Link("close", close);
    fields.Link("levelUpdShow", levelUpdShow);
    fields.Link("rewardShow", rewardShow);
    fields.Link("ImageSkillIcon", ImageSkillIcon);
    fields.Require("ImageSkillIcons", ImageSkillIcons);
    fields.Link("Level", level_);
}

void PopupLevelUp::OnCreate() {
    PanelPopup::OnCreate();
    // RewardLine is called when the event fires, not when the popup is made, so it reads the
    // NewLevel that Show has stored by then.
    AnimationEventListener::Add(levelUpdShow->GetNode(), "Show", 0.41f, [this] { rewardShow->Play(RewardLine(), 0); });
}

void PopupLevelUp::OnFirstFrame() {
    for (Label* label : {addGemNum, addPalceNum, addSocketNum}) label->SetFont(PopupKit::DigitFont());
    addPalceNum->SetText(Format("+{0}", ResourceStation::LoadJson<ValueTable>().LevelUp_Reward_Space()));
    close->onClick.Add([this] { DoClose(); });
}

void PopupLevelUp::PopShow(int level) {
    UIStation::Canvas<PopupLevelUp>().Show(level);
}

void PopupLevelUp::Show(int level) {
    NewLevel = level;
    level_->SetText(ToText(level));
    ChooseSkillIcon();
    // The amount follows the level in the player data, not the argument that the level label
    // shows.
    const int gems =
        ResourceStation::LoadJson<ValueTable>().LevelUp_Reward_Gem(PlayerDataSystem::Instance().GetLevel());
    addGemNum->SetText(Format("+{0}", gems));
    PopupKit::PlaySound(SoundName::LevelUp);
    AnalyticsSystem::SendAnalytics([level] { AnalyticsSystem::LevelUp(level); });
    // The animation is passed to ShowThen instead of being played at once, which leaves its start
    // to the panel's showing.
    ShowThen([this] { levelUpdShow->Play("Show"); });
}

void PopupLevelUp::Hide() {
    PanelPopup::Hide();
    UIStation::Instance().RemoveAction(eUI::LevelUp);
    levelUpdShow->Play("Wait");
    rewardShow->Play("Wait");
    TutorialSystem::Instance().DoneStep("CloseLevelUp");
    ValueSystem::Instance().AddLevelUpGem();
}

void PopupLevelUp::ChooseSkillIcon() {
    // Gives the position in the list, or its size if the level opens no skill; the icon then stays
    // as it was.
    const auto skill = std::ranges::find(OPEN_SKILL_LEVEL, NewLevel) - OPEN_SKILL_LEVEL.begin();
    if (skill == std::ssize(OPEN_SKILL_LEVEL)) return;
    const bool isFirstForm = skill == 0 && !TutorialSystem::Instance().OpenDaily();
    // Icons 0 and 1 both belong to the first skill, so later skills are shifted by one. Level 3
    // gives icon 0 or 1, depending on OpenDaily, level 7 gives 2 and level 12 gives 3.
    ImageSkillIcon->SetSprite(ImageSkillIcons[isFirstForm ? 0 : skill + 1]);
}

const char* PopupLevelUp::RewardLine() const {
    // A skill goes before a platform if a level should ever be in both lists. Level 7 plays show4
    // and level 10 show3, while level 8 is in neither and depends on the weapon limit.
    if (std::ranges::count(OPEN_SKILL_LEVEL, NewLevel) > 0) return "show4";
    if (std::ranges::count(OPEN_PLATFORM_LEVEL, NewLevel) > 0) return "show3";
    return PlayerDataSystem::Instance().IsLimitWeaponMacCount() ? "show1" : "show2";
}

}  // namespace game
