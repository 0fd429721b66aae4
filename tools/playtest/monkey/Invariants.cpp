/*
 * Checks after each frame that the game keeps its own rules, and throws a DriverError when one is
 * broken. Check reads the current state into Books and compares it with those of the last frame
 * checked: weapons may gain worth only through purchases, clones or the opening's gifts. Balances
 * must not be negative, and each newly written save must load without repair and hold the same
 * weapons as the field.
 */
#include "playtest/monkey/Invariants.h"

#include "game/battle/GameSystem.h"
#include "game/data/WeaponTable.h"
#include "game/field/FieldCommon.h"
#include "game/field/Platform.h"
#include "game/field/PlatformGroup.h"
#include "game/field/Weapon.h"
#include "game/field/WeaponCloner.h"
#include "game/field/WeaponGroup.h"
#include "game/foundation/ResourceStation.h"
#include "game/progress/OfflineSystem.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/progress/ValueSystem.h"
#include "game/progress/save/RootMaster.h"
#include "game/progress/save/SaveRepair.h"
#include "game/progress/save/SaveText.h"
#include "game/tutorial/TutorialSystem.h"
#include "playtest/bot/Sight.h"

namespace playtest {
namespace {

using namespace game;

// A tap takes a second off the cloner's timer, and the frame a little more.
constexpr float kMostCloneSecondsInAFrame = 1.1f;

// Each level is worth twice the one below, so merging leaves the total unchanged: two of level 3
// are worth 4 each, and the level 4 they become is worth 8. An empty place counts 0.
std::int64_t WorthOf(const std::string& id) {
    const int level = id.empty() ? 0 : ResourceStation::LoadJson<WeaponTable>().Level(id);
    return level > 0 ? std::int64_t{1} << (level - 1) : 0;
}

void CheckBalances() {
    const ValueSystem& values = ValueSystem::Instance();
    const std::pair<const char*, int> balances[] = {{"coins", values.Money().Sign()},
                                                    {"shown coins", values.MoneyFake().Sign()},
                                                    {"offline coins", values.OfflineMoney().Sign()},
                                                    {"free gems", values.FreeGem()},
                                                    {"bought gems", values.BuyGem()},
                                                    {"shown gems", values.GemFake()},
                                                    {"level-up gems", values.LevelUpGem()},
                                                    {"experience", values.Exp()}};
    for (const auto& [name, balance] : balances) {
        if (balance < 0) throw DriverError(Format("The balance of {0} is negative", name));
    }
}

}  // namespace

Invariants::Invariants(Driver& game) : game_(game), listener_(game.afterFrame.Add([this] { Check(); })) {
    // The save that it starts from need not be one that the game wrote.
    if (game.IsRunning()) checkedSave_ = game.GetDevice().Preferences().GetString(RootMaster::SaveKey1);
}

Invariants::~Invariants() {
    // The callback holds this object's address, so it must go before the object does. The driver
    // has to outlive both.
    game_.afterFrame.Remove(listener_);
}

Invariants::Books Invariants::Books::Read(int run) {
    GameSystem& game = GameSystem::Instance();
    const SceneData& scene = PlayerDataSystem::Instance().NowSceneData();
    Books books{.run = run,
                .worthOfClone = WorthOf(ClonedWeaponID()),
                .cloneTimer = game.WeaponCloner().CloneTimer(),
                .leaveTime = scene.LeaveStageTime,
                .isInOpening = !TutorialSystem::Instance().IsUnforce(),
                .isTeaching = TutorialSystem::Instance().IsTeaching()};
    for (const Weapon* weapon : game.WeaponGroup().Weapons()) books.worth += WorthOf(weapon->ID);
    for (const Platform* platform : game.PlatformGroup().Platforms) books.worth += WorthOf(platform->WeaponID);
    // Purchases are added up over all time, so the difference between two readings is what was
    // bought in between.
    for (const auto& [id, times] : scene.WeaponBuyDatas) {
        books.worthBought += WorthOf(id) * (times.MoneyTimes + times.GemTimes);
    }
    return books;
}

void Invariants::Check() {
    if (!game_.IsRunning() || !HasGameStarted()) return;
    const Books books = Books::Read(game_.Runs());
    CheckBalances();
    // The first reading has nothing to be compared with. The new books are stored before the check
    // can throw, so the same change is not reported twice. Nothing is read while the game loads,
    // so after a restart the comparison is with the last frame before it.
    if (const std::optional<Books> before = std::exchange(books_, books)) CheckWorth(*before, books);
    CheckSave(books);
}

void Invariants::CheckWorth(const Books& before, const Books& after) const {
    // A purchase raises both sums alike. Buying a level 3 weapon adds 4 to the worth and 4 to what
    // was bought, which leaves a gain of 0.
    const std::int64_t gain = after.worth - before.worth - (after.worthBought - before.worthBought);
    if (gain == 0) return;
    // The opening hands out weapons, and a restart plays its unfinished lesson again.
    if (before.isInOpening && (gain > 0 || after.run != before.run)) return;

    std::int64_t clones = 0;
    // The timer could have run out within this frame, which accounts for one clone.
    if (before.cloneTimer > 0 && before.cloneTimer <= kMostCloneSecondsInAFrame) ++clones;
    if (after.leaveTime > before.leaveTime) {
        // A later leave time means that time away was paid out. Both divisions round down, so only
        // whole periods count as clones.
        clones +=
            (after.leaveTime - before.leaveTime).Ticks() / TimeSpan::TicksPerMinute / OfflineSystem::CLONE_BOX_NEED_MIN;
    }
    // The gain must be made of whole clones, and no more than are due. With clones worth 4 and two
    // due, 8 passes, while 6 and 12 do not. A loss could pass this test, which is why a negative
    // gain is refused separately below.
    const bool isCloned = gain % after.worthOfClone == 0 && gain / after.worthOfClone <= clones;
    // A gain of 1 is a single level 1 weapon.
    const bool isGiftForLesson = after.isTeaching && gain == 1;
    if (gain < 0 || !(isCloned || isGiftForLesson)) {
        throw DriverError(Format("The weapons' worth went from {0} to {1} for no reason", before.worth, after.worth));
    }
}

void Invariants::CheckSave(const Books& books) {
    const auto* text = std::get_if<std::string>(game_.GetDevice().Preferences().Find(RootMaster::UseKey()));
    // Parsing is left out while the text is the same as last time. The new text is remembered
    // before it is examined, so a bad save is reported once and not on each later frame.
    if (!text || *text == checkedSave_) return;
    checkedSave_ = *text;
    try {
        const DateTime now = game_.Clock().Now();
        ParsedSave save = ReadSaveText(*text, now);
        // Repairs count like dropped entries: a save that the game wrote should need neither, and
        // the first one found is named in the error.
        for (std::string& change : RepairSave(save.Record, now)) save.Dropped.push_back(std::move(change));
        if (!save.Dropped.empty()) throw DriverError("The save needs repair: " + save.Dropped.front());

        const SceneData& scene = save.Record.SceneDatas[GameSystem::NowStage()];
        std::int64_t worth = 0;
        for (const PlaceWeaponData& weapon : scene.PlaceWeaponDatas) worth += WorthOf(weapon.ID);
        for (const PlatformStateData& platform : scene.PlatformStateDatas) worth += WorthOf(platform.ID);
        // The save is compared with the books read in this same frame. During the opening the two
        // may differ.
        if (!books.isInOpening && worth != books.worth) {
            throw DriverError(Format("The saved weapons are worth {0}, those in play {1}", worth, books.worth));
        }
    } catch (const JsonError& error) {
        throw DriverError(Format("The save cannot be read: {0}", error.what()));
    }
}

}  // namespace playtest
