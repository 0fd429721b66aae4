/*
 * Keeps the player's record in memory and is the way in for reading and changing it. A load
 * replaces the whole record, setters change it in place, and many then hand it to SLMaster to be
 * written. Some setters leave the saving to their caller, so check this before relying on a change
 * being stored. Values tied to a scene go through NowSceneData(), while items belong to the record
 * as a whole. Amounts of money are stored as text and parsed on each read.
 */
#include "game/progress/PlayerDataSystem.h"

#include <algorithm>

#include "game/battle/GameSystem.h"
#include "game/data/ShopTable.h"
#include "game/data/ValueTable.h"
#include "game/data/WeaponTable.h"
#include "game/foundation/ResourceStation.h"
#include "game/foundation/UIStation.h"
#include "game/foundation/Usefull.h"
#include "game/popups/AchievementSystem.h"
#include "game/popups/PopupNewWeapon.h"
#include "game/popups/gacha/GachaSystem.h"
#include "game/progress/CharacterProperty.h"
#include "game/progress/PlayerPrefsSystem.h"
#include "game/progress/Saturate.h"
#include "game/progress/ValueSystem.h"
#include "game/progress/save/SLMaster.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {
namespace {

constexpr int kPlacesAfterTutorial = 6;
constexpr int kAwayMinutesPerLevel = 240;

// Looks the id up without inserting it, so asking about an unknown one leaves the record
// unchanged.
bool IsMarkedNew(const auto& states, const std::string& id) {
    const auto found = states.find(id);
    return found != states.end() && found->second.IsNew;
}

bool IsAnyMarkedNew(const auto& states) {
    return std::ranges::any_of(states, [](const auto& entry) { return entry.second.IsNew; });
}

void ClearNewMark(auto& states, const std::string& id) {
    if (const auto found = states.find(id); found != states.end()) found->second.IsNew = false;
}

// Text that cannot be parsed counts as zero, so callers need no error path.
BigValue AmountOf(std::string_view text) {
    return BigValue::Parse(text).value_or(BigValue());
}

}  // namespace

PlayerDataSystem::PlayerDataSystem() = default;
PlayerDataSystem::~PlayerDataSystem() = default;

Routine PlayerDataSystem::InitPlayerData() {
    Load();
    co_await NextFrame();
}

void PlayerDataSystem::Load() {
    SLMaster = game::SLMaster::GetSLMaster();
    // The old record is destroyed here, so references into it must not be kept across a load.
    playerData_ = std::make_unique<game::PlayerData>(SLMaster->Load());
}

// The record is put in place by the callback during LoadData. Until that has run, playerData_ is
// still what it was before.
Routine PlayerDataSystem::RunLoad() {
    SLMaster = game::SLMaster::GetSLMaster();
    co_await NextFrame();
    Routine load = SLMaster->LoadData(
        [this](game::PlayerData record) { playerData_ = std::make_unique<game::PlayerData>(std::move(record)); }, {});
    co_await std::move(load);
}

void PlayerDataSystem::Save(bool SkipCloudSave) {
    // While the delete flag is set nothing is written, so setters that end in a save cannot bring
    // the record back.
    if (!PlayerPrefsSystem::IsDelete()) SLMaster->SaveData(*playerData_, SkipCloudSave);
}

bool PlayerDataSystem::SaveDataString(const std::string& dataString) {
    return SLMaster->SaveDataString(dataString);
}

// Removes the save but not the record in memory, which stays readable.
void PlayerDataSystem::Delete() {
    Log::Info("Delete All PlayerData");
    SLMaster->DeleteSave();
}

int PlayerDataSystem::NowScene() const {
    return Usefull::SceneNumber();
}

void PlayerDataSystem::SetTip(eFeatureTip tip) {
    playerData_->FeatureTip = tip;
    Save(false);
}

void PlayerDataSystem::MoveNextStage() {
    // After a lost boss fight the player stays on the infinite stage instead of moving up by one.
    SetStage(GetIsLossBoss() ? game::SceneData::InfiniteStage : GetStage() + 1);
    Save(false);
}

// A new chapter begins at stage 1 with the loss forgotten; otherwise the next MoveNextStage would
// lead to the infinite stage.
void PlayerDataSystem::MoveNextChapter() {
    SetChapter(GetChapter() + 1);
    SetStage(1);
    SetIsLossBoss(false);
    Save(false);
}

