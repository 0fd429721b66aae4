#pragma once

#include <gmock/gmock.h>

#include "game/battle/GameSystem.h"
#include "game/foundation/UIStation.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/progress/ValueSystem.h"
#include "support/GameTest.h"

namespace game {

/// The whole game, seen from its popups.
class PopupTest : public GameTest {
protected:
    static int Gems() { return ValueSystem::Instance().TotalGem(); }
    static int Coins() { return ValueSystem::Instance().Money().ToInt(); }
    static PlayerDataSystem& Player() { return PlayerDataSystem::Instance(); }
    static bool IsOpen(eUI ui) { return UIStation::IsOpen(ui); }

    bool Opens(eUI ui) {
        return Game().WaitUntil([ui] { return IsOpen(ui); }, 5);
    }
    /// Queues a popup and waits for the frame in which it opens.
    void Queue(eUI ui, Action show) {
        UIStation::Instance().AddToLine(ui, std::move(show));
        ASSERT_TRUE(Opens(ui));
    }
    void Back() {
        Game().Key("Escape");
        Game().Frames(1);
    }
    /// Closes the advert that was asked for: after its end, or too early for the reward.
    void SitThroughAdvert(bool toTheEnd = true) {
        ASSERT_TRUE(Game().WaitFor("AdvertClose"));
        if (toTheEnd) Game().Wait(5.5);
        Tap("AdvertClose");
        Game().Wait(1);
    }
    void OpenFromSideMenu(std::string_view button) {
        Tap("SideMenu/arrow");
        Tap(Format("SideMenu/{0}", button));
    }
};

}  // namespace game
