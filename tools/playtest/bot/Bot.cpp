/*
 * Plays the game turn by turn. PlayUntil repeats turns until a condition holds or time runs out,
 * and each turn goes down a fixed order of moves and stops at the first that reports it did
 * something. What lies on top is dealt with first: sheets, the hint hand, popups. After that come
 * the fairy, the boss, the field and the errands. An errand only taps the button that leads to a
 * popup; later turns find that popup on top, use it, and close it once nothing in it is worth a
 * tap.
 */
#include "playtest/bot/Bot.h"

#include "engine/draw/Graphic.h"
#include "engine/ui/Button.h"
#include "game/battle/GameSystem.h"
#include "game/battle/cooldown/AdsGachaSystem.h"
#include "game/battle/cooldown/DailyWheelSystem.h"
#include "game/battle/helpers/BonusFairy.h"
#include "game/battle/monster/WeakPoint.h"
#include "game/battle/stage/StageManager.h"
#include "game/data/ValueTable.h"
#include "game/field/WeaponCloner.h"
#include "game/field/WeaponGroup.h"
#include "game/foundation/ResourceStation.h"
#include "game/foundation/UIStation.h"
#include "game/foundation/Usefull.h"
#include "game/hud/CanvasMain.h"
#include "game/popups/gacha/GachaSystem.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/progress/ValueSystem.h"
#include "game/tutorial/TutorialSystem.h"
#include "playtest/bot/FieldMoves.h"
#include "playtest/bot/HintHand.h"
#include "playtest/bot/Shopping.h"
#include "playtest/bot/Sight.h"
#include "playtest/bot/Touch.h"

