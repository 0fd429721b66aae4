#include "game/progress/save/SaveText.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/EnumNames.h"
#include "engine/core/Json.h"
#include "game/progress/AmountBound.h"

namespace game {
namespace {

// Each record lists its members once, in stored order, for the writer and the reader alike.

template <class T, class Record>
concept MaybeConst = std::same_as<std::remove_const_t<T>, Record>;

template <class T>
concept Number = std::is_arithmetic_v<T> && !std::same_as<T, bool>;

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

bool IsDigits(std::string_view text) {
    return std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

/// The exponent of a number, which may be too long for an `int`: beyond 15 digits it stops far past any bound.
std::optional<std::int64_t> ParseExponent(std::string_view text) {
    const bool isNegative = text.starts_with('-');
    if (isNegative || text.starts_with('+')) text.remove_prefix(1);
    if (text.empty() || !IsDigits(text)) return std::nullopt;
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size()));
    constexpr std::size_t kMostDigits = 15;
    const std::int64_t size = text.empty() ? 0 : text.size() > kMostDigits ? std::int64_t{1} << 50 : *ParseInt64(text);
    return isNegative ? -size : size;
}

/// A decimal text that is too long for `BigValue` to read, taken apart.
struct LongNumber {
    bool isNegative = false;
    /// The significant digits, from the first that is not zero; none for zero.
    std::string digits;
    /// How many of them stand before the point; zero or less for a number below 1.
    std::int64_t wholeDigits = 0;
};

std::optional<LongNumber> ParseLongNumber(std::string_view text) {
    LongNumber number;
    text = Trim(text);
    number.isNegative = text.starts_with('-');
    if (number.isNegative || text.starts_with('+')) text.remove_prefix(1);

    const std::size_t mark = text.find_first_of("Ee");
    const std::optional<std::int64_t> exponent =
        mark == std::string_view::npos ? 0 : ParseExponent(text.substr(mark + 1));
    const std::string_view mantissa = text.substr(0, mark);
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::string_view whole = mantissa.substr(0, point);
    const std::string_view fraction = mantissa.substr(std::min(point + 1, mantissa.size()));
    if (!exponent || (whole.empty() && fraction.empty()) || !IsDigits(whole) || !IsDigits(fraction))
        return std::nullopt;

    const std::string digits = std::string(whole).append(fraction);
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos) return number;
    number.digits = digits.substr(first);
    number.wholeDigits = std::ssize(whole) - static_cast<std::int64_t>(first) + *exponent;
    return number;
}

/// An amount as the repair would leave a number that is too long to read: without its fraction, and cut to the
/// range, so that one too large stops at the bound instead of losing all.
std::optional<BigValue> LongAmountInRange(std::string_view text) {
    const std::optional<LongNumber> number = ParseLongNumber(text);
    if (!number) return std::nullopt;
    if (number->isNegative || number->digits.empty() || number->wholeDigits <= 0) return BigValue();
    if (number->wholeDigits > kMostAmountDigits) return RepairedAmountCeiling();
    const auto wholeDigits = static_cast<std::size_t>(number->wholeDigits);
    std::string whole = number->digits.substr(0, wholeDigits);
    whole.resize(wholeDigits, '0');
    return std::min(BigValue::Parse(whole).value_or(BigValue()), RepairedAmountCeiling());
}

/// Reads each member on its own: one of the wrong type keeps the value of a new record, and a number beyond the range
/// of its member takes the nearest value within. Either is noted, and the rest of the save is read, since one bad
/// value, seldom the player's doing, must not cost the whole game. Only a text that is no JSON object is refused.
class SaveReader {
public:
    explicit SaveReader(DateTime now) : now_(now) {}

    ParsedSave ReadSave(const Json& json) {
        PlayerData record(now_);
        Read("the save", json, record);
        return {std::move(record), std::move(notes_)};
    }

private:
    // Each reader throws `JsonError` for a value of the wrong type before it changes anything, so that the value
    // keeps what it had: a new record's default.

    static void Read(std::string_view, const Json& json, bool& value) { value = json.AsBool(); }

