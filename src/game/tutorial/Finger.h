#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/foundation/Prelude.h"
#include "game/tutorial/eFeatureTip.h"

namespace game {

class Platform;
class Weapon;

/// The hand that shows the player what to do: it taps on a spot, or drags a weapon to its twin or to a platform, over
/// and over until the lesson's tip is done. What it drags between is lifted above the tutorial's curtain. One loop
/// runs at a time: a new one stops the one before.
class Finger final : public Component {
public:
    static constexpr float DELAY_SHOW = 1.1f;
    /// In world units a second of fixed steps, of which the hand takes one every frame.
    static constexpr float SPEED_MERGE = 3.12f;
    static constexpr float SPEED_PLATFORM = 4.8f;

    /// Stops the loop, and hides the hand or shows it at that place in that state of its animator.
    void Set(bool showFinger, std::optional<Vec2> fingerPos, std::string animaStateName);
    void Hide() { Set(false, std::nullopt, "Click"); }
    /// Hides the hand and answers true when the tip is done; the second also when a popup is open.
    bool StopMoving(eFeatureTip tip);
    bool InterruptpMoving(eFeatureTip tip);

    /// From the first field weapon with that id to the second.
    void FingerMove(eFeatureTip tip, std::string_view weaponID, float delayShow);
    void FingerMoveToPlatform(eFeatureTip tip, std::string_view weaponID, int platformNum, float delayShow);
    /// Gives way to a popup, and goes on from the best weapon when its own has left the field.
    void FingerMoveToPlatform(eFeatureTip tip, Weapon* weapon, int platformNum);
    /// Taps where the target stands now.
    void FingerMoveOnBoss(eFeatureTip tip, float delayShow);

    Vec2 Position2() const { return thisTransform->Position(); }

    void Describe(Fields& fields) override;

private:
    struct DragLoop;

    void OnEnable() override { GiveWayToPopups(); }
    void OnLateFrame() override { GiveWayToPopups(); }
    void GiveWayToPopups();
    /// Mirrors the hand where it would reach over the screen's edge.
    void KeepOnScreen();
    void StartPlatformLoop(DragLoop loop, int platformNum);
    void StartLoop(const DragLoop& loop);
    Routine RunLoop(DragLoop loop);
    Routine PlayAtFixedStep(std::string animaStateName);
    static Routine LiftPlatform(Platform& platform);
    bool EndsNow(const DragLoop& loop);
    void LayArrow(const DragLoop& loop);

    Node* thisTransform = nullptr;
    Animator* animator = nullptr;
    RoutineHandle disposable;
    RoutineHandle lifting_;
    /// Lies along a drag.
    SpriteRenderer* arrow_ = nullptr;
};

}  // namespace game
