/*
 * Reads the equipment records, indexes them by kind and rank, and turns their bonuses into text in
 * the player's language. The constructor builds the indexes once, and the lookups by kind and rank
 * and by upgrade material then rely on them. Both ways of writing the bonuses go through one list
 * of text ids and values and leave out zeros; they differ only in whether line breaks separate the
 * texts.
 */
#include "game/data/EquipTable.h"

#include "engine/core/ContentError.h"
#include "game/data/LocalizationTable.h"
#include "game/foundation/ResourceStation.h"

namespace game {
namespace {

/// Each bonus with the id of its text.
std::vector<std::pair<const char*, float>> BonusesOf(const sEquipData& equip) {
    // The order of this list is the order of the bonuses in PropertyInfo and
    // EquipFetureLocalization, and a bonus missing from it shows in neither.
    return {
        {EquipTable::Item_Add_Damage, equip.Damage},
        {EquipTable::Item_Add_Speed, equip.Speed},
        {EquipTable::Item_Add_Crits, equip.Crits},
        {EquipTable::Item_Add_CritsDam, equip.CritsDam},
        {EquipTable::Item_Add_BossTime, equip.BossTime},
        {EquipTable::Item_Add_FairyTime, equip.FairyTime},
        {EquipTable::Item_Add_OfflineCoin, equip.OfflineCoin},
        {EquipTable::Item_Add_Time2X, equip.Time2X},
        {EquipTable::Item_Add_MobCoin, equip.MobCoin},
        {EquipTable::Item_Add_BoxTime, static_cast<float>(equip.BoxTime)},
        {EquipTable::Item_Add_BoxLv, static_cast<float>(equip.BoxLv)},
    };
}

}  // namespace

std::string sEquipData::aAttribute::ToFormatStr(float value) const {
    return value == 0 ? std::string() : EquipTable::GetFeatureLocalization(localizetionID, value);
}

std::string sEquipData::PropertyInfo() const {
    std::string text;
    for (const auto& [id, value] : BonusesOf(*this)) text += aAttribute(id).ToFormatStr(value);
    return text;
}

std::string sEquipData::MaterialID() const {
    // Goes through the shared table because a record knows only its kind, while the id of the
    // kind's rank 1 is held in the table's index.
    return ResourceStation::LoadJson<EquipTable>().GetUpgradeMaterialID(Type);
}

void sEquipData::Describe(Fields& fields) {
    fields.Read("Asset", Asset);
    fields.Read("Type", Type);
    fields.Read("ShareBack", ShareBack);
    fields.Read("LocalName", LocalName);
    fields.Read("LocalInfo", LocalInfo);
    fields.Read("Rank", Rank);
    fields.Read("Next", Next);
    fields.Read("Damage", Damage);
    fields.Read("Speed", Speed);
    fields.Read("Crits", Crits);
    fields.Read("CritsDam", CritsDam);
    fields.Read("BossTime", BossTime);
    fields.Read("FairyTime", FairyTime);
    fields.Read("OfflineCoin", OfflineCoin);
    fields.Read("Time2X", Time2X);
    fields.Read("MobCoin", MobCoin);
    fields.Read("BoxTime", BoxTime);
    fields.Read("BoxLv", BoxLv);
}

EquipTable::EquipTable(const Json& content) : TableBase(content) {
    // Relies on the base constructor having run first, since ListID and Data come from it.
    for (const std::string& id : ListID) {
        const sEquipData& equip = Data(id);
        // Must stay ahead of the next statement, whose operator[] creates the kind's entry; after
        // that the kind would count as known and never reach the list.
        if (!equipdatas.contains(equip.Type)) types.push_back(equip.Type);
        // emplace refuses a key that is already there, so a second record with the same kind and
        // rank stops the load instead of being dropped silently. The map holds its own copy of the
        // record.
        if (!equipdatas[equip.Type].emplace(equip.Rank, equip).second) {
            throw ContentError(Format("EquipTable \"{0}\": kind {1} has rank {2} twice", id, equip.Type, equip.Rank));
        }
        // Only rank 1 is entered, so a kind without that rank has no material, and
        // GetUpgradeMaterialID throws for it.
        if (equip.Rank == 1) upgradeMaterials.emplace(equip.Type, id);
    }
}

const sEquipData& EquipTable::GetEquipData(int type, int rank) const {
    // Uses find on both levels, as operator[] would add empty entries and cannot be called in a
    // const method.
    if (const auto kind = equipdatas.find(type); kind != equipdatas.end()) {
        if (const auto found = kind->second.find(rank); found != kind->second.end()) return found->second;
    }
    Log::Error("sEquipData [{0},{1}] is Not Exist!!!", type, rank);
    return Empty();
}

std::string EquipTable::TypeRankToID(int type, int rank) const {
    return FirstID([&](const sEquipData& equip) { return equip.Type == type && equip.Rank == rank; });
}

std::string EquipTable::AssetToID(std::string_view asset) const {
    return FirstID([&](const sEquipData& equip) { return equip.Asset == asset; });
}

std::string EquipTable::EquipFetureLocalization(std::string_view id) const {
    const sEquipData& equip = Data(id);
    std::string text;
    for (const auto& [textID, value] : BonusesOf(equip)) AddFeatureLocalization(text, textID, value);
    return text;
}

std::string EquipTable::GetFeatureLocalization(std::string_view id, float value) {
    return Format(ResourceStation::LoadJson<LocalizationTable>().LocalizationText(id), value);
}

void EquipTable::AddNextLine(std::string& text) {
    // The break goes before a new line and not after it, so the text never ends in one.
    if (!text.empty()) text += ChangeLine;
}

void EquipTable::AddFeatureLocalization(std::string& text, std::string_view id, float value) {
    // Leaves before the break is added, so a zero bonus makes no blank line: with Damage 5, Speed
    // 0 and Crits 2 the text has two lines and one break.
    if (value == 0) return;
    AddNextLine(text);
    text += GetFeatureLocalization(id, value);
}

}  // namespace game
