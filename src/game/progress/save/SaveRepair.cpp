/*
 * Brings a loaded save record, in place, within the limits that the value, weapon, experience and
 * achievement tables and a few fixed bounds set. The repairs run from the login days and items
 * through the values, weapons and achievements of each scene, and end with the tutorial, which is
 * judged by the weapons that are left. Each change adds a line to one shared list, which goes back
 * to the caller, so an empty list means that the record was left as it was.
 */
#include "game/progress/save/SaveRepair.h"

#include <algorithm>
#include <limits>
#include <type_traits>

#include "game/data/AchievementTable.h"
#include "game/data/ExpTable.h"
#include "game/data/ValueTable.h"
#include "game/data/WeaponTable.h"
#include "game/foundation/ResourceStation.h"
#include "game/progress/AmountBound.h"

namespace game {
namespace {

// Far beyond what anyone reaches by playing, yet small enough for the powers and the texts made from them to be quick.
constexpr int kMostChapters = 10'000;
constexpr int kMostPurchases = 10'000;
constexpr float kFarthestPosition = 1'000;
// The seconds left on a timer must fit in 32 bits.
constexpr double kLongestTimerDays = 50 * 365;
/// Where the game's own counting stops.
constexpr std::int64_t kMostAchievementProgress = std::numeric_limits<std::int64_t>::max();
// For an int this switches off the upper test of Clamp, so only negative values are repaired.
constexpr int kNoLimit = std::numeric_limits<int>::max();
constexpr int kFewestPlaces = 2;
constexpr int kPlatformCount = 4;

constexpr int kBestWeaponOfOpening = 2;
constexpr eFeatureTip kOpeningTips = eFeatureTip::GameOpening | eFeatureTip::DragToPlatform | eFeatureTip::MergeWeapon |
                                     eFeatureTip::ClickStaff | eFeatureTip::MergeWeapon2;

// Serves one record: Repair moves the list of changes out at its end, so a second call on the same
// object would not start from a known list.
class SaveRepairer {
public:
    explicit SaveRepairer(DateTime now) : now_(now) {}

    std::vector<std::string> Repair(PlayerData& player) {
        Clamp("LoginDays", player.LoginDays, 1, values_.Continuous_Days());
        for (auto& [id, item] : player.ItemStateDatas) {
            Clamp("Count", item.Count, 0, kNoLimit);
            Clamp("State", item.State, ItemStateData::StateNormal, ItemStateData::StateNew);
        }
        for (auto& [number, scene] : player.SceneDatas) {
            RepairValues(scene);
            RepairWeapons(scene);
            RepairAchievements(scene);
        }
        // Must follow the loop over the scenes: an unknown weapon cleared from the first platform
        // there counts here as a missing one.
        RepairOpening(player);
        return std::move(changes_);
    }

private:
    void RepairValues(SceneData& scene) {
        RepairMoney("Money", scene.Money);
        RepairMoney("OfflineMoney", scene.OfflineMoney);
        Clamp("LevelUpGem", scene.LevelUpGem, 0, kNoLimit);
        Clamp("Level", scene.Level, 1, ResourceStation::LoadJson<ExpTable>().Count() + 1);
        Clamp("Exp", scene.Exp, 0, kNoLimit);
        Clamp("Chapter", scene.Chapter, 1, kMostChapters);
        Clamp("Stage", scene.Stage, 1, SceneData::InfiniteStage);
        // Tested after Stage is clamped, so a stage beyond InfiniteStage, which has just been
        // brought down to it, gets the flag too.
        if (scene.Stage == SceneData::InfiniteStage && !scene.IsLoseBoss) {
            scene.IsLoseBoss = true;
            changes_.emplace_back("set IsLoseBoss, without which the repeating stage has no end");
        }
        // 50 * 365 days are 1,576,800,000 seconds, below the 2,147,483,647 that a signed 32-bit
        // number holds. Timers that have already run out are left alone.
        const DateTime latest = now_.AddDays(kLongestTimerDays);
        for (const auto timer : SceneData::Timers) {
            if (scene.*timer > latest) Change("a timer", scene.*timer, latest);
        }
    }

    void RepairMoney(const char* name, std::string& text) {
        const BigValue amount = BigValue::Parse(text).value_or(BigValue());
        // An amount in range keeps its text exactly as stored; only one outside is floored and
        // written anew, a negative one as zero.
        if (IsAmountInRange(amount)) return;
        text = std::clamp(amount.Floor(), BigValue(), RepairedAmountCeiling()).ToExponentString();
        changes_.push_back(Format("brought {0} into range", name));
    }

