#include "game/progress/save/SaveText.h"

#include <algorithm>
#include <cctype>
#include <concepts>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/EnumNames.h"
#include "engine/core/Json.h"

namespace game {
namespace {

// Each record lists its members once, in stored order, for the writer and the reader alike.

template <class T, class Record>
concept MaybeConst = std::same_as<std::remove_const_t<T>, Record>;

/// An amount is stored as the text of a `BigValue`, which the reader checks.
template <class Text>
struct Amount {
    Text& text;
};
template <class Text>
Amount(Text&) -> Amount<Text>;

void VisitMembers(MaybeConst<ItemStateData> auto& item, auto visit) {
    visit("Count", item.Count);
    visit("State", item.State);
}

void VisitMembers(MaybeConst<WeapaonHaveState> auto& weapon, auto visit) {
    visit("IsNew", weapon.IsNew);
}

void VisitMembers(MaybeConst<MonsterFightState> auto& monster, auto visit) {
    visit("IsNew", monster.IsNew);
}

void VisitMembers(MaybeConst<Vec2> auto& position, auto visit) {
    visit("x", position.x);
    visit("y", position.y);
    // The field is flat, but the stored form has a depth.
    float depth = 0;
    visit("z", depth);
}

void VisitMembers(MaybeConst<PlaceWeaponData> auto& weapon, auto visit) {
    visit("ID", weapon.ID);
    visit("Pos", weapon.Pos);
}

void VisitMembers(MaybeConst<PlatformStateData> auto& platform, auto visit) {
    visit("ID", platform.ID);
}

void VisitMembers(MaybeConst<WeaponBuyData> auto& purchases, auto visit) {
    visit("MoneyTimes", purchases.MoneyTimes);
    visit("GemTimes", purchases.GemTimes);
}

void VisitMembers(MaybeConst<AchievementProgressData> auto& achievement, auto visit) {
    visit("Progress", achievement.Progress);
    visit("NowRank", achievement.NowRank);
}

void VisitMembers(MaybeConst<SceneData> auto& scene, auto visit) {
    visit("Money", Amount{scene.Money});
    visit("OfflineMoney", Amount{scene.OfflineMoney});
    visit("LevelUpGem", scene.LevelUpGem);
    visit("Level", scene.Level);
    visit("Exp", scene.Exp);
    visit("Chapter", scene.Chapter);
    visit("Stage", scene.Stage);
    visit("IsLoseBoss", scene.IsLoseBoss);
    visit("HaveShownDefeatBoss", scene.HaveShownDefeatBoss);
    visit("LeaveStageTime", scene.LeaveStageTime);
    visit("SpeedUpEndTime", scene.SpeedUpEndTime);
    visit("ProfitsUpEffectTime", scene.ProfitsUpEffectTime);
    visit("ProfitsUpEndTime", scene.ProfitsUpEndTime);
    visit("DoubleStrikeEffectTime", scene.DoubleStrikeEffectTime);
    visit("DoubleStrikeEndTime", scene.DoubleStrikeEndTime);
    visit("TripleStrikeEffectTime", scene.TripleStrikeEffectTime);
    visit("TripleStrikeEndTime", scene.TripleStrikeEndTime);
    visit("ThunderCDEndTime", scene.ThunderCDEndTime);
    visit("DotCDEndTime", scene.DotCDEndTime);
    visit("FreeGachaCDEndTime", scene.FreeGachaCDEndTime);
    visit("WheelCDEndTime", scene.WheelCDEndTime);
    visit("MonsterFight", scene.MonsterFight);
    visit("WeaponHave", scene.WeaponHave);
    visit("MaxWeapon", scene.MaxWeapon);
    visit("PlaceCount", scene.PlaceCount);
    visit("PlaceWeaponDatas", scene.PlaceWeaponDatas);
    visit("PlatformStateDatas", scene.PlatformStateDatas);
    visit("ArriveStages", scene.ArriveStages);
    visit("WeaponBuyDatas", scene.WeaponBuyDatas);
    visit("AchievementProgressDatas", scene.AchievementProgressDatas);
    visit("AchievementRewardStates", scene.AchievementRewardStates);
    visit("IsGetAnyGacha", scene.IsGetAnyGacha);
}

void VisitMembers(MaybeConst<PlayerData> auto& player, auto visit) {
    visit("AppVersion", player.AppVersion);
    visit("TotalPlayTime", player.TotalPlayTime);
    visit("CloseAppTime", player.CloseAppTime);
    visit("TomorrowTime", player.TomorrowTime);
    visit("GotTodayReward", player.GotTodayReward);
    visit("LoginDays", player.LoginDays);
    visit("FeatureTip", player.FeatureTip);
    visit("ItemStateDatas", player.ItemStateDatas);
    visit("SceneDatas", player.SceneDatas);
}

class SaveWriter {
public:
    static Json Write(const std::string& text) { return text; }
    static Json Write(DateTime time) { return time.ToString(); }
    static Json Write(TimeSpan span) { return span.ToString(); }
    static Json Write(Amount<const std::string> amount) { return amount.text; }

    template <class T>
    static Json Write(const std::vector<T>& list) {
        Json json = Json::Array();
        for (const T& item : list) json.Push(Write(item));
        return json;
    }

    template <class Key, class T>
    static Json Write(const std::map<Key, T>& map) {
        std::vector<Json::Member> members;
        members.reserve(map.size());
        for (const auto& [key, value] : map) members.emplace_back(KeyText(key), Write(value));
        return Json::Object(std::move(members));
    }

