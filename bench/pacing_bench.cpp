// How the game paces a new player: the bot plays a new game for three hours (or as many as the argument says) and the
// moments that a player feels are taken from the record as it goes. Minutes are minutes of play.

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>

#include "common/TemporaryFolder.h"
#include "game/battle/GameSystem.h"
#include "game/data/WeaponTable.h"
#include "game/field/WeaponGroup.h"
#include "game/foundation/ResourceStation.h"
#include "game/hud/CanvasMain.h"
#include "game/popups/ShopElement.h"
#include "game/progress/PlayerDataSystem.h"
#include "harness/LateGame.h"
#include "harness/Table.h"
#include "playtest/bot/Bot.h"

namespace {

using namespace bench;

/// How often the record is looked at, in seconds of play.
constexpr double kStepSeconds = 1;

/// A moment that happens once; empty until it has.
struct Milestone {
    std::optional<double> minute;
    void Mark(bool hasHappened, double now) {
        if (hasHappened && !minute) minute = now;
    }
};

/// The longest time between two events, counting the wait after the last one up to the end.
struct LongestWait {
    double lastEvent = 0;
    double longest = 0;
    void Event(double now) {
        longest = std::max(longest, now - lastEvent);
        lastEvent = now;
    }
    double Until(double end) const { return std::max(longest, end - lastEvent); }
};

/// The longest time that something held without a break.
struct LongestSpell {
    double since = -1;
    double longest = 0;
    void Mark(bool holds, double now) {
        if (!holds) {
            since = -1;
        } else if (since < 0) {
            since = now;
        } else {
            longest = std::max(longest, now - since);
        }
    }
};

/// The longest run of looks at which something held; each look stands for the step before it, so one look shows.
struct LongestRun {
    int looks = 0;
    int longest = 0;
    void Mark(bool holds) {
        looks = holds ? looks + 1 : 0;
        longest = std::max(longest, looks);
    }
    double Minutes() const { return longest * kStepSeconds / 60; }
};

/// The field is jammed while every place is taken and no two weapons on it can merge.
bool IsFieldJammed() {
    game::WeaponGroup& field = game::GameSystem::Weapon_Group();
    return field.IsFull() && field.GetSameWeapons().empty();
}

bool IsShopOpen() {
    const engine::Node* button = game::GameSystem::Instance().CanvasMain().GetNode().Search("shop");
    return button && button->IsActive();
}

/// Whether the shop has a row that the player may buy for coins, locked and priced as the shop decides.
bool IsACoinRowUnlocked() {
    game::PlayerDataSystem& player = game::PlayerDataSystem::Instance();
    const int rows = game::ResourceStation::LoadJson<game::WeaponTable>().Count();
    for (int row = 1; row <= rows; ++row) {
        const std::string weapon = game::Format("Weapon1_{0}", row);
        if (!player.Lock(weapon) && !game::ShopElement::IsGemRow(weapon)) return true;
    }
    return false;
}

bool HasBoughtWithCoins() {
    const auto& purchases = game::PlayerDataSystem::Instance().NowSceneData().WeaponBuyDatas;
    return std::ranges::any_of(purchases, [](const auto& weapon) { return weapon.second.MoneyTimes > 0; });
}

void PrintMilestone(std::string_view what, const Milestone& milestone, double from, double to) {
    PrintRow(fmt::format("{}, minute (from {})", what, from), milestone.minute.value_or(1e9), AtMost(to),
             milestone.minute ? "" : "never reached");
    if (milestone.minute && *milestone.minute < from)
        fmt::print("  ... too early: {:.1f} < {}\n", *milestone.minute, from);
}

}  // namespace

int main(int argc, char** argv) {
    const double hours = argc > 1 ? std::stod(argv[1]) : 3;
    const TemporaryFolder folder;
    playtest::Driver game(SettingsFor(folder.Path()));
    playtest::Bot bot(game);

    Milestone firstBossBeaten;
    Milestone firstBossLost;
    Milestone levelFifteen;
    Milestone shopOpened;
    Milestone firstCoinPurchase;
    std::string bestAtFirstCoinPurchase;
    LongestWait newWeaponOrChapter;
    LongestSpell jam;
    LongestRun nothingForCoins;
    std::string maxWeapon;
    int chapter = 0;

    bot.Play(kStepSeconds);
    while (game.SecondsPlayed() < hours * 3600) {
        bot.Play(kStepSeconds);
        const double minute = game.SecondsPlayed() / 60;
        game::PlayerDataSystem& player = game::PlayerDataSystem::Instance();
        firstBossBeaten.Mark(player.GetChapter() > 1, minute);
        firstBossLost.Mark(player.GetIsLossBoss(), minute);
        levelFifteen.Mark(player.GetLevel() >= 15, minute);
        if (player.GetMaxWeapon() != maxWeapon || player.GetChapter() != chapter) {
            if (chapter != 0) newWeaponOrChapter.Event(minute);
            maxWeapon = player.GetMaxWeapon();
            chapter = player.GetChapter();
        }
        jam.Mark(IsFieldJammed(), minute);
        shopOpened.Mark(IsShopOpen(), minute);
        if (!firstCoinPurchase.minute && HasBoughtWithCoins()) bestAtFirstCoinPurchase = player.GetMaxWeapon();
        firstCoinPurchase.Mark(HasBoughtWithCoins(), minute);
        if (shopOpened.minute) nothingForCoins.Mark(!IsACoinRowUnlocked());
    }

    const double end = game.SecondsPlayed() / 60;
    PrintMilestone("first boss beaten", firstBossBeaten, 0, 6);
    PrintMilestone("first loss to a boss", firstBossLost, 8, 25);
    PrintMilestone("player level 15", levelFifteen, 45, 100);
    PrintRow(fmt::format("longest wait for a weapon or chapter, minutes"), newWeaponOrChapter.Until(end), AtMost(20),
             fmt::format("over {:.0f} minutes; chapter {}, {}", end, chapter, maxWeapon));
    PrintRow("longest jam of the field, minutes", jam.longest, AtMost(1), "full, and no two weapons merge");
    PrintRow("first purchase with coins, minute", firstCoinPurchase.minute.value_or(1e9), AtMost(6),
             firstCoinPurchase.minute ? fmt::format("best weapon {}; the shop opened at minute {:.1f}",
                                                    bestAtFirstCoinPurchase, shopOpened.minute.value_or(0))
                                      : "never");
    PrintRow("longest time after the shop opened with no row to buy for coins, minutes", nothingForCoins.Minutes(),
             AtMost(0));
}