    void RepairWeapons(SceneData& scene) {
        Clamp("PlaceCount", scene.PlaceCount, kFewestPlaces, values_.WeaponMaxCount());

        // The platforms come before the field, because the room left on the field depends on how
        // many of them still hold a weapon.
        Shorten("PlatformStateDatas", scene.PlatformStateDatas, kPlatformCount);
        for (PlatformStateData& platform : scene.PlatformStateDatas) {
            // Only the ID is cleared and the entry stays, since a platform is known by its place
            // in the list.
            if (!platform.ID.empty() && DropsWeapon(platform.ID)) platform.ID.clear();
        }

        std::erase_if(scene.PlaceWeaponDatas,
                      [&](const auto& weapon) { return !weapon.ID.empty() && DropsWeapon(weapon.ID); });
        // A full field still takes the weapons that are dragged off the platforms, so it must keep room for them.
        const auto equipped = std::ranges::count_if(
            scene.PlatformStateDatas, [](const PlatformStateData& platform) { return !platform.ID.empty(); });
        // With a WeaponMaxCount of 12 and 3 platforms in use, 12 + 4 - 3 = 13 entries may stay;
        // the surplus is cut from the end.
        Shorten("PlaceWeaponDatas", scene.PlaceWeaponDatas,
                values_.WeaponMaxCount() + kPlatformCount - static_cast<int>(equipped));
        for (PlaceWeaponData& weapon : scene.PlaceWeaponDatas) {
            Clamp("x", weapon.Pos.x, -kFarthestPosition, kFarthestPosition);
            Clamp("y", weapon.Pos.y, -kFarthestPosition, kFarthestPosition);
        }

        // Goes before the choice of a new MaxWeapon, which then picks among known weapons only.
        std::erase_if(scene.WeaponHave, [&](const auto& entry) { return DropsWeapon(entry.first); });
        if (!scene.MaxWeapon.empty() && DropsWeapon(scene.MaxWeapon)) {
            scene.MaxWeapon.clear();
            for (const auto& [id, state] : scene.WeaponHave) {
                // The strict comparison keeps the first of two weapons of equal level, and
                // MaxWeapon stays empty when the player has none.
                if (weapons_.Level(id) > weapons_.Level(scene.MaxWeapon)) scene.MaxWeapon = id;
            }
        }

        for (auto& [id, purchases] : scene.WeaponBuyDatas) {
            Clamp("MoneyTimes", purchases.MoneyTimes, 0, kMostPurchases);
            Clamp("GemTimes", purchases.GemTimes, 0, kMostPurchases);
        }
    }

    // The tutorial's opening takes no input but the move it asks for, so with the wrong weapons it would never end.
    void RepairOpening(PlayerData& player) {
        const auto hasTip = [&](eFeatureTip tip) { return (player.FeatureTip & tip) == tip; };
        const auto main = player.SceneDatas.find(PlayerData::BattleScene);
        // The last tip of the opening is set, so the opening is over and any weapons will do.
        if (hasTip(eFeatureTip::MergeWeapon2)) return;

        // One branch makes a new record, so the conditional yields a temporary either way, and the
        // reference keeps it alive. It is a copy: a change meant for the save must go through
        // player.
        const SceneData& scene = main != player.SceneDatas.end() ? main->second : SceneData(now_);
        const auto isTooGood = [&](const auto& weapon) { return weapons_.Level(weapon.ID) > kBestWeaponOfOpening; };
        // Its first lesson ends with the sword on the first platform, and the later ones count on it.
        const bool needsArms = hasTip(eFeatureTip::GameOpening);
        const bool isArmed = !scene.PlatformStateDatas.empty() && !scene.PlatformStateDatas.front().ID.empty();
        if (std::ranges::any_of(scene.PlaceWeaponDatas, isTooGood) ||
            std::ranges::any_of(scene.PlatformStateDatas, isTooGood) || (needsArms && !isArmed)) {
            // Adds the opening's tips to those already set. MergeWeapon2 is among them, so a later
            // repair of this record returns early.
            player.FeatureTip = player.FeatureTip | kOpeningTips;
            changes_.emplace_back("skipped the tutorial's opening, which cannot be played with these weapons");
        }
    }

    void RepairAchievements(SceneData& scene) {
        for (auto& [type, achievement] : scene.AchievementProgressDatas) {
            Clamp("Progress", achievement.Progress, 0, kMostAchievementProgress);
            Clamp("NowRank", achievement.NowRank, 1, UINT8_MAX - 1);
        }
        // A reward that no row stands for could never be collected, and its red dot would never go.
        const AchievementTable& table = ResourceStation::LoadJson<AchievementTable>();
        std::erase_if(scene.AchievementRewardStates, [&](const auto& entry) {
            const auto& [id, state] = entry;
            // A state past Completed goes whatever its id, while an Achieved one goes only when
            // its id has no rank in the table. Other states stay even without a row.
            const bool isStuck = state > eAchievementRewardState::Completed ||
                                 (state == eAchievementRewardState::Achieved && table.Rank(id) == 0);
            if (isStuck) changes_.push_back(Format("dropped the reward state of \"{0}\"", id));
            return isStuck;
        });
    }

    /// True, and noted, for an id that the weapon table lacks.
    bool DropsWeapon(const std::string& id) {
        // A level of zero or less means unknown. Where an empty ID stands for no weapon, the
        // caller must test for that first, or a change would be noted for nothing.
        if (weapons_.Level(id) > 0) return false;
        changes_.push_back(Format("dropped the unknown weapon \"{0}\"", id));
        return true;
    }

    template <class T>
    void Shorten(const char* name, std::vector<T>& list, int most) {
        if (std::ssize(list) <= most) return;
        changes_.push_back(Format("cut {0} from {1} entries to {2}", name, list.size(), most));
        list.resize(most);
    }

    // T comes from the value alone, so that plain int bounds convert to the type of the member.
    // The least must not exceed the most.
    template <class T>
    void Clamp(const char* name, T& value, std::type_identity_t<T> least, std::type_identity_t<T> most) {
        if (value < least) Change(name, value, least);
        if (value > most) Change(name, value, most);
    }

    template <class T>
    void Change(const char* name, T& value, T repaired) {
        // The note comes before the assignment, which would lose the old value.
        changes_.push_back(Format("changed {0} from {1} to {2}", name, value, repaired));
        value = repaired;
    }

    // Both tables are held by reference, so they must stay loaded for as long as the repairer
    // lives.
    const ValueTable& values_ = ResourceStation::LoadJson<ValueTable>();
    const WeaponTable& weapons_ = ResourceStation::LoadJson<WeaponTable>();
    DateTime now_;
    std::vector<std::string> changes_;
};

}  // namespace

std::vector<std::string> RepairSave(PlayerData& playerData, DateTime now) {
    return SaveRepairer(now).Repair(playerData);
}

}  // namespace game