    template <class T>
    static Json Write(const T& value) {
        if constexpr (std::is_arithmetic_v<T>) {
            return value;
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<int>(value);
        } else {
            std::vector<Json::Member> members;
            VisitMembers(value,
                         [&](const char* name, const auto& member) { members.emplace_back(name, Write(member)); });
            if constexpr (std::same_as<T, ItemStateData>) {
                members.emplace_back("IsNew", value.IsNew());
                members.emplace_back("IsLevelUp", value.IsLevelUp());
            }
            return Json::Object(std::move(members));
        }
    }

private:
    static std::string KeyText(const std::string& key) { return key; }
    static std::string KeyText(int key) { return ToText(key); }
    static std::string KeyText(eAchievementType key) { return std::string(EnumName(key)); }
};

class SaveReader {
public:
    explicit SaveReader(DateTime now) : now_(now) {}

    ParsedSave ReadSave(const Json& json) {
        PlayerData record(now_);
        Read(json, record);
        return {std::move(record), std::move(dropped_)};
    }

private:
    /// An instant, a span or an amount that does not read. Its member keeps the default and the rest of the save is
    /// read, since one such value, seldom the player's doing, must not cost the whole game.
    class UnreadableText : public JsonError {
    public:
        using JsonError::JsonError;
    };

    template <class T>
    static T Require(const Json& json, std::optional<T> (*parse)(std::string_view), const char* complaint) {
        std::optional<T> value = json.IsString() ? parse(json.AsString()) : std::nullopt;
        if (!value) throw UnreadableText(complaint);
        return *std::move(value);
    }

    static void Read(const Json& json, bool& value) { value = json.AsBool(); }
    static void Read(const Json& json, int& value) { value = json.AsInt(); }
    static void Read(const Json& json, std::int64_t& value) { value = json.AsInt64(); }
    static void Read(const Json& json, float& value) { value = json.AsFloat(); }
    static void Read(const Json& json, std::uint8_t& value) {
        if (!std::in_range<std::uint8_t>(json.AsInt())) throw JsonError("expected a number from 0 to 255");
        value = static_cast<std::uint8_t>(json.AsInt());
    }
    static void Read(const Json& json, std::string& text) {
        if (!json.IsNull()) text = json.AsString();
    }
    static void Read(const Json& json, DateTime& time) { time = Require(json, DateTime::Parse, "not a date and time"); }
    static void Read(const Json& json, TimeSpan& span) { span = Require(json, TimeSpan::Parse, "not a time span"); }
    static void Read(const Json& json, Amount<std::string> amount) {
        if (json.IsNull()) return;
        Require(json, BigValue::Parse, "not an amount");
        amount.text = json.AsString();
    }

    template <class T>
    void Read(const Json& json, std::vector<T>& list) {
        if (json.IsNull()) return Drop("a null list");
        for (const Json& item : json.Items()) {
            // The entry stays, empty, because a platform is known by its place in the list.
            T& value = list.emplace_back();
            if (item.IsNull()) {
                Drop("a null list entry");
            } else {
                Read(item, value);
            }
        }
    }

    template <class Key, class T>
    void Read(const Json& json, std::map<Key, T>& map) {
        if (json.IsNull()) return Drop("a null map");
        for (const auto& [name, item] : json.Members()) {
            const std::optional<Key> key = ParseKey<Key>(name);
            if (!key || item.IsNull()) {
                Drop(Format("the entry \"{0}\"", name));
                continue;
            }
            T value = NewValue<T>();
            Read(item, value);
            map.insert_or_assign(*key, std::move(value));
        }
    }

    template <class T>
    void Read(const Json& json, T& value) {
        if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> number = 0;
            Read(json, number);
            value = static_cast<T>(number);
        } else {
            if (!json.IsObject()) throw JsonError("expected an object");
            VisitMembers(value, [&](const char* name, auto&& member) {
                try {
                    if (const Json* found = json.Find(name)) this->Read(*found, member);
                } catch (const UnreadableText& error) {
                    Reset(Format("{0}, {1}", name, error.what()));
                } catch (const JsonError& error) {
                    throw JsonError(Format("{0}: {1}", name, error.what()));
                }
            });
        }
    }

    template <class T>
    T NewValue() const {
        if constexpr (std::same_as<T, SceneData>) {
            return SceneData(now_);
        } else {
            return T{};
        }
    }

    template <class Key>
    static std::optional<Key> ParseKey(const std::string& text) {
        if constexpr (std::same_as<Key, eAchievementType>) {
            const auto lower = [](unsigned char letter) { return std::tolower(letter); };
            for (int number = 0; number <= UINT8_MAX; ++number) {
                const auto type = static_cast<eAchievementType>(number);
                if (!text.empty() && std::ranges::equal(EnumName(type), text, {}, lower, lower)) return type;
            }
            return std::nullopt;
        } else if constexpr (std::same_as<Key, int>) {
            return ParseInt(text);
        } else {
            return text;
        }
    }

    void Drop(const std::string& what) { dropped_.push_back("dropped " + what); }
    void Reset(const std::string& what) { dropped_.push_back("gave its default to " + what); }

    DateTime now_;
    std::vector<std::string> dropped_;
};

}  // namespace

std::string WriteSaveText(const PlayerData& playerData) {
    return SaveWriter::Write(playerData).Dump();
}

ParsedSave ReadSaveText(std::string_view text, DateTime now) {
    return SaveReader(now).ReadSave(Json::Parse(text));
}

}  // namespace game
