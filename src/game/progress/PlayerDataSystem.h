#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/battle/TipObserver.h"
#include "game/data/EquipTable.h"
#include "game/foundation/ObserverList.h"
#include "game/foundation/Singleton.h"
#include "game/progress/ItemLevel.h"
#include "game/progress/save/PlayerData.h"

namespace game {

struct GachaCompare;
class SLMaster;

/// The one owner of the save record; all progress is read and changed here, once it is loaded. An operation either
/// saves at once, which its comment says, or leaves its change to the next save. Whatever belongs to a scene is taken
/// from the active scene's record.
class PlayerDataSystem final : public Singleton<PlayerDataSystem>, public ITipSubject {
public:
    static constexpr const char* FreeGemItemID = "11";
    static constexpr const char* BuyGemItemID = "12";
    static constexpr const char* CoinItemID = "13";
    static constexpr const char* MaxAwayItemID = "19011";
    /// The factors by which a weapon's price in coins and in gems grows with each purchase.
    static constexpr const char* LEVEL_COST_GCN = "1.175";
    static constexpr const char* GEM_COST_GCN = "2";

    PlayerDataSystem();
    ~PlayerDataSystem();

    // Loading and saving.

    Routine InitPlayerData();
    void Load();
    /// Like `InitPlayerData`, but prefers a cloud copy that was played for longer.
    Routine RunLoad();
    /// Does nothing once the save has been deleted or replaced in this run.
    void Save(bool SkipCloudSave);
    /// Whether the text is the local save now.
    bool SaveDataString(const std::string& dataString);
    void Delete();

    bool IsLoaded() const { return playerData_ != nullptr; }
    game::PlayerData& PlayerData() { return *playerData_; }
    int NowScene() const;
    game::SceneData& NowSceneData() { return SceneData(NowScene()); }
    /// Made on first use.
    game::SceneData& SceneData(int scene) { return playerData_->SceneDatas[scene]; }

    std::unique_ptr<game::SLMaster> SLMaster;

    const std::string& GetAppVersion() const { return playerData_->AppVersion; }
    void SetAppVersion(const std::string& appVersion) { playerData_->AppVersion = appVersion; }
    TimeSpan GetTotalPlayTime() const { return playerData_->TotalPlayTime; }
    void SetTimeSpan(TimeSpan totalPlayTime) { playerData_->TotalPlayTime = totalPlayTime; }
    DateTime GetCloseAppTime() const { return playerData_->CloseAppTime; }
    void SetCloseAppTime(DateTime closeAppTime) { playerData_->CloseAppTime = closeAppTime; }
    eFeatureTip FeatureTip() const { return playerData_->FeatureTip; }
    /// Replaces the whole set and saves.
    void SetTip(eFeatureTip tip);

    // The daily login, which goes by the device's clock.

    int CONTINUOUS_DAY() const;
    int CROSSING_HOUR() const;
    bool IsGotTodayReward() const { return playerData_->GotTodayReward; }
    void SetIsGotDailyReward(bool isTodayGotDaily) { playerData_->GotTodayReward = isTodayGotDaily; }
    int LogineDays() const { return playerData_->LoginDays; }
    DateTime TomorrowTime() const { return playerData_->TomorrowTime; }
    void SetTomorrowTime(DateTime tomorrowTime) { playerData_->TomorrowTime = tomorrowTime; }
    bool IsGotDailyReward(int day) const;
    /// Begins a new day if one has come. The cycle moves on only from a day whose reward was taken.
    void DailyLogin();
    DateTime GetTomorrowTime(DateTime now) const;
    void AddLoginDays();
    /// Pays today's reward, once.
    void GetDailyReward();
    void GetDailyReward(int day);
    bool IsTodayGetGem() const;

    // Stages. The four moves save.

    int GetChapter() { return NowSceneData().Chapter; }
    void SetChapter(int chapter) { NowSceneData().Chapter = chapter; }
    int GetStage() { return NowSceneData().Stage; }
    void SetStage(int stage) { NowSceneData().Stage = stage; }
    bool GetIsLossBoss() { return NowSceneData().IsLoseBoss; }
    void SetIsLossBoss(bool isLoss) { NowSceneData().IsLoseBoss = isLoss; }
    bool GetHaveShownDefeatBoss() { return NowSceneData().HaveShownDefeatBoss; }
    void SetHaveShownDefeatBoss(bool haveShownDefeatBoss) { NowSceneData().HaveShownDefeatBoss = haveShownDefeatBoss; }
    bool MoveToNextMonster() { return GetStage() != game::SceneData::BossStage; }
    void MoveNextStage();
    void MoveNextChapter();
    void MoveInfinite();
    void MoveBackBoss();
    const std::vector<std::string>& GetArriveStages() { return NowSceneData().ArriveStages; }
    void AddArriveStage(const std::string& stage);
    bool IsArriveStage(const std::string& stage);

