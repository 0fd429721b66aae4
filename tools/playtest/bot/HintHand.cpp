/*
 * Works out the tutorial's gesture from the hand's movement over several frames, then repeats it
 * with the pointer. WatchHand runs frames until the hand rests; for a drag that spot is the end,
 * and the start is where the hand appears next. Points stay in world units until Imitate converts
 * them.
 */
#include "playtest/bot/HintHand.h"

#include "engine/animation/Animator.h"
#include "game/tutorial/Finger.h"
#include "game/tutorial/TutorialSystem.h"

namespace playtest {
namespace {

using engine::Vec2;

// The hand rests longer at the end of a drag than at its start.
constexpr int kFramesAtDragEnd = 15;
constexpr double kLongestDragSeconds = 6;

game::Finger& Hand() {
    return game::TutorialSystem::Instance().CheckFinger();
}

}  // namespace

bool IsHandShowing() {
    if (game::TutorialSystem::Instance().IsNotFingerExist()) return false;
    return Hand().GetNode().IsActive() && Hand().GetNode().Opacity() > 0;
}

std::optional<Gesture> WatchHand(Driver& game) {
    if (!IsHandShowing()) return std::nullopt;
    Vec2 rest = Hand().Position2();
    int framesAtRest = 0;
    const auto hasSettled = [&] {
        // The exchange stores the new position and hands back the last one, so the count grows
        // while the hand stands still and falls to 0 as soon as it moves.
        framesAtRest = std::exchange(rest, Hand().Position2()) == Hand().Position2() ? framesAtRest + 1 : 0;
        return !IsHandShowing() || framesAtRest >= kFramesAtDragEnd;
    };
    // A hand that vanishes also ends the wait, so whether it still shows must be asked again
    // before its position is used.
    if (!game.WaitUntil(hasSettled, kLongestDragSeconds) || !IsHandShowing()) return std::nullopt;
    if (Hand().GetNode().GetBelow<engine::Animator>()->StateName() != "Drag") return Gesture{.from = rest, .to = {}};

    const auto hasGoneBack = [&] { return !IsHandShowing() || Hand().Position2() != rest; };
    if (!game.WaitUntil(hasGoneBack, 1) || !IsHandShowing()) return std::nullopt;
    return Gesture{.from = Hand().Position2(), .to = rest};
}

void Imitate(Driver& game, const Gesture& gesture) {
    if (gesture.to) {
        game.Drag(game.WorldToWindow(gesture.from), game.WorldToWindow(*gesture.to));
    } else {
        game.Tap(game.WorldToWindow(gesture.from));
    }
}

}  // namespace playtest
