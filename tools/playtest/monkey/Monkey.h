#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/core/Random.h"
#include "playtest/Driver.h"
#include "playtest/bot/Bot.h"
#include "playtest/monkey/Invariants.h"

namespace playtest {

/// Plays as nobody should: it taps anything at any moment, drags weapons anywhere, presses the back key, and pauses,
/// quits or crashes the game, also in the middle of a gesture. It prefers what it has tapped least, which takes it into
/// every popup, and lets the bot play now and then, which takes it through the tutorial. It throws `DriverError` as
/// soon as one of the `Invariants` breaks. The game's seed decides all it does.
class Monkey {
public:
    explicit Monkey(Driver& game);

    /// Spells of `Romp`, each followed by `CheckPlayable`.
    void Play(double seconds);
    void Romp(double seconds);
    /// The bot must be able to close the popups and then defeat a monster.
    void CheckPlayable();

    const std::set<std::string>& PopupsSeen() const { return popupsSeen_; }

private:
    void TakeTurn();
    void TapSomething();
    void DragAbout();
    void Interrupt();
    void GoAway();
    void Dawdle();
    engine::Vec2 AnyPoint();
    /// A weapon on the field or a platform.
    engine::Vec2 AnyPiece();
    bool OneIn(int count) { return random_.Range(0, count) == 0; }

    Driver& game_;
    Invariants invariants_;
    Bot bot_;
    engine::RandomStream random_;
    std::map<std::string, int> tapsByPath_;
    std::set<std::string> popupsSeen_;
};

}  // namespace playtest