    // Timers. Every setter saves.

    DateTime GetLeaveStageTime() { return NowSceneData().LeaveStageTime; }
    void SetLeaveStageTime(DateTime time) { SetTime(&game::SceneData::LeaveStageTime, time); }
    DateTime GetSpeedUpEndTime() { return NowSceneData().SpeedUpEndTime; }
    void SetSpeedUpEndTime(DateTime time) { SetTime(&game::SceneData::SpeedUpEndTime, time); }
    DateTime GetProfitsUpEffectTime() { return NowSceneData().ProfitsUpEffectTime; }
    void SetProfitsUpEffectTime(DateTime time) { SetTime(&game::SceneData::ProfitsUpEffectTime, time); }
    DateTime GetProfitsUpEndTime() { return NowSceneData().ProfitsUpEndTime; }
    void SetProfitsUpEndTime(DateTime time) { SetTime(&game::SceneData::ProfitsUpEndTime, time); }
    DateTime GetDoubleStrikeEffectTime() { return NowSceneData().DoubleStrikeEffectTime; }
    void SetDoubleStrikeEffectTime(DateTime time) { SetTime(&game::SceneData::DoubleStrikeEffectTime, time); }
    DateTime GetDoubleStrikeEndTime() { return NowSceneData().DoubleStrikeEndTime; }
    void SetDoubleStrikeEndTime(DateTime time) { SetTime(&game::SceneData::DoubleStrikeEndTime, time); }
    DateTime GetTripleStrikeEffectTime() { return NowSceneData().TripleStrikeEffectTime; }
    void SetTripleStrikeEffectTime(DateTime time) { SetTime(&game::SceneData::TripleStrikeEffectTime, time); }
    DateTime GetTripleStrikeEndTime() { return NowSceneData().TripleStrikeEndTime; }
    void SetTripleStrikeEndTime(DateTime time) { SetTime(&game::SceneData::TripleStrikeEndTime, time); }
    DateTime GetThunderCDEndTime() { return NowSceneData().ThunderCDEndTime; }
    void SetThunderCDEndTime(DateTime time) { SetTime(&game::SceneData::ThunderCDEndTime, time); }
    DateTime GetDotCDEndTime() { return NowSceneData().DotCDEndTime; }
    void SetDotCDEndTime(DateTime time) { SetTime(&game::SceneData::DotCDEndTime, time); }
    DateTime GetFreeGachaCDEndTime() { return NowSceneData().FreeGachaCDEndTime; }
    void SetFreeGachaCDEndTime(DateTime time) { SetTime(&game::SceneData::FreeGachaCDEndTime, time); }
    DateTime GetWheelCDEndTime() { return NowSceneData().WheelCDEndTime; }
    void SetWheelCDEndTime(DateTime time) { SetTime(&game::SceneData::WheelCDEndTime, time); }
    /// Ends the cool-downs of the five battle skills; effects that are running go on.
    void ResetSkillCD();

    // What `ValueSystem` keeps here. Setting gems or offline coins saves.

    BigValue GetMoney();
    void SetMoney(const BigValue& money);
    BigValue GetOfflineMoney();
    void SetOfflineMoney(const BigValue& offlineMoney);
    int GetLevelUpGem() { return NowSceneData().LevelUpGem; }
    void SetLevelUpGem(int levelUpGem);
    int GetLevel() { return NowSceneData().Level; }
    void SetLevel(int level) { NowSceneData().Level = level; }
    int GetExp() { return NowSceneData().Exp; }
    void SetExp(int exp) { NowSceneData().Exp = exp; }
    int GetFreeGem() { return GetItemCount(FreeGemItemID); }
    void SetFreeGem(int freeGem);
    int GetBuyGem() { return GetItemCount(BuyGemItemID); }
    void SetBuyGem(int buyGem);

    // Items.

    bool HaveItem(const std::string& id) { return GetItemCount(id) > 0; }
    int GetItemCount(const std::string& id) { return Item(id).Count; }
    /// Saves the local copies when asked to.
    void AddItemCount(const std::string& id, int addCount, bool doSave);
    /// Takes all or nothing, and saves.
    void MinusItemCount(const std::string& id, int minusCount);
    /// Saves.
    void SetItemCount(const std::string& id, int count);
    bool IsItemNew(const std::string& id) { return Item(id).IsNew(); }
    bool IsItemLevelUp(const std::string& id) { return Item(id).IsLevelUp(); }
    /// When the draw changed the item's level, marks it for the album and saves.
    void SetItemState(const std::string& id, const GachaCompare& gachaCompare);
    /// Saves.
    void SetItemsNormal(const std::string& id);
    void SetItemsNormal();
    bool HaveItemToTip() const;
    const ItemLevel& GetItemLevel(const std::string& id) { return ItemLevel::ForCount(GetItemCount(id)); }
    int GetItemRank(const std::string& id) { return GetItemLevel(id).Level; }
    /// The share of the way to the next level; it can pass 1 at the top level.
    float GetItemExpPercent(const std::string& id);
    int GetMaxAwayMinutes();
    bool GetIsGetAnyGacha() { return NowSceneData().IsGetAnyGacha; }
    void SetIsGetAnyGacha(bool isGetAnyGacha) { NowSceneData().IsGetAnyGacha = isGetAnyGacha; }

