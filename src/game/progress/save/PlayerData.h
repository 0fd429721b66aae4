// The save record: everything a player has achieved. Members are declared in the order in which they are stored; see
// docs/save-format.md before changing any of them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/foundation/Prelude.h"
#include "game/foundation/eAchievementType.h"
#include "game/tutorial/eFeatureTip.h"

namespace game {

enum class eAchievementRewardState : std::uint8_t { Processing, Achieved, Completed };

struct ItemStateData {
    /// The album's marks.
    static constexpr std::uint8_t StateNormal = 0;
    static constexpr std::uint8_t StateLevelUp = 1;
    static constexpr std::uint8_t StateNew = 2;

    int Count = 0;
    std::uint8_t State = StateNormal;

    bool IsNew() const { return State == StateNew; }
    bool IsLevelUp() const { return State == StateLevelUp; }
    bool operator==(const ItemStateData&) const = default;
};

struct WeapaonHaveState {
    bool IsNew = true;

    bool operator==(const WeapaonHaveState&) const = default;
};

struct MonsterFightState {
    bool IsNew = true;

    bool operator==(const MonsterFightState&) const = default;
};

struct PlaceWeaponData {
    PlaceWeaponData() = default;
    PlaceWeaponData(std::string id, Vec2 pos) : ID(std::move(id)), Pos(pos) {}

    std::string ID;
    Vec2 Pos;

    bool operator==(const PlaceWeaponData&) const = default;
};

struct PlatformStateData {
    PlatformStateData() = default;
    PlatformStateData(std::string id) : ID(std::move(id)) {}

    /// Empty while the platform holds no weapon.
    std::string ID;

    bool operator==(const PlatformStateData&) const = default;
};

struct WeaponBuyData {
    int MoneyTimes = 0;
    int GemTimes = 0;

    bool operator==(const WeaponBuyData&) const = default;
};

struct AchievementProgressData {
    std::int64_t Progress = 0;
    std::uint8_t NowRank = 1;

    bool operator==(const AchievementProgressData&) const = default;
};

/// The moment at which a new record begins: the earlier of the device's two clocks, so that it lies in the future of
/// neither.
DateTime NewRecordTime();

/// The progress made in one scene.
struct SceneData {
    SceneData() : SceneData(NewRecordTime()) {}
    /// Every timer has run out just before `now`.
    explicit SceneData(DateTime now);

    /// Both are the exponent text of a `BigValue`.
    std::string Money = "0";
    std::string OfflineMoney = "0";
    int LevelUpGem = 0;
    int Level = 1;
    int Exp = 0;
    int Chapter = 1;
    int Stage = 1;
    bool IsLoseBoss = false;
    bool HaveShownDefeatBoss = false;
    DateTime LeaveStageTime;
    DateTime SpeedUpEndTime;
    DateTime ProfitsUpEffectTime;
    DateTime ProfitsUpEndTime;
    DateTime DoubleStrikeEffectTime;
    DateTime DoubleStrikeEndTime;
    DateTime TripleStrikeEffectTime;
    DateTime TripleStrikeEndTime;
    DateTime ThunderCDEndTime;
    DateTime DotCDEndTime;
    DateTime FreeGachaCDEndTime;
    DateTime WheelCDEndTime;
    std::map<std::string, MonsterFightState> MonsterFight;
    std::map<std::string, WeapaonHaveState> WeaponHave;
    std::string MaxWeapon;
    int PlaceCount = 2;
    std::vector<PlaceWeaponData> PlaceWeaponDatas;
    std::vector<PlatformStateData> PlatformStateDatas;
    std::vector<std::string> ArriveStages;
    std::map<std::string, WeaponBuyData> WeaponBuyDatas;
    std::map<eAchievementType, AchievementProgressData> AchievementProgressDatas;
    std::map<std::string, eAchievementRewardState> AchievementRewardStates;
    bool IsGetAnyGacha = false;

    static constexpr int BossStage = 10;
    /// Repeats after a lost boss fight.
    static constexpr int InfiniteStage = 11;
    /// The instants that the cool-down timers count towards.
    static constexpr DateTime SceneData::*Timers[] = {
        &SceneData::SpeedUpEndTime,         &SceneData::ProfitsUpEffectTime, &SceneData::ProfitsUpEndTime,
        &SceneData::DoubleStrikeEffectTime, &SceneData::DoubleStrikeEndTime, &SceneData::TripleStrikeEffectTime,
        &SceneData::TripleStrikeEndTime,    &SceneData::ThunderCDEndTime,    &SceneData::DotCDEndTime,
        &SceneData::FreeGachaCDEndTime,     &SceneData::WheelCDEndTime};

    bool operator==(const SceneData&) const = default;
};

struct PlayerData {
    PlayerData() : PlayerData(NewRecordTime()) {}
    explicit PlayerData(DateTime now) : CloseAppTime(now), TomorrowTime(now) {}

    /// The build number of the scene that the game is played in, and so the key of its record.
    static constexpr int BattleScene = 1;

    /// Whether the scene's record holds a game. The game makes the record before it first saves, so a save without it,
    /// or with one as new as a record made at `now`, is no game: it would only start one anew.
    bool HoldsProgress(int scene, DateTime now) const;

    std::string AppVersion;
    TimeSpan TotalPlayTime;
    DateTime CloseAppTime;
    DateTime TomorrowTime;
    bool GotTodayReward = false;
    int LoginDays = 1;
    eFeatureTip FeatureTip = eFeatureTip::None;
    std::map<std::string, ItemStateData> ItemStateDatas;
    /// By the scene's build number.
    std::map<int, SceneData> SceneDatas;

    bool operator==(const PlayerData&) const = default;
};

}  // namespace game