void PlayerDataSystem::MoveInfinite() {
    SetStage(game::SceneData::InfiniteStage);
    SetIsLossBoss(true);
    Save(false);
}

// Leaves the loss flag set, so MoveNextStage from here would return to the infinite stage;
// MoveNextChapter clears it.
void PlayerDataSystem::MoveBackBoss() {
    SetStage(game::SceneData::BossStage);
    Save(false);
}

// Adds each stage once, and leaves the saving to the caller.
void PlayerDataSystem::AddArriveStage(const std::string& stage) {
    if (!IsArriveStage(stage)) NowSceneData().ArriveStages.push_back(stage);
}

bool PlayerDataSystem::IsArriveStage(const std::string& stage) {
    const std::vector<std::string>& stages = GetArriveStages();
    return std::ranges::find(stages, stage) != stages.end();
}

// The member pointer selects which of the scene's times is written, so one body serves them all.
void PlayerDataSystem::SetTime(DateTime game::SceneData::*member, DateTime time) {
    NowSceneData().*member = time;
    Save(false);
}

void PlayerDataSystem::ResetSkillCD() {
    // A default DateTime lies before any real moment, so each of these times counts as past.
    constexpr DateTime earliest;
    SetProfitsUpEndTime(earliest);
    SetDoubleStrikeEndTime(earliest);
    SetTripleStrikeEndTime(earliest);
    SetThunderCDEndTime(earliest);
    SetDotCDEndTime(earliest);
}

BigValue PlayerDataSystem::GetMoney() {
    return AmountOf(NowSceneData().Money);
}

// Changes the record only; the amount is stored with a later save, unlike the offline money below.
void PlayerDataSystem::SetMoney(const BigValue& money) {
    NowSceneData().Money = money.ToExponentString();
}

BigValue PlayerDataSystem::GetOfflineMoney() {
    return AmountOf(NowSceneData().OfflineMoney);
}

void PlayerDataSystem::SetOfflineMoney(const BigValue& offlineMoney) {
    NowSceneData().OfflineMoney = offlineMoney.ToExponentString();
    Save(false);
}

void PlayerDataSystem::SetLevelUpGem(int levelUpGem) {
    NowSceneData().LevelUpGem = levelUpGem;
    Save(false);
}

void PlayerDataSystem::SetFreeGem(int freeGem) {
    SetGem(FreeGemItemID, freeGem, !Usefull::IsCostFreeGemFirst);
}

void PlayerDataSystem::SetBuyGem(int buyGem) {
    SetGem(BuyGemItemID, buyGem, Usefull::IsCostFreeGemFirst);
}

// Suppose free gems go first and the player has 5 free and 20 bought. A price of 15 first sets the
// bought pool to 10, which is saved without the cloud, and then the free pool to 0, which is
// uploaded. The comparison needs the old count, so it must come before the assignment. A pool that
// grows is uploaded at once.
void PlayerDataSystem::SetGem(const std::string& id, int count, bool isSpentLast) {
    // A payment that reaches the pool spent last goes on to empty the other one, and only that step is uploaded.
    const bool isHalfPaid = isSpentLast && count < Item(id).Count;
    Item(id).Count = count;
    Save(isHalfPaid);
}

void PlayerDataSystem::AddItemCount(const std::string& id, int addCount, bool doSave) {
    ItemStateData& item = Item(id);
    // The sum stops at the int limit instead of wrapping round.
    item.Count = SaturatingAdd(item.Count, addCount);
    if (item.Count == 1) NotifyTip(eUI::Album, true);
    // Skips the cloud, so the upload is left to a later save.
    if (doSave) Save(true);
}

void PlayerDataSystem::MinusItemCount(const std::string& id, int minusCount) {
    // Worked out in 64 bits so that the subtraction cannot overflow. Taking more than there is
    // changes nothing: 3 copies minus 5 stay 3.
    const std::int64_t rest = std::int64_t{GetItemCount(id)} - minusCount;
    if (rest >= 0) SetItemCount(id, Saturate(rest));
}

void PlayerDataSystem::SetItemCount(const std::string& id, int count) {
    Item(id).Count = count;
    Save(false);
}

void PlayerDataSystem::SetItemState(const std::string& id, const GachaCompare& gachaCompare) {
    ItemStateData& item = Item(id);
    if (gachaCompare.NewLevel.Level == gachaCompare.OldLevel.Level) return;
    // Reaching level 1 marks the item as new, and any higher level as levelled up. A jump from 0
    // straight to 2 therefore counts as a level-up.
    item.State = gachaCompare.NewLevel.Level < 2 ? ItemStateData::StateNew : ItemStateData::StateLevelUp;
    Save(false);
    NotifyTip(eUI::Album, true);
}