    template <Number T>
    void Read(std::string_view name, const Json& json, T& value) {
        if (!json.IsNumber()) throw JsonError("expected a number, found " + Shortened(json));
        const auto [nearest, isExact] = NearestNumber<T>(json);
        if (!isExact) Note(Format("changed {0} from {1} to {2}", name, json.Dump(), Json(nearest).Dump()));
        value = nearest;
    }

    static void Read(std::string_view, const Json& json, std::string& text) { text = json.AsString(); }
    static void Read(std::string_view, const Json& json, DateTime& time) {
        time = Require(json, DateTime::Parse, "a date and time");
    }
    static void Read(std::string_view, const Json& json, TimeSpan& span) {
        span = Require(json, TimeSpan::Parse, "a time span");
    }

    /// Takes a number as well as its text. The repair brings a readable amount into range; one too long to read is
    /// brought here.
    void Read(std::string_view name, const Json& json, Amount<std::string> amount) {
        if (json.IsNumber()) {
            const BigValue number = json.IsInteger() ? BigValue(json.AsInt64()) : BigValue(json.AsDouble());
            amount.text = number.ToExponentString();
            Note(Format("read {0} from a number, where its text belongs", name));
        } else if (BigValue::Parse(json.AsString())) {
            amount.text = json.AsString();
        } else {
            const std::optional<BigValue> nearest = LongAmountInRange(json.AsString());
            if (!nearest) throw JsonError("expected an amount, found " + Shortened(json));
            amount.text = nearest->ToExponentString();
            Note(Format("brought {0} into range", name));
        }
    }

    template <class T>
    void Read(std::string_view name, const Json& json, std::vector<T>& list) {
        if (json.IsNull()) return Note(Format("dropped the null list {0}", name));
        for (const Json& item : json.Items()) {
            // The entry stays, empty, because a platform is known by its place in the list.
            T& value = list.emplace_back(NewValue<T>());
            if (item.IsNull()) {
                Note(Format("dropped a null entry of {0}", name));
            } else if (const std::optional<std::string> error = TryRead(name, item, value)) {
                value = NewValue<T>();
                Note(Format("emptied an entry of {0}, {1}", name, *error));
            }
        }
    }

    template <class Key, class T>
    void Read(std::string_view name, const Json& json, std::map<Key, T>& map) {
        if (json.IsNull()) return Note(Format("dropped the null map {0}", name));
        for (const auto& [key, item] : json.Members()) {
            const std::optional<Key> parsed = ParseKey<Key>(key);
            const std::string entry = Format("the entry \"{0}\"", key);
            T value = NewValue<T>();
            if (!parsed || item.IsNull()) {
                Note("dropped " + entry);
            } else if (const std::optional<std::string> error = TryRead(entry, item, value)) {
                Note(Format("dropped {0}, {1}", entry, *error));
            } else {
                // Keys that differ in the text may name one entry, as the achievement kinds do in any case.
                if (!map.insert_or_assign(*parsed, std::move(value)).second) Note("kept the last of " + entry);
            }
        }
    }

    /// A set of tips keeps only the bits that name one.
    void Read(std::string_view name, const Json& json, eFeatureTip& tips) {
        auto number = static_cast<std::int32_t>(tips);
        Read(name, json, number);
        tips = static_cast<eFeatureTip>(number) & AllFeatureTips();
        if (static_cast<std::int32_t>(tips) != number) Note(Format("cleared the bits of {0} that name no tip", name));
    }

    template <class T>
    void Read(std::string_view name, const Json& json, T& value) {
        if constexpr (std::is_enum_v<T>) {
            auto number = static_cast<std::underlying_type_t<T>>(value);
            Read(name, json, number);
            if (EnumName(static_cast<T>(number)).empty()) throw JsonError(Format("{0} names nothing", json.Dump()));
            value = static_cast<T>(number);
        } else {
            if (!json.IsObject()) throw JsonError("expected an object, found " + Shortened(json));
            VisitMembers(value, [&](const char* member, auto&& field) {
                const Json* found = json.Find(member);
                if (!found) return Note(Format("gave its default to the missing {0}", member));
                if (const std::optional<std::string> error = this->TryRead(member, *found, field)) {
                    Note(Format("gave its default to {0}, {1}", member, *error));
                }
            });
            CheckWhatTheRecordDoesNotHold(json, value);
        }
    }

