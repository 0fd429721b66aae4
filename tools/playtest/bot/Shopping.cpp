/*
 * Chooses a weapon to buy and moves the open shop one step towards it. The choice is made anew
 * before each step from the current prices and balances, so no state is kept between calls and a
 * long scroll is spread over several turns.
 */
#include "playtest/bot/Shopping.h"

#include "engine/ui/RecyclingScrollView.h"
#include "game/battle/GameSystem.h"
#include "game/data/WeaponTable.h"
#include "game/field/WeaponGroup.h"
#include "game/foundation/ResourceStation.h"
#include "game/popups/ShopElement.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/progress/ValueSystem.h"
#include "playtest/bot/Touch.h"

namespace playtest {

using namespace game;

std::optional<int> WeaponWorthBuying() {
    constexpr int kRowsCompared = 4;
    if (GameSystem::Weapon_Group().IsFull()) return std::nullopt;

    PlayerDataSystem& player = PlayerDataSystem::Instance();
    const int rows = ResourceStation::LoadJson<WeaponTable>().Count();
    const auto row = [](int level) { return Format("Weapon1_{0}", level); };
    for (int level = 1; level <= rows; ++level) {
        if (!ShopElement::IsGemRow(row(level))) continue;
        // The price in gems doubles with each copy, so the rest of them is better spent on boxes.
        const bool isFirstCopy = player.GetWeaponBuyData(row(level)).GemTimes == 0;
        if (isFirstCopy && player.GetNewGemCost(row(level)) <= ValueSystem::Instance().TotalGem()) return level;
    }

    const auto isForCoins = [&](int level) { return !player.Lock(row(level)) && !ShopElement::IsGemRow(row(level)); };
    // The highest level on sale for coins, or 0 when there is none; then the loop below does not
    // run and nothing is chosen.
    int top = rows;
    while (top >= 1 && !isForCoins(top)) --top;
    std::optional<int> best;
    BigValue bestPrice;
    BigValue bestPriceOfTopWorth;
    for (int level = top; level >= 1 && level > top - kRowsCompared; --level) {
        if (!isForCoins(level)) continue;
        const BigValue price = player.GetNewMoneyCost(row(level));
        // Two weapons of one level merge into one of the next, so a price is scaled to what a top
        // weapon would cost in such pieces. With top 10, a level 8 at 100 counts as 100 * 4 = 400.
        // On a tie the higher level, seen first, stays.
        const BigValue priceOfTopWorth = price * BigValue(1 << (top - level));
        if (best && priceOfTopWorth >= bestPriceOfTopWorth) continue;
        best = level;
        bestPrice = price;
        bestPriceOfTopWorth = priceOfTopWorth;
    }
    // When the best is too dear nothing is bought, rather than a worse bargain, so the coins add
    // up for it.
    return best && bestPrice <= ValueSystem::Instance().Money() ? best : std::nullopt;
}

bool ShopFor(Driver& game, const Node& shop, int level) {
    const auto& list = *shop.GetBelow<RecyclingScrollView>();
    const Node* row = list.Content().Find(ToText(level));
    if (row && row->IsActive() && TapNamed(game, *row, "buy")) return true;

    const float viewHeight = list.GetNode().Size().y;
    const float rowHeight = (list.MaxOffset() + viewHeight) / static_cast<float>(list.ItemCount());
    // The offset that puts the row in the middle of the view. For level 5, rows of 100 and a view
    // of 400 it is 4.5 * 100 - 200 = 250. The first and last rows cannot be centred, hence the
    // clamp.
    const float centred = (static_cast<float>(level) - 0.5f) * rowHeight - viewHeight / 2;
    const float distance = std::clamp(centred, 0.f, list.MaxOffset()) - list.Offset();
    // The row is about as near as scrolling gets it, so its button is out of reach for another
    // reason. False lets the popup be closed instead of scrolling for ever.
    if (std::abs(distance) < rowHeight / 2) return false;

    // The stroke is centred on the list, so at most 0.4 of the view lies on either side and the
    // finger stays inside.
    const float stroke = std::clamp(distance, -0.8f * viewHeight, 0.8f * viewHeight);
    const auto at = [&](float y) {
        return game.WorldToWindow(list.GetNode().LocalToWorld(list.GetNode().LocalRect().Center() + Vec2{0, y}));
    };
    constexpr int kFrames = 12;
    game.Down(at(-stroke / 2));
    for (int frame = 1; frame <= kFrames; ++frame) game.Move(at(stroke * (static_cast<float>(frame) / kFrames - 0.5f)));
    // Held still, the list does not coast.
    game.Frames(kFrames);
    game.Up();
    return true;
}

}  // namespace playtest
