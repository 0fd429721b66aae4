// The peak of memory over a tour of all lands and popups, against a bare window.

#include <fmt/core.h>

#include "common/TemporaryFolder.h"
#include "game/battle/GameSystem.h"
#include "game/battle/background/BackgroundSystem.h"
#include "game/battle/stage/StageManager.h"
#include "game/data/WeaponScriptableObject.h"
#include "game/foundation/ResourceStation.h"
#include "game/foundation/UIStation.h"
#include "game/popups/PopupAchievement.h"
#include "game/popups/PopupAlbum.h"
#include "game/popups/PopupBonusCD_Content.h"
#include "game/popups/PopupBonusGem.h"
#include "game/popups/PopupDaily.h"
#include "game/popups/PopupDailyWheel.h"
#include "game/popups/PopupDefeatBoss.h"
#include "game/popups/PopupInformation.h"
#include "game/popups/PopupLevelUp.h"
#include "game/popups/PopupLoading.h"
#include "game/popups/PopupNewWeapon.h"
#include "game/popups/PopupNoBox.h"
#include "game/popups/PopupNoGem.h"
#include "game/popups/PopupNoSpace.h"
#include "game/popups/PopupOffline.h"
#include "game/popups/PopupOption.h"
#include "game/popups/PopupQuit.h"
#include "game/popups/PopupRate.h"
#include "game/popups/PopupShare.h"
#include "game/popups/PopupShop.h"
#include "game/popups/PopupSpeedUp.h"
#include "game/popups/PopupWheelReward.h"
#include "game/popups/gacha/PopupIAP.h"
#include "game/progress/PlayerDataSystem.h"
#include "harness/LateGame.h"
#include "harness/Meters.h"
#include "harness/Table.h"

namespace {

using namespace bench;
using namespace game;

constexpr float kSecondsPerPopup = 1.5f;

template <class Popup>
void Show() {
    // The cast makes the call find the Show without arguments in GUIBase, even if the popup's
    // class declares a Show with parameters, which would hide it. As a plain function, each
    // instance also fits into the table below.
    static_cast<GUIBase&>(UIStation::Canvas<Popup>()).Show();
}

void ShowShare() {
    const std::string id = "Weapon1_28";
    UIStation::Canvas<PopupShare>().Show(id, *ResourceStation::LoadAsset<WeaponScriptableObject>(eBundle::weapon, id));
}

/// The reward box and its card are left to `OpenBox`.
const Action kPopups[] = {
    PopupQuit::PopShow,
    [] { PopupAlbum::PopShow(0); },
    [] { PopupAlbum::PopShow(1); },
    PopupShop::PopShow,
    ShowShare,
    PopupOption::PopShow,
    Show<PopupNoSpace>,
    PopupRate::PopupShow,
    PopupSpeedUp::PopShow,
    PopupAchievement::PopShow,
    PopupIAP::PopShow,
    [] { PopupNewWeapon::PopShow("Weapon1_27", "Weapon1_28"); },
    [] { PopupOffline::PopShow(123456); },
    PopupDaily::PopupShow,
    [] { PopupLevelUp::PopShow(38); },
    Show<PopupDailyWheel>,
    [] { UIStation::Canvas<PopupWheelReward>().Show(3); },
    Show<PopupNoGem>,
    Show<PopupNoBox>,
    PopupBonusGem::PopShow,
    PopupBonusCD_Content::PopShow,
    PopupDefeatBoss::PopShow,
    [] { UIStation::Canvas<PopupInformation>().Show("Weapon1_28_Info", [] {}); },
    Show<PopupLoading>,
};

void HidePopups() {
    // The entries of the table do not say which popup they open, so every one is hidden. That also
    // takes away whatever a popup has opened in its turn.
    for (const eUI ui : EnumMembers<eUI>()) UIStation::Hide(ui);
}

// Opens a reward box and waits for its card. The loop ends when the card appears or when the box
// is gone, so the check after it tells the two apart. A box that is not open at the first look
// fails at once instead of waiting forever.
Routine OpenBox() {
    PopupIAP::Free_Gacha("Gem_Machine1", 1);
    while (UIStation::IsOpen(eUI::OpenBox) && !UIStation::IsOpen(eUI::PowerUPinfo)) co_await NextFrame();
    if (!UIStation::IsOpen(eUI::PowerUPinfo)) throw std::runtime_error("the reward box does not open");
    // The card stays up for a while, so that what it shows counts towards the peak.
    co_await Seconds(3);
}

Routine Tour() {
    // Each of the three lands at each of its three times of day.
    for (const int chapter : {1, 2, 3, 11, 12, 13, 21, 22, 23}) {
        // The chapter is set first, because SetBackground is given none.
        PlayerDataSystem::Instance().SetChapter(chapter);
        BackgroundSystem& background = *GameSystem::Instance().StageManager().BackgroundSystem;
        background.SetBackground();
        // Waiting for the move to finish keeps one land's change from running into the next.
        co_await background.BackgroundMove();
    }
    for (const Action& show : kPopups) {
        show();
        // The 24 popups take turns rather than pile up, so the peak is that of a game with one
        // entry's popups open at a time. This part of the tour lasts at least 36 seconds.
        co_await Seconds(kSecondsPerPopup);
        HidePopups();
    }
    // Nothing is hidden afterwards, since the game is asked to quit as soon as the tour ends.
    co_await OpenBox();
}

}  // namespace

int main() {
    // The bare window runs as a child, so its memory does not add to the peak of this process, in
    // which the game itself runs.
    const double bare = MeasureStartup("bare_window").peakMegabytes;
    const TemporaryFolder folder;
    WriteLateSave(folder.Path());
    PlayInWindow(folder.Path(), Tour);
    // The kernel keeps the highest mark, so it can still be read after the game has ended. With 80
    // MB for the bare window, the game may reach 200 MB.
    const double game = PeakMegabytes();
    PrintRow("peak memory over the tour, times bare", game / bare, AtMost(2.5),
             fmt::format("{:.0f} MB against {:.0f} MB", game, bare));
}
