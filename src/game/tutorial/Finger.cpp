/*
 * Moves the tutorial's hand and lays the arrow along its drags. The drag methods lift the pieces
 * above the curtain, fill a DragLoop and pass it to StartLoop, whose routine moves the hand until
 * EndsNow says stop. Taps go through Set, which is also the common way to stop: it cancels the
 * loop and a pending platform lift before it shows or hides anything. Apart from that,
 * GiveWayToPopups sets the opacity in each late frame.
 */
#include "game/tutorial/Finger.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/scene/Camera.h"
#include "game/battle/GameSystem.h"
#include "game/battle/stage/StageManager.h"
#include "game/field/Platform.h"
#include "game/field/PlatformGroup.h"
#include "game/field/Weapon.h"
#include "game/field/WeaponGroup.h"
#include "game/foundation/UIStation.h"
#include "game/foundation/Usefull.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {

REGISTER_COMPONENT(Finger);

namespace {

constexpr float kRestAtEnd = 0.5f;
constexpr float kRestAtStart = 0.1f;
/// How far the hand reaches from its finger tip, in screen pixels.
constexpr float kHandReach = 230;
/// The arrow stays this clear of what it points from and to.
constexpr float kArrowMargin = 0.7f;
constexpr float kShortestArrow = 1;

void LiftAboveCurtain(Weapon& weapon) {
    weapon.SortingLayer(Usefull::SORTLAYER_TutorialRole);
    weapon.LayerMask(Usefull::Layer_Tutorial);
}

bool IsOnField(const Weapon* weapon) {
    const std::vector<Weapon*>& weapons = GameSystem::Weapon_Group().Weapons();
    return std::ranges::find(weapons, weapon) != weapons.end();
}

}  // namespace

struct Finger::DragLoop {
    eFeatureTip tip = eFeatureTip::None;
    Weapon* start = nullptr;
    /// The hand goes to this weapon, wherever it lies, or else to the point.
    Weapon* endWeapon = nullptr;
    Vec2 endPoint{};
    float speed = SPEED_PLATFORM;
    float delay = 0;
    bool isMandatory = true;

    // Worked out afresh at each call, so the hand follows an end weapon that moves, while a point
    // stays as it was taken.
    Vec2 End() const { return endWeapon ? endWeapon->Position() : endPoint; }
};

void Finger::Describe(Fields& fields) {
    thisTransform = &GetNode();
    fields.Link("animator", animator);
    fields.Link("Arrow", arrow_);
}

void Finger::GiveWayToPopups() {
    // Only the opacity changes, so a drag runs on unseen unless its own check ends it.
    thisTransform->SetOpacity(TutorialSystem::Instance().IsLessonCovered() ? 0 : 1);
}

void Finger::Set(bool showFinger, std::optional<Vec2> fingerPos, std::string animaStateName) {
    // Hide also comes here from inside RunLoop, which then stops its own routine. That is why
    // RunLoop does nothing more once EndsNow has answered true.
    disposable.Stop();
    lifting_.Stop();
    arrow_->SetEnabled(false);
    thisTransform->SetActive(showFinger);
    if (!showFinger) return;
    // Without a place the hand goes to the world's origin.
    thisTransform->SetPosition(fingerPos.value_or(Vec2{}));
    KeepOnScreen();
    StartRoutine(PlayAtFixedStep(std::move(animaStateName)));
}

Routine Finger::PlayAtFixedStep(std::string animaStateName) {
    co_await FixedStep();
    animator->Play(animaStateName);
}

void Finger::KeepOnScreen() {
    const Vec2 tip = Camera::MainWorldToScreen().Point(Position2());
    // A tip 100 pixels from the right edge is nearer than the reach of 230, so the hand is
    // mirrored. A y of 150 flips it vertically in the same way.
    const bool isAtRightEdge = tip.x + kHandReach > World::kScreenWidth;
    animator->GetNode().SetLocalScale({isAtRightEdge ? -1.f : 1.f, tip.y < kHandReach ? -1.f : 1.f});
}

bool Finger::StopMoving(eFeatureTip tip) {
    if (!TutorialSystem::Instance().HadTip(tip)) return false;
    Hide();
    return true;
}

bool Finger::InterruptpMoving(eFeatureTip tip) {
    if (!UIStation::HaveAnyPopupOpen()) return StopMoving(tip);
    Hide();
    return true;
}

