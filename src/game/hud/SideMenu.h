#pragma once

#include <array>

#include "game/foundation/Prelude.h"
#include "game/popups/IAchievementObserver.h"

namespace game {

enum class eUI;

/// The drawer with the achievements, the daily rewards, the settings and the share button. It closes after each use,
/// or by itself after a while. It opens towards its own positive x; the template mirrors it onto the right edge.
class SideMenu final : public Component, public IAchievementObserver {
public:
    static constexpr float MENU_STAY_TIME = 6;
    static constexpr float MOVE_X = 245;

    void Show();
    void ShowAchieveBtn();
    void ShowDailyBtn();

    void AchievementProgressData(eAchievementType, const game::AchievementProgressData&) override {}
    void AchievementRewardState(const std::string& id, eAchievementRewardState achievementRewardState) override;

    void Describe(Fields& fields) override;

private:
    static constexpr int kOpens = 1;
    static constexpr int kCloses = -1;

    void OnCreated() override;
    void OnFirstFrame() override;

    void Slide(int dir);
    void complete();
    void PullBack();
    Routine CheckMenuStay();
    void Open(eUI ui, Action show);
    Routine DelayPrintScreen();
    void ChangeShareState(bool isShare);
    void ShowAchievementTips(bool show);
    void ShowMenuTips();
    void RefreshTips();

    Node* menu = nullptr;
    Button* arrow = nullptr;
    Image* ImageArrow = nullptr;
    /// While closed, and while open.
    std::array<const Sprite*, 2> arrows{};
    Button* achievement = nullptr;
    Button* daily = nullptr;
    Button* option = nullptr;
    Button* printscreen = nullptr;
    Animator* background = nullptr;
    Node* TipMenu = nullptr;
    Node* TipAchievement = nullptr;
    /// The direction of the running slide, or else of the next one.
    int dirctor = kOpens;
    RoutineHandle MenuStayCoroutine;
};

}  // namespace game