namespace playtest {
namespace {

using namespace game;

// The pace, in seconds.
constexpr double kAfterTap = 0.15;
constexpr double kAfterDrag = 0.6;
constexpr double kGlance = 0.5;
constexpr double kBetweenErrands = 20;
constexpr double kLongestSulk = 180;

/// A lost boss is tried again once the platforms are this much stronger.
constexpr double kGrowthBeforeRetry = 1.25;
constexpr int kTapsPerSpell = 5;
constexpr int kBoxesPerVisit = 2;

Node& MainScreen() {
    return GameSystem::Instance().CanvasMain().GetNode();
}

bool AreBoxesLeft() {
    return GachaSystem::IsEnoughItemCount(GachaSystem::Gem_Machine_1_ID, 1);
}

bool CanAffordBox() {
    return AreBoxesLeft() &&
           ValueSystem::Instance().TotalGem() >= ResourceStation::LoadJson<ValueTable>().GemGacha_Cost();
}

}  // namespace

void Bot::Play(double seconds) {
    std::ignore = PlayUntil([] { return false; }, seconds);
}

// The condition is asked before the deadline, so even with zero seconds a game that has started
// gets asked once. While the game is still loading, single frames pass without a turn. The result
// is also false when the game stops running.
bool Bot::PlayUntil(const std::function<bool()>& condition, double seconds) {
    const double end = Now() + seconds;
    while (game_.IsRunning()) {
        const bool hasStarted = HasGameStarted();
        if (hasStarted && condition()) return true;
        if (Now() >= end) break;
        hasStarted ? game_.WithinRun([this] { TakeTurn(); }) : game_.Frames(1);
    }
    return false;
}

void Bot::TakeTurn() {
    if (DismissSheet() || FollowHand() || HandlePopup()) return;
    if (!TutorialSystem::Instance().IsUnforce()) {
        // The forced opening says what it wants; until it does there is nothing to try.
        const Node* sign = TutorialSystem::Instance().TheaterRectTr().Find("TapToStart");
        if (sign && sign->IsActive()) game_.Tap(game_.WindowSize() / 2);
        return game_.Wait(kGlance);
    }
    // The chain stops at the first move that finds something to do, so its order is the priority.
    // Idle waits even when it taps nothing, so a turn without any move still lets time pass and
    // PlayUntil reaches its deadline.
    if (!(CatchFairy() || FightBoss() || TendField() || RetryBoss() || RunErrand())) Idle();
}

bool Bot::DismissSheet() {
    // Looked up only while the reference is empty, then kept. It is dereferenced right after, so
    // "Services" must be in the world by the first turn.
    if (!sheets_) sheets_ = World::Current().Root().Search("Services");
    return TapNamed(game_, *sheets_, "SandboxCancel") || TapNamed(game_, *sheets_, "AdvertClose");
}

// True whenever the hand shows, even if its gesture could not be made out, so that no other move
// is tried against what the hand asks for.
bool Bot::FollowHand() {
    if (!IsHandShowing()) return false;
    if (const std::optional<Gesture> gesture = WatchHand(game_)) Imitate(game_, *gesture);
    game_.Wait(kAfterTap);
    return true;
}

bool Bot::HandlePopup() {
    const Node* popup = TopPopup();
    if (!popup) return false;
    game_.Wait(kGlance);
    // The popup may have gone during the glance. The pointers are compared first, so that the old
    // one is not dereferenced unless it is still on top.
    if (popup != TopPopup() || IsHandShowing() || UsePopup(*popup)) return true;
    for (const char* name : {"ButtonNext", "close", "ButtonX", "ButtonClose"}) {
        if (TapNamed(game_, *popup, name)) break;
    }
    if (!TopPopup()) game_.Wait(kGlance);
    return true;
}

// True means that something was tapped, and the popup is looked at again next turn. False makes
// HandlePopup close it, which is how a visit ends.
bool Bot::UsePopup(const Node& popup) {
    const std::string& name = popup.Name();
    const auto tap = [&](std::string_view button) { return TapNamed(game_, popup, button); };
    if (name == "PopupShop") {
        const std::optional<int> level = WeaponWorthBuying();
        return level && ShopFor(game_, popup, *level);
    }
    if (name == "PopupIAP") {
        // What costs no gems goes first. The budget that GoForBoxes set drops only when a draw was
        // really tapped: 2, then 1, then 0, after which this answers false and the popup is
        // closed.
        if ((AreBoxesLeft() && tap("ButtonFree")) || tap("ButtonWheel")) return true;
        if (boxesToBuy_ == 0 || !CanAffordBox() || !tap("ButtonDraw1")) return false;
        --boxesToBuy_;
        return true;
    }
    if (name == "PopupDailyWheel") return !GameSystem::DailyWheelSystem().IsCD() && tap("ButtonSpin");
    if (name == "PopupDaily") return !PlayerDataSystem::Instance().IsGotTodayReward() && tap("get");
    if (name == "PopupAchievement")
        return PlayerDataSystem::Instance().IsHaveRewardStateAchieved() && tap("ButtonGetReward");
    return false;
}

// True even when the tap hits nothing useful, so while a boss can be attacked the field and the
// errands wait.
bool Bot::FightBoss() {
    const StageManager& stage = GameSystem::Instance().StageManager();
    const bool isBoss = stage.StageStateNow == eStageStateNow::BattleBoss || stage.IsTutorialBossShow();
    if (!isBoss || !stage.CanAttack()) return false;
    if (!UseSkill()) {
        const auto* weakPoint = stage.MonsterGroup->GetBelow<WeakPoint>();
        if (!weakPoint || !TapNode(game_, &weakPoint->GetNode()))
            game_.Tap(game_.WorldToWindow(stage.MonsterPosition()));
    }
    game_.Wait(kAfterTap);
    return true;
}

// Uses at most one skill a turn, the first in the list that takes touches and can be reached. Each
// icon must exist below SkillGroup and carry a Graphic, since both are dereferenced unchecked.
bool Bot::UseSkill() {
    const Node* skills = MainScreen().Search("SkillGroup");
    for (const char* name : {"TripleStrikeIcon", "DoubleStrikeIcon", "DotIcon", "ThunderIcon", "ProfitsUpIcon"}) {
        const Node* button = skills->Search(name);
        if (button->Get<Graphic>()->IsTouchable() && TapNode(game_, button)) return true;
    }
    return false;
}

bool Bot::CatchFairy() {
    const BonusFairy* fairy = GameSystem::Instance().CanvasMain().BonusFairy;
    if (!fairy || fairy->StateNow != eBonusFairyStateNow::Show) return false;
    return TapNamed(game_, fairy->GetNode(), "TapArea");
}

// Carries out one drag a turn, the first whose piece can be gripped, because each drag changes the
// field and the rest of the list may no longer hold. The next turn reads the field afresh.
bool Bot::TendField() {
    const std::vector<FieldMove> moves = UsefulFieldMoves();
    if (moves.empty()) return false;
    const auto carryOut = [this](const FieldMove& move) { return DragNode(game_, *move.piece, move.destination); };
    // Sorting uncovers a weapon that lies under others.
    if (!std::ranges::any_of(moves, carryOut) && !TapNamed(game_, MainScreen(), "sort")) return false;
    game_.Wait(kAfterDrag);
    return true;
}

bool Bot::RetryBoss() {
    if (PlayerDataSystem::Instance().GetStage() != StageManager::INFINITE_STAGE) {
        defeat_.reset();
        return false;
    }
    const BigValue dps = GameSystem::Instance().EquipDPS();
    // The first turn on the infinite stage only takes note. With a strength of 100 then, the boss
    // is tried again above 125, or after 180 seconds if growth is slower. When the tap fails the
    // note stays, so the next turn tries again.
    if (!defeat_) defeat_ = {.time = Now(), .dps = dps};
    if (dps <= defeat_->dps * BigValue(kGrowthBeforeRetry) && Now() < defeat_->time + kLongestSulk) return false;
    if (!TapNamed(game_, MainScreen(), "ImageSkipToBoss")) return false;
    defeat_.reset();
    game_.Wait(kGlance);
    return true;
}

bool Bot::RunErrand() {
    if (Now() < nextErrandTime_) return false;
    // They take turns, so that one that is always worth running cannot crowd out the others.
    constexpr std::array kErrands{&Bot::GoForAchievements, &Bot::GoForBoxes, &Bot::GoShopping};
    // The counter moves past each errand tried, whether or not it ran. If it starts at 0,
    // achievements have nothing to offer and boxes run, it stands at 2, and shopping is asked
    // first next time. The pause is set only after a success; otherwise all three are asked again
    // next turn.
    for (std::size_t tried = 0; tried < kErrands.size(); ++tried) {
        if (!(this->*kErrands[errandTurn_++ % kErrands.size()])()) continue;
        nextErrandTime_ = Now() + kBetweenErrands;
        game_.Wait(kGlance);
        return true;
    }
    return false;
}

bool Bot::GoForAchievements() {
    if (!TutorialSystem::Instance().OpenAchieve() || !PlayerDataSystem::Instance().IsHaveRewardStateAchieved())
        return false;
    // This tap is optional: when "arrow" is out of reach, the button is tried all the same.
    if (TapNamed(game_, MainScreen(), "arrow")) game_.Wait(kGlance);
    return TapNamed(game_, MainScreen(), "achievement");
}

bool Bot::GoForBoxes() {
    const bool isAnyFree = !GameSystem::AdsGachaSystem().IsCD() || !GameSystem::DailyWheelSystem().IsCD();
    if (!TutorialSystem::Instance().OpenIAP() || !(isAnyFree || CanAffordBox())) return false;
    boxesToBuy_ = kBoxesPerVisit;
    return TapNamed(game_, MainScreen(), "richBox");
}

bool Bot::GoShopping() {
    return TutorialSystem::Instance().OpenShop() && WeaponWorthBuying() && TapNamed(game_, MainScreen(), "shop");
}

// With the counter running through 0 to 4, spells 0 and 1 tap and the other three only wait. A
// spell spends at least 5 waits of 0.15 seconds, 0.75 in all, either way.
void Bot::Idle() {
    // Two spells in five go to the cloner, as long as it has room to fill.
    const bool isKeen = idleSpells_++ % 5 < 2 && !GameSystem::Weapon_Group().IsFull();
    const Node& cloner = GameSystem::Instance().WeaponCloner().ButtonImageCloneBack->GetNode();
    for (int tap = 0; tap < kTapsPerSpell; ++tap) {
        if (isKeen) TapNode(game_, &cloner);
        game_.Wait(kAfterTap);
    }
}

}  // namespace playtest