    /// What the writer adds beside the members must be what it would write again.
    void CheckWhatTheRecordDoesNotHold(const Json& json, const ItemStateData& item) {
        const std::pair<const char*, bool> marks[] = {{"IsNew", item.IsNew()}, {"IsLevelUp", item.IsLevelUp()}};
        for (const auto& [mark, isSet] : marks) {
            const Json* found = json.Find(mark);
            if (found == nullptr || !found->IsBool() || found->AsBool() != isSet)
                Note(Format("took {0} from the State, not from the text", mark));
        }
    }
    void CheckWhatTheRecordDoesNotHold(const Json& json, const Vec2&) {
        const Json* depth = json.Find("z");
        if (depth != nullptr && depth->IsNumber() && depth->AsDouble() != 0) Note("dropped the depth of a position");
    }
    static void CheckWhatTheRecordDoesNotHold(const Json&, const auto&) {}

    /// The error, if the value was of the wrong type and so left as it was.
    template <class T>
    std::optional<std::string> TryRead(std::string_view name, const Json& json, T&& value) {
        try {
            Read(name, json, value);
            return std::nullopt;
        } catch (const JsonError& error) {
            return error.what();
        }
    }

    template <class T>
    struct Nearest {
        T value;
        bool isExact;
    };

    /// The number as the member's type holds it: a fraction rounded for an integer, and the largest or smallest value
    /// of the type for one beyond them.
    template <class T>
    static Nearest<T> NearestNumber(const Json& json) {
        using Limits = std::numeric_limits<T>;
        if constexpr (std::same_as<T, float>) {
            // The largest float and half a step more: a double below that still rounds to a float.
            constexpr double kEdge = 0x1.ffffffp127;
            const double number = json.AsDouble();
            if (std::abs(number) < kEdge) return {static_cast<float>(number), true};
            return {number < 0 ? Limits::lowest() : Limits::max(), false};
        } else if (json.IsInteger()) {
            const std::int64_t number = json.AsInt64();
            if (std::in_range<T>(number)) return {static_cast<T>(number), true};
            return {number < 0 ? Limits::min() : Limits::max(), false};
        } else {
            // Both bounds are powers of two, which a double holds exactly.
            const double above = std::ldexp(1.0, Limits::digits);
            const double least = Limits::is_signed ? -above : 0;
            const double number = json.AsDouble();
            const double rounded = std::round(number);
            if (rounded < least) return {Limits::min(), false};
            if (rounded >= above) return {Limits::max(), false};
            return {static_cast<T>(rounded), rounded == number};
        }
    }

    template <class T>
    static T Require(const Json& json, std::optional<T> (*parse)(std::string_view), const char* expected) {
        std::optional<T> value = json.IsString() ? parse(json.AsString()) : std::nullopt;
        if (!value) throw JsonError(Format("expected {0}, found {1}", expected, Shortened(json)));
        return *std::move(value);
    }

    static std::string Shortened(const Json& json) {
        constexpr std::size_t kLongest = 60;
        std::string text = json.Dump();
        if (text.size() > kLongest) text = text.substr(0, kLongest) + "...";
        return text;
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

    void Note(std::string what) { notes_.push_back(std::move(what)); }

    DateTime now_;
    std::vector<std::string> notes_;
};

}  // namespace

std::string WriteSaveText(const PlayerData& playerData) {
    return SaveWriter::Write(playerData).Dump();
}

// A member given twice reads as its last value, and the save that is written then holds it once.
ParsedSave ReadSaveText(std::string_view text, DateTime now) {
    try {
        return SaveReader(now).ReadSave(Json::Parse(text, Json::RepeatedKeys::Refuse));
    } catch (const JsonError&) {
        ParsedSave save = SaveReader(now).ReadSave(Json::Parse(text));
        save.Dropped.emplace_back("kept the last of a member given twice");
        return save;
    }
}

}  // namespace game
