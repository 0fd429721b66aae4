#pragma once

#include <string>
#include <vector>

#include "game/foundation/GUIBase.h"
#include "game/popups/IAchievementObserver.h"

namespace engine {
class ScrollView;
}

namespace game {

class AchievementElement;
class AchievementTable;

/// What a row is sorted by, as it stands when this is made.
struct AchievementSortData {
    AchievementSortData(std::string id, eAchievementType type);

    std::string ID;
    eAchievementType AchievementType;
    eAchievementRewardState AchievementRewardState;
    float Times;
    /// The share of the target that is reached.
    float Progress;
};

/// The list of achievements, each kind up to the rank that the player has opened: rewards to collect first, then the
/// nearest targets, and what is collected last.
class PopupAchievement final : public GUIBase, public IAchievementObserver {
public:
    static void PopShow();
    void Show() override;
    void Hide() override;

    void CloneElement();
    /// Nothing for an empty id.
    void AddNextRankElement(const std::string& nextID);
    void SortElement();
    /// Of the first row.
    Vec2 RewardBtnPos() const;

    void AchievementProgressData(eAchievementType, const game::AchievementProgressData&) override { SortElement(); }
    void AchievementRewardState(const std::string&, eAchievementRewardState) override { SortElement(); }

    void Describe(Fields& fields) override;

    Node* PopupGroup = nullptr;
    ScrollView* ScrollRectThis = nullptr;
    Button* ButtonClose = nullptr;
    std::vector<AchievementElement*> AchievementElements;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void AddElement(const std::string& id);

    const game::AchievementTable* AchievementTable = nullptr;
};

}  // namespace game