void Finger::FingerMove(eFeatureTip tip, std::string_view weaponID, float delayShow) {
    const std::vector<Weapon*> twins = GameSystem::Weapon_Group().GetWeapons(weaponID);
    // A merge needs two weapons. Leaving here does not disturb a loop that is already running.
    if (twins.size() < 2) return;
    for (Weapon* weapon : twins) LiftAboveCurtain(*weapon);
    // All weapons with the id have been lifted, but the hand goes between the first two.
    StartLoop({.tip = tip, .start = twins[0], .endWeapon = twins[1], .speed = SPEED_MERGE, .delay = delayShow});
}

void Finger::FingerMoveToPlatform(eFeatureTip tip, std::string_view weaponID, int platformNum, float delayShow) {
    Weapon* weapon = GameSystem::Weapon_Group().GetWeapon(weaponID);
    if (weapon) StartPlatformLoop({.tip = tip, .start = weapon, .delay = delayShow}, platformNum);
}

void Finger::FingerMoveToPlatform(eFeatureTip tip, Weapon* weapon, int platformNum) {
    if (!weapon) return;
    TutorialSystem::Instance().DoneStep("");
    StartPlatformLoop({.tip = tip, .start = weapon, .delay = DELAY_SHOW, .isMandatory = false}, platformNum);
}

void Finger::FingerMoveOnBoss(eFeatureTip, float delayShow) {
    const Vec2 target = GameSystem::Instance().StageManager().MonsterPosition();
    disposable.Stop();
    disposable = After(delayShow, [this, target] { Set(true, target, "Click_Fast"); });
}

void Finger::StartPlatformLoop(DragLoop loop, int platformNum) {
    Platform& platform = GameSystem::Instance().PlatformGroup().GetPlatform(platformNum);
    loop.endPoint = platform.Postion();
    LiftAboveCurtain(*loop.start);
    // Kept apart from the loop's handle, since StartLoop stops that one and would cancel the lift
    // with it.
    lifting_ = Launch(LiftPlatform(platform));
    StartLoop(loop);
}

Routine Finger::LiftPlatform(Platform& platform) {
    co_await NextFrame();
    co_await EndOfFrame();
    platform.SetParent(&TutorialSystem::Instance().TheaterRectTr());
}

void Finger::StartLoop(const DragLoop& loop) {
    disposable.Stop();
    disposable = Launch(RunLoop(loop));
}

Routine Finger::RunLoop(DragLoop loop) {
    thisTransform->SetPosition(loop.start->Position());
    co_await RealSeconds(loop.delay);
    thisTransform->SetActive(true);
    // Undoes a mirroring left by KeepOnScreen, which is not applied to drags.
    animator->GetNode().SetLocalScale(1);
    animator->Play("Drag");
    while (!EndsNow(loop)) {
        LayArrow(loop);
        // The exact comparison relies on MoveTowards landing on the end itself and not just near
        // it.
        if (Position2() != loop.End()) {
            co_await EndOfFrame();
        } else {
            co_await RealSeconds(kRestAtEnd);
            // Looked at once per pass, after the rest at the end, so the hand finishes its way
            // before it changes weapons.
            if (!loop.isMandatory && !IsOnField(loop.start)) {
                loop.start->LayerMask(Usefull::Layer_Game);
                loop.start = GameSystem::Weapon_Group().GetMaxLvWeapon();
                if (!loop.start) co_return Hide();
                LiftAboveCurtain(*loop.start);
            }
            thisTransform->SetPosition(loop.start->Position());
            // The tip may have been done during the rest, so this asks again before the next pass
            // begins.
            if (EndsNow(loop)) co_return;
            LayArrow(loop);
            co_await RealSeconds(kRestAtStart);
        }
        thisTransform->SetPosition(MoveTowards(Position2(), loop.End(), loop.speed * World::kFixedStep));
    }
}

bool Finger::EndsNow(const DragLoop& loop) {
    return loop.isMandatory ? StopMoving(loop.tip) : InterruptpMoving(loop.tip);
}

void Finger::LayArrow(const DragLoop& loop) {
    const Vec2 way = loop.End() - loop.start->Position();
    // Ends 3 units apart leave 3 - 1.4 = 1.6 for the arrow. Below 2.4 apart less than
    // kShortestArrow remains and it is switched off.
    const float length = Distance({}, way) - 2 * kArrowMargin;
    arrow_->SetEnabled(length >= kShortestArrow);
    Node& node = arrow_->GetNode();
    // Half the way back from the end is the middle of the drag.
    node.SetPosition(loop.End() - way / 2);
    // atan2 answers in radians and the division makes degrees: a way of (0, 2) gives 90.
    node.SetRotation(std::atan2(way.y, way.x) / kRadiansPerDegree);
    // The node's scale multiplies the size again, so it is divided out first.
    arrow_->SetSize({length / node.LocalScale().x, arrow_->Size().y});
}

}  // namespace game