    /// The equipment's bonuses as they were last summed.
    sEquipData CharacterPropertyData() const { return character; }
    void UpdataCharacterProperty();

    // Weapons ever owned.

    void AddWeaponHave(const std::string& id) { NowSceneData().WeaponHave.try_emplace(id); }
    bool IsWeaoonHave(const std::string& id) { return NowSceneData().WeaponHave.contains(id); }
    int GetWeaponHaveCount() { return static_cast<int>(NowSceneData().WeaponHave.size()); }
    std::string GetMaxWeapon() { return NowSceneData().MaxWeapon; }
    void SetMaxWeapon(const std::string& id) { NowSceneData().MaxWeapon = id; }
    bool IsNewWeapon(const std::string& id);
    void SetWeaponOld(const std::string& id);
    bool HaveNewWeapon();
    /// Whether a row of the weapon shop still waits for the weapon that unlocks it.
    bool Lock(const std::string& id);
    /// Records a weapon the first time it is owned, and announces it.
    void SetWeaponHaveData(std::string id);

    // Monsters met.

    void AddMonsterFight(const std::string& id) { NowSceneData().MonsterFight.try_emplace(id); }
    bool IsMonsterFight(const std::string& id) { return NowSceneData().MonsterFight.contains(id); }
    int GetMonsterFightCount() { return static_cast<int>(NowSceneData().MonsterFight.size()); }
    bool IsNewMonsterFight(const std::string& id);
    void SetMonsterFightOld(const std::string& id);
    bool HaveNewMonsterFight();

    // The field and the platforms.

    int PlaceCount() { return NowSceneData().PlaceCount; }
    void AddPlaceCount(int count);
    void AddPlaceTutorial();
    bool IsLimitWeaponMacCount();
    /// Both lists are handed out as copies, since restoring a weapon from one may write it anew.
    std::vector<PlaceWeaponData> GetPlaceWeaponDatas() { return NowSceneData().PlaceWeaponDatas; }
    void SetPlaceWeaponData(std::vector<PlaceWeaponData> placeWeaponDatas, bool doSave);
    std::vector<PlatformStateData> GetPlatformStateData() { return NowSceneData().PlatformStateDatas; }
    void SetPlatformStateData(std::vector<PlatformStateData> platformStateDatas, bool doSave);

    // The weapon shop.

    void CheckWeaponBuyData(const std::string& id) { NowSceneData().WeaponBuyDatas.try_emplace(id); }
    WeaponBuyData& GetWeaponBuyData(const std::string& id) { return NowSceneData().WeaponBuyDatas[id]; }
    WeaponBuyData& GetWeaponBuyState(const std::string& id) { return GetWeaponBuyData(id); }
    void AddWeaponBuy_MoneyTimes(const std::string& id) { ++GetWeaponBuyData(id).MoneyTimes; }
    void AddWeaponBuy_GemTimes(const std::string& id) { ++GetWeaponBuyData(id).GemTimes; }
    BigValue GetNewMoneyCost(const std::string& id);
    BigValue BigNewGemCost(const std::string& id);
    /// Stops at the greatest 32-bit number.
    int GetNewGemCost(const std::string& id);

    // Achievements. Records are made on first use.

    void CheckAchievementProgressDatas(eAchievementType achievementType);
    AchievementProgressData& GetAchievementProgressDatas(eAchievementType achievementType);
    void SetAchievementProgressDatas(eAchievementType achievementType, AchievementProgressData progress);
    void CheckAchievementRewardState(const std::string& id);
    eAchievementRewardState GetAchievementRewardState(const std::string& id);
    /// Saves.
    void SetAchievementRewardState(const std::string& id, eAchievementRewardState state);
    bool IsHaveRewardStateAchieved();

    // The album's red dot.

    void RegisterTip(ITipObserver& tipObserver) override { tipObservers.Add(tipObserver); }
    void NotifyTip(eUI uI, bool show) override { tipObservers.Notify(&ITipObserver::ShowTip, uI, show); }
    void CheckHaveState();

private:
    ItemStateData& Item(const std::string& id) { return playerData_->ItemStateDatas[id]; }
    void SetTime(DateTime game::SceneData::*member, DateTime time);
    void SetGem(const std::string& id, int count, bool isSpentLast);

    std::unique_ptr<game::PlayerData> playerData_;
    ObserverList<ITipObserver> tipObservers;
    sEquipData character;
};

}  // namespace game