void PlayerDataSystem::SetItemsNormal(const std::string& id) {
    Item(id).State = ItemStateData::StateNormal;
    Save(false);
}

// Unlike the version for one item, this does not save.
void PlayerDataSystem::SetItemsNormal() {
    for (auto& [id, item] : playerData_->ItemStateDatas) item.State = ItemStateData::StateNormal;
}

bool PlayerDataSystem::HaveItemToTip() const {
    return std::ranges::any_of(playerData_->ItemStateDatas,
                               [](const auto& entry) { return entry.second.IsNew() || entry.second.IsLevelUp(); });
}

float PlayerDataSystem::GetItemExpPercent(const std::string& id) {
    const ItemLevel& level = GetItemLevel(id);
    // The share of the way to the next level. With 5 copies an item is on level 2, whose total is
    // 3, and the next level needs 5 more, so the result is 2 / 5 = 0.4. Level 0 divides by the 1
    // copy that level 1 needs, so the divisor is never zero.
    return static_cast<float>(GetItemCount(id) - level.TotalCount) / static_cast<float>(level.NextLevel().NeedCount);
}

int PlayerDataSystem::GetMaxAwayMinutes() {
    // Each level adds 240 minutes: level 2 allows 480, and level 0 none.
    return GetItemRank(MaxAwayItemID) * kAwayMinutesPerLevel;
}

void PlayerDataSystem::UpdataCharacterProperty() {
    // The sum is a snapshot, so run this again after item levels change.
    character = CharacterProperty::GetNowCharacterData();
}

bool PlayerDataSystem::IsNewWeapon(const std::string& id) {
    return IsMarkedNew(NowSceneData().WeaponHave, id);
}

// Clears the mark in the record without saving it.
void PlayerDataSystem::SetWeaponOld(const std::string& id) {
    ClearNewMark(NowSceneData().WeaponHave, id);
}

bool PlayerDataSystem::HaveNewWeapon() {
    return IsAnyMarkedNew(NowSceneData().WeaponHave);
}

bool PlayerDataSystem::Lock(const std::string& id) {
    const ShopTable& shop = ResourceStation::LoadJson<ShopTable>();
    // A weapon is locked while the one that it depends on is not owned; one without such a
    // condition is open from the start.
    return !shop.IsUnlockNone(id) && !IsWeaoonHave(shop.Unlock(id));
}

// Runs its effects once per weapon, since an owned one returns at the top. That check relies on
// AddWeaponHave below.
void PlayerDataSystem::SetWeaponHaveData(std::string id) {
    if (IsWeaoonHave(id)) return;

    const WeaponTable& weapons = ResourceStation::LoadJson<WeaponTable>();
    // Read before the new weapon is recorded, so the popup can set the previous best beside it.
    const std::string best = GetMaxWeapon();
    // The weapon that the stage begins with is recorded without a popup.
    if (id != weapons.Stage1stID(GameSystem::NowStage())) {
        UIStation::Instance().AddToLine(eUI::NewWeapon, [best, id] { PopupNewWeapon::PopShow(best, id); });
    }
    // Comes before the calls below, so whatever they look up already finds the weapon owned.
    AddWeaponHave(id);
    // Equipment lets the cloner skip levels, so a weapon can be new without being the best.
    if (weapons.Level(id) >= weapons.Level(best)) SetMaxWeapon(id);
    GameSystem::AchievementSystem().AddProgress(eAchievementType::TypeOfWeapon);
    GachaSystem::CheckRecoverGacha();
    TutorialSystem::Instance().ActiveTipTask(id);
}

bool PlayerDataSystem::IsNewMonsterFight(const std::string& id) {
    return IsMarkedNew(NowSceneData().MonsterFight, id);
}

void PlayerDataSystem::SetMonsterFightOld(const std::string& id) {
    ClearNewMark(NowSceneData().MonsterFight, id);
}

bool PlayerDataSystem::HaveNewMonsterFight() {
    return IsAnyMarkedNew(NowSceneData().MonsterFight);
}

