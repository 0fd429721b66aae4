#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/foundation/Prelude.h"
#include "game/popups/IAchievementObserver.h"

namespace game {

class PopupAchievement;

/// One achievement's row: its medal, task, progress and reward. It keeps itself up to date, also while hidden.
class AchievementElement final : public Component, public IAchievementObserver {
public:
    void SetData(std::string id, game::PopupAchievement& popup);
    void DoGetReward();
    /// A counter that has started always fills a tenth of the bar.
    void SetSliderProgressValue(std::int64_t progress);
    void ShowFinish(bool show);
    void ChildLast() { RectTransformThis->SetAsLastSibling(); }
    Vec2 ButtonPos() const;

    void AchievementProgressData(eAchievementType achievementType,
                                 const game::AchievementProgressData& record) override;
    void AchievementRewardState(const std::string& id, eAchievementRewardState state) override;

    void Describe(Fields& fields) override;

    Node* RectTransformThis = nullptr;
    Image* ImageRank = nullptr;
    std::vector<const Sprite*> SpritesRank;
    Label* TextTitle = nullptr;
    Label* LabelInfo = nullptr;
    Slider* SliderProgress = nullptr;
    Label* TextProgress = nullptr;
    Button* ButtonGetReward = nullptr;
    Label* LabelRewardCount = nullptr;
    Image* ImageFinish = nullptr;

    std::string ID;
    eAchievementType AchievementType{};

private:
    void OnFirstFrame() override;
    void ShowProgress(std::int64_t progress);
    void ShowState(eAchievementRewardState state);

    game::PopupAchievement* PopupAchievement = nullptr;
    std::int64_t MinSliderValue = 0;
    /// Has one state for each reward state, under its name.
    Animator* card_ = nullptr;
};

}  // namespace game
