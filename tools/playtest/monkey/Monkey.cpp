/*
 * Drives the game with random input and checks after each spell that it can still be played. Turns
 * draw from one random stream, so the order of draws is part of what a seed reproduces. A turn may
 * quit or crash the game even between a press and its release, so the loops that run turns or the
 * bot start the game again when it has stopped. Tap counts and the popups seen build up over the
 * monkey's whole life.
 */
#include "playtest/monkey/Monkey.h"

#include "game/battle/GameSystem.h"
#include "game/field/Platform.h"
#include "game/field/PlatformGroup.h"
#include "game/field/Weapon.h"
#include "game/field/WeaponGroup.h"
#include "game/progress/PlayerDataSystem.h"
#include "playtest/bot/Sight.h"

namespace playtest {
namespace {

using namespace game;

constexpr double kSpellSeconds = 180;
constexpr double kSecondsToRecover = 300;
// Under the least absence that pays, over it, one that clones weapons, and one into the next day.
constexpr double kAbsenceSeconds[] = {0, 1, 20, 100, 240, 3000, 90'000};

std::int64_t MonstersDefeated() {
    return PlayerDataSystem::Instance().GetAchievementProgressDatas(eAchievementType::KillMonster).Progress;
}

}  // namespace

// The seed fills the high half and the whole seconds played the low half, so a monkey made later
// on the same seed draws another stream.
Monkey::Monkey(Driver& game)
    : game_(game),
      invariants_(game),
      bot_(game),
      random_(game.Settings().seed.value() << 32 | static_cast<std::uint64_t>(game.SecondsPlayed())) {}

void Monkey::Play(double seconds) {
    const double end = game_.SecondsPlayed() + seconds;
    while (game_.SecondsPlayed() < end) {
        // Time spent in the check counts too: in Play(200), a romp of 180 and a check of 5 leave
        // 15 for the next romp.
        Romp(std::min(kSpellSeconds, end - game_.SecondsPlayed()));
        CheckPlayable();
    }
}

void Monkey::Romp(double seconds) {
    const double end = game_.SecondsPlayed() + seconds;
    while (game_.SecondsPlayed() < end) {
        OneIn(33) ? bot_.Play(random_.Range(0.f, 5.f)) : game_.WithinRun([this] { TakeTurn(); });
        // It may well have said yes to quitting.
        if (!game_.IsRunning()) game_.Start();
        // Looked at only between turns, so a popup that opens and closes within one turn is not
        // recorded.
        if (const Node* popup = HasGameStarted() ? TopPopup() : nullptr) popupsSeen_.insert(popup->Name());
    }
}

void Monkey::CheckPlayable() {
    // Running out of time is a failure only while the game runs; if it has stopped, it is started
    // and the bot gets the full time again.
    const auto require = [this](const char* what, const std::function<bool()>& condition) {
        // The last tap of the romp may still end the game.
        while (!bot_.PlayUntil(condition, kSecondsToRecover)) {
            if (game_.IsRunning()) throw DriverError(Format("The bot cannot {0}", what));
            game_.Start();
        }
    };
    require("close the popups", [] { return TopPopup() == nullptr; });
    // The count is taken here, after the popups are closed, so earlier kills do not satisfy the
    // check.
    require("defeat a monster", [before = MonstersDefeated()] { return MonstersDefeated() > before; });
}

void Monkey::TakeTurn() {
    const int roll = random_.Range(0, 100);
    if (roll < 45) return TapSomething();
    if (roll < 50) return game_.Tap(AnyPoint());
    if (roll < 72) return DragAbout();
    if (roll < 78) return Interrupt();
    Dawdle();
}

void Monkey::TapSomething() {
    std::vector<ScreenNode> targets = game_.Tree();
    std::erase_if(targets, [](const ScreenNode& node) { return !node.touchable; });
    if (targets.empty()) return Dawdle();
    // The smallest count goes to the first of equals, so without a random starting point ties
    // would always favour the same end of the tree.
    std::rotate(targets.begin(), targets.begin() + random_.Range(0, static_cast<int>(targets.size())), targets.end());
    const auto taps = [this](const ScreenNode& node) { return tapsByPath_[node.path]; };
    const ScreenNode& target = OneIn(2) ? targets.front() : *std::ranges::min_element(targets, {}, taps);
    ++tapsByPath_[target.path];

    // Repeats reuse the rectangle read before the first tap, whatever lies there by then.
    do {
        game_.Down(target.rect.Center());
        if (OneIn(30)) Interrupt();
        game_.Up();
    } while (OneIn(4));
    if (OneIn(2)) game_.Frames(random_.Range(0, 40));
}

void Monkey::DragAbout() {
    const Vec2 from = OneIn(5) ? AnyPoint() : AnyPiece();
    const Vec2 to = OneIn(3) ? AnyPoint() : AnyPiece();
    const int frames = random_.Range(1, 16);
    game_.Down(from);
    for (int frame = 1; frame <= frames; ++frame) {
        // Slow at first, so that the grip does not slip.
        const float share = static_cast<float>(frame) / static_cast<float>(frames);
        // Over four frames the shares are 1/16, 1/4, 9/16 and 1, so the last move lands on the
        // target.
        game_.Move(Lerp(from, to, share * share));
        if (OneIn(25)) OneIn(3) ? Interrupt() : Dawdle();
    }
    game_.Up();
}

// Of 48 calls, about 36 press the key, 10 go away, one quits and one crashes.
void Monkey::Interrupt() {
    if (!OneIn(4)) return game_.Key("Escape");
    if (!OneIn(6)) return GoAway();
    OneIn(2) ? game_.Quit() : game_.Crash();
    game_.Start();
    game_.Frames(1);
}

void Monkey::GoAway() {
    game_.Away(kAbsenceSeconds[random_.Range(0, static_cast<int>(std::size(kAbsenceSeconds)))]);
}

void Monkey::Dawdle() {
    // Rarely long enough to see an advert out.
    game_.Wait(random_.Range(0.f, OneIn(8) ? 8.f : 1.f));
}

Vec2 Monkey::AnyPoint() {
    // A little beyond the window too, where a mouse can go.
    return game_.WindowSize() * Vec2{random_.Range(-0.05f, 1.05f), random_.Range(-0.05f, 1.05f)};
}

Vec2 Monkey::AnyPiece() {
    if (!HasGameStarted()) return AnyPoint();
    const auto any = [this](const auto& list) { return list[random_.Range(0, static_cast<int>(list.size()))]; };
    const std::vector<Weapon*>& weapons = GameSystem::Weapon_Group().Weapons();
    // With no weapons it must be a platform, as there would be nothing to pick from.
    const bool isOnShelf = weapons.empty() || OneIn(3);
    return game_.WorldToWindow(isOnShelf ? any(GameSystem::Instance().PlatformGroup().Platforms)->Postion()
                                         : any(weapons)->Position());
}

}  // namespace playtest