// The sum is held at the int limit and then at the table's maximum: with a maximum of 20, 18
// places plus 5 give 20. It neither saves nor notifies.
void PlayerDataSystem::AddPlaceCount(int count) {
    NowSceneData().PlaceCount =
        std::min(SaturatingAdd(PlaceCount(), count), ResourceStation::LoadJson<ValueTable>().WeaponMaxCount());
}

void PlayerDataSystem::AddPlaceTutorial() {
    // Raises the count to 6 but takes nothing away: 4 become 6 and 8 stay 8, so a repeated call
    // does no harm.
    NowSceneData().PlaceCount = std::max(PlaceCount(), kPlacesAfterTutorial);
    ValueSystem::Instance().NotifyWeaponCount();
}

bool PlayerDataSystem::IsLimitWeaponMacCount() {
    return PlaceCount() >= ResourceStation::LoadJson<ValueTable>().WeaponMaxCount();
}

// The list replaces the old one whole, so it must hold every placed weapon. Callers that pass
// false must save later.
void PlayerDataSystem::SetPlaceWeaponData(std::vector<PlaceWeaponData> placeWeaponDatas, bool doSave) {
    NowSceneData().PlaceWeaponDatas = std::move(placeWeaponDatas);
    if (doSave) Save(false);
}

void PlayerDataSystem::SetPlatformStateData(std::vector<PlatformStateData> platformStateDatas, bool doSave) {
    NowSceneData().PlatformStateDatas = std::move(platformStateDatas);
    if (doSave) Save(false);
}

// The base cost grows by a constant factor with each coin purchase of this weapon. With a base of
// 100 and a factor of 1.5, two purchases make it 225. Rounding down happens once, at the end, so
// its error does not build up from one purchase to the next.
BigValue PlayerDataSystem::GetNewMoneyCost(const std::string& id) {
    const BigValue base = AmountOf(ResourceStation::LoadJson<ShopTable>().Cost(id));
    return (base * AmountOf(LEVEL_COST_GCN).Pow(GetWeaponBuyData(id).MoneyTimes)).Floor();
}

// Starts at twice the weapon's level, so a level 5 weapon not yet bought with gems costs 10. Coin
// purchases are counted separately and do not raise it.
BigValue PlayerDataSystem::BigNewGemCost(const std::string& id) {
    const BigValue base = 2 * ResourceStation::LoadJson<WeaponTable>().Level(id);
    return (base * AmountOf(GEM_COST_GCN).Pow(GetWeaponBuyData(id).GemTimes)).Floor();
}

int PlayerDataSystem::GetNewGemCost(const std::string& id) {
    return BigNewGemCost(id).ToInt();
}

void PlayerDataSystem::CheckAchievementProgressDatas(eAchievementType achievementType) {
    // Adds an empty entry only if there is none, so existing progress survives.
    NowSceneData().AchievementProgressDatas.try_emplace(achievementType);
}

// Creates the entry if it is missing and returns a reference into the record, so changes made
// through it need a save of their own.
AchievementProgressData& PlayerDataSystem::GetAchievementProgressDatas(eAchievementType achievementType) {
    return NowSceneData().AchievementProgressDatas[achievementType];
}

void PlayerDataSystem::SetAchievementProgressDatas(eAchievementType achievementType, AchievementProgressData progress) {
    GetAchievementProgressDatas(achievementType) = progress;
}

void PlayerDataSystem::CheckAchievementRewardState(const std::string& id) {
    NowSceneData().AchievementRewardStates.try_emplace(id, eAchievementRewardState::Processing);
}

eAchievementRewardState PlayerDataSystem::GetAchievementRewardState(const std::string& id) {
    // Makes sure that the entry exists, without which the lookup below would throw. A new one
    // starts as Processing.
    CheckAchievementRewardState(id);
    return NowSceneData().AchievementRewardStates.at(id);
}

void PlayerDataSystem::SetAchievementRewardState(const std::string& id, eAchievementRewardState state) {
    NowSceneData().AchievementRewardStates[id] = state;
    Save(false);
}

bool PlayerDataSystem::IsHaveRewardStateAchieved() {
    return std::ranges::any_of(NowSceneData().AchievementRewardStates,
                               [](const auto& entry) { return entry.second == eAchievementRewardState::Achieved; });
}

void PlayerDataSystem::CheckHaveState() {
    // Passes the result either way, so this can also clear the album's tip, while the item setters
    // above only raise it.
    NotifyTip(eUI::Album, HaveNewWeapon() || HaveItemToTip());
}

}  // namespace game
