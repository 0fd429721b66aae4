#pragma once

#include <functional>
#include <optional>

#include "engine/core/BigValue.h"
#include "playtest/Driver.h"

namespace playtest {

/// Plays as an attentive player would, at a human pace: it follows the hint hand, merges and equips, taps the cloner,
/// slashes bosses and comes back to lost ones, uses skills, shops, takes its rewards and closes popups. It watches no
/// advert and pays no money. It sees the game by reading its objects, which is cheap, but changes it by the pointer
/// alone, so whatever a player could not reach, it cannot either. It survives restarts of the game.
class Bot {
public:
    explicit Bot(Driver& game) : game_(game) {}

    /// A move that is under way is finished, so it may take a moment longer.
    void Play(double seconds);
    /// The condition is asked between moves, once the game has started. False when it has not come true in time.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, double seconds);

    /// Otherwise it opens no popup by itself, and closes each at once.
    bool takesOffers = true;

private:
    void TakeTurn();
    // Each answers whether it found something to do, and then has run frames.
    bool DismissSheet();
    bool FollowHand();
    bool HandlePopup();
    bool UsePopup(const engine::Node& popup);
    bool FightBoss();
    bool UseSkill();
    bool CatchFairy();
    bool TendField();
    bool RetryBoss();
    bool RunErrand();
    bool GoForAchievements();
    bool GoForBoxes();
    bool GoShopping();
    void Idle();

    double Now() const { return game_.SecondsPlayed(); }

    Driver& game_;
    /// Holds the store's sheet and the advert card, which lie above every popup.
    engine::Ref<engine::Node> sheets_;
    /// When the boss was found lost, and how strong the platforms were then.
    struct Defeat {
        double time = 0;
        engine::BigValue dps;
    };
    std::optional<Defeat> defeat_;
    double nextErrandTime_ = 0;
    std::size_t errandTurn_ = 0;
    int boxesToBuy_ = 0;
    int idleSpells_ = 0;
};

}  // namespace playtest
