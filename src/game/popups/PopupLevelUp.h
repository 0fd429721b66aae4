#pragma once

#include <array>

#include "game/popups/PanelPopup.h"

namespace game {

/// Celebrates a new player level and shows what it unlocks. The level's gems are paid when it closes, however it does.
class PopupLevelUp final : public PanelPopup {
public:
    static constexpr std::array OPEN_SKILL_LEVEL{3, 7, 12};
    static constexpr std::array OPEN_PLATFORM_LEVEL{5, 10, 15};

    static void PopShow(int level);
    void Show(int level);
    void Hide() override;

    void Describe(Fields& fields) override;

    Label* addGemNum = nullptr;
    Label* addPalceNum = nullptr;
    Label* addSocketNum = nullptr;
    Button* close = nullptr;
    Animator* levelUpdShow = nullptr;
    Animator* rewardShow = nullptr;
    Image* ImageSkillIcon = nullptr;
    /// The two forms of the first skill, then the second and the third skill.
    std::array<const Sprite*, 4> ImageSkillIcons{};
    int NewLevel = 0;

private:
    using PanelPopup::Show;
    void OnCreate() override;
    void OnFirstFrame() override;
    void ChooseSkillIcon();
    const char* RewardLine() const;

    Label* level_ = nullptr;
};

}  // namespace game
