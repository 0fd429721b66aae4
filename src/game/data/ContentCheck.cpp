/*
 * Goes through the content tables and named assets and collects a line of text for whatever does
 * not fit together. CheckContent wraps the caller's list in a ContentChecker, whose CheckAll runs
 * the checks one after another. Most of them visit a table through ForEach, which notes the
 * current record in place_ and id_, and report through Expect, which puts place_ before the
 * message. A check that reports outside ForEach therefore relies on place_ being set already. A
 * failed expectation is noted and the check goes on, while an exception ends only the check it
 * came from.
 */
#include "game/data/ContentCheck.h"

#include <array>
#include <map>
#include <set>

#include "engine/assets/Sprite.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/ContentError.h"
#include "engine/core/Utf8.h"
#include "engine/draw/Font.h"
#include "game/battle/background/BackgroundSystem.h"
#include "game/data/AchievementTable.h"
#include "game/data/AnimationCurveScriptableObject.h"
#include "game/data/ChapterTable.h"
#include "game/data/DailyTable.h"
#include "game/data/DailyWheelTable.h"
#include "game/data/EquipTable.h"
#include "game/data/ExpTable.h"
#include "game/data/GachaMachineTable.h"
#include "game/data/GachaTable.h"
#include "game/data/IAPProduct.h"
#include "game/data/ItemTable.h"
#include "game/data/LocalSpriteScriptableObject.h"
#include "game/data/LocalSpriteTable.h"
#include "game/data/LocalizationTable.h"
#include "game/data/MonsterSpecialCaseTable.h"
#include "game/data/MonsterTable.h"
#include "game/data/ShopTable.h"
#include "game/data/TheaterTable.h"
#include "game/data/TutorialTable.h"
#include "game/data/ValueTable.h"
#include "game/data/WeaponTable.h"
#include "game/foundation/ResourceStation.h"
#include "game/foundation/SoundName.h"
#include "game/foundation/eUI.h"
#include "game/progress/ItemLevel.h"

namespace game {

namespace {

template <class Table>
const Table& TableOf() {
    return ResourceStation::LoadJson<Table>();
}

/// Which of {0} to {9} a text uses.
std::set<char> PlaceholdersOf(std::string_view text) {
    std::set<char> placeholders;
    // Only the brace and the digit are matched, and a set ignores order and repetition, so a
    // translation may reorder: "{1} of {0}" and "{0}: {1}" both give 0 and 1.
    for (char digit = '0'; digit <= '9'; ++digit) {
        if (text.find(std::string{'{', digit}) != std::string_view::npos) placeholders.insert(digit);
    }
    return placeholders;
}

// Keeps a reference to the caller's list, which must outlive the checker.
class ContentChecker {
public:
    explicit ContentChecker(std::vector<std::string>& problems) : problems_(problems) {}

    void CheckAll() {
        // The order of this list is the order in which problems are reported.
        for (const auto check :
             {&ContentChecker::Texts, &ContentChecker::Weapons, &ContentChecker::Monsters, &ContentChecker::Chapters,
              &ContentChecker::Levels, &ContentChecker::Items, &ContentChecker::Equipment, &ContentChecker::Boxes,
              &ContentChecker::Days, &ContentChecker::Wheel, &ContentChecker::Achievements, &ContentChecker::Tutorial,
              &ContentChecker::NamedAssets}) {
            // The try sits inside the loop so that a failing check leaves the later ones running.
            // Problems noted before the exception stay in the list.
            try {
                (this->*check)();
            } catch (const std::exception& error) {
                // A table that does not load stops every check that needs it, with the same message.
                if (std::ranges::count(problems_, std::string(error.what())) == 0) problems_.emplace_back(error.what());
            }
        }
    }

private:
    /// The cloner's period in seconds, which equipment must never shorten to nothing.
    static constexpr int kClonePeriod = 10;
    static constexpr int kWheelSlots = 6;

    void Texts() {
        // Not the game's own table, which would ask the preferences for the language.
        const TableBase<LocalizationData> texts(TextFile());
        for (const std::string& id : texts.GetListID()) {
            // This loop does not go through ForEach, so it has to name the place itself.
            place_ = Format("LocalizationTable \"{0}\"", id);
            for (const eLanguage language : EnumMembers<eLanguage>()) Translation(texts.Data(id), language);
        }
    }

    void Translation(const LocalizationData& texts, eLanguage language) {
        const std::string& text = texts.In(language);
        // An empty text ends the check of this language, as there is nothing left to compare. If
        // EN is the empty one, a "{0}" in another language is still reported below as differing.
        if (!Expect(!text.empty(), "has no {0} text", EnumName(language))) return;
        Expect(PlaceholdersOf(text) == PlaceholdersOf(texts.EN), "{0} has other placeholders than EN",
               EnumName(language));
        const Font* font = ResourceStation::PackageLoad<Font>(eBundle::font, LocalizationTable::FontOf(language));
        // Throws instead of noting a problem, because the same font would be missing again for
        // text after text. This ends the whole text check.
        if (!font) throw ContentError(Format("the font {0} is missing", LocalizationTable::FontOf(language)));
        for (const char32_t character : Utf8::Decode(text)) {
            // Control characters such as line breaks need no glyph. A character that occurs twice
            // in a text is reported twice.
            Expect(character < U' ' || font->HasGlyph(character), "no font has the \"{0}\" of its {1} text",
                   Utf8::Encode({&character, 1}), EnumName(language));
        }
    }

    void Weapons() {
        const auto& weapons = TableOf<WeaponTable>();
        ForEach<WeaponTable>([&](const WeaponData& weapon) {
            Picture("Asset", weapon.Asset);
            Picture("ShareBack", weapon.ShareBack);
            // The popups look a weapon's name up by its id.
            Equal("LocalName", weapon.LocalName, id_);
            Text("LocalName", weapon.LocalName);
            Text("LocalInfo", weapon.LocalInfo);
            Number("Damage", weapon.Damage);
            Number("Cost", weapon.Cost);
            Expect(weapon.Speed > 0, "Speed must be above 0");
            // A weapon of stage 1, level 4 must name the id of stage 1, level 5 as its Next; if
            // there is no such weapon, it must say "Max".
            const std::string next = weapons.LevelToID(weapon.Stage, weapon.Level + 1);
            Equal("Next", weapon.Next, next.empty() ? "Max" : next);
        });
        // After ForEach the place is the table, so this is reported against the table and not its
        // last weapon.
        Expect(!weapons.Stage1stID(1).empty(), "the main scene has no first weapon");

        ForEach<ShopTable>([&](const ShopData& offer) {
            Equal("ID", offer.ID, id_);
            Link<WeaponTable>("ID", offer.ID);
            Number("Cost", offer.Cost);
            // "None" marks an offer without such a weapon and is not looked up as an id.
            if (offer.Unlock != "None") Link<WeaponTable>("Unlock", offer.Unlock);
        });
    }

    void Monsters() {
        ForEach<MonsterTable>([&](const MonsterData& monster) {
            Picture("Asset", monster.Asset);
            // A monster needs two sprites under related names: for an Asset "X" also "X_Strip".
            Picture("Asset", monster.Asset + "_Strip");
            Picture("ShadowSize", monster.ShadowSize);
            Number("HP", monster.HP);
            Number("Profit", monster.Profit);
            Number("Exp", monster.Exp);
        });
        ForEach<MonsterSpecialCaseTable>([&](const MonsterSpecialCaseData& stage) {
            Number("HP", stage.HP);
            Number("Profit", stage.Profit);
        });
    }

    void Chapters() {
        int number = 0;
        ForEach<ChapterTable>([&](const ChapterData& chapter) {
            // Ids must run "Chapter1_1", "Chapter1_2" and so on in list order:
            // StageManager::nowStage builds its key from the number, and ChapterTable::LastKey
            // takes the last match in the list. The increment happens here, so below this line
            // `number` is the current chapter's.
            Equal("the id", id_, Format("Chapter1_{0}", ++number));
            Link<MonsterTable>("Boss", chapter.Boss);
            Number("BaseData", chapter.BaseData);
            Expect(chapter.TimeLimit > 0, "TimeLimit must be above 0");
            // The game opens with the first three monsters in order.
            const int least = number == 1 ? 3 : 1;
            const auto& chapters = TableOf<ChapterTable>();
            Expect(chapters.MonsterCount(id_) >= least, "needs at least {0} monsters", least);
            // Counts the list that ChapterTable has cleared of empty slots, so an unused slot is
            // not looked up as a monster.
            for (int order = 0; order < chapters.MonsterCount(id_); ++order)
                Link<MonsterTable>("the monster", chapters.Monster(id_, order));
        });
        // ForEach runs no check on an empty table, so this case needs its own test.
        Expect(number > 0, "has no chapter");
        MonstersStayInTheirLand();
    }

    /// A monster is drawn for one landscape. It belongs to the land whose chapters name it most often, and no chapter
    /// of another land may name it.
    void MonstersStayInTheirLand() {
        struct Naming {
            std::string chapter;
            std::string field;
            int land;
        };
        std::map<std::string, std::vector<Naming>> namings;
        int number = 0;
        ForEach<ChapterTable>([&](const ChapterData& chapter) {
            // The land follows from the chapter's position in the table, not from its id.
            const int land = BackgroundSystem::LandOf(++number);
            for (const auto& [field, monster] : {std::pair{"Boss", &chapter.Boss},
                                                 {"Monster1", &chapter.Monster1},
                                                 {"Monster2", &chapter.Monster2},
                                                 {"Monster3", &chapter.Monster3},
                                                 {"Monster4", &chapter.Monster4},
                                                 {"Monster5", &chapter.Monster5}}) {
                // One entry for each slot, so a chapter that names a monster twice counts twice
                // towards its home land.
                if (!monster->empty()) namings[*monster].push_back({id_, field, land});
            }
        });
        for (const auto& [monster, named] : namings) {
            // Lands are numbered from 1, hence the extra element; index 0 stays at zero and cannot
            // win below.
            std::array<int, BackgroundSystem::kLands.size() + 1> chapters{};
            for (const Naming& naming : named) ++chapters[naming.land];
            // Named twice in land 1 and once in land 2, a monster has the counts 0, 2, 1 and
            // belongs to land 1; the naming in land 2 is reported. On a tie max_element returns
            // the first maximum, so the lower land number wins.
            const int home = static_cast<int>(std::ranges::max_element(chapters) - chapters.begin());
            for (const Naming& naming : named) {
                place_ = Format("{0} \"{1}\"", TypeName<ChapterTable>(), naming.chapter);
                Expect(naming.land == home, "{0} \"{1}\" belongs to the {2}, not the {3}", naming.field, monster,
                       BackgroundSystem::kLands[home - 1], BackgroundSystem::kLands[naming.land - 1]);
            }
        }
        // The loop above left the place at a single chapter, so it is set back to the table.
        place_ = TypeName<ChapterTable>();
    }

    void Levels() {
        int level = 0;
        ForEach<ExpTable>([&](const ExpData& row) {
            Equal("the id", id_, ToText(++level));
            Expect(row.Exp > 0, "Exp must be above 0");
        });
    }

    void Items() {
        ForEach<ItemTable>([&](const ItemData& item) {
            Picture("Asset", item.Asset);
            Text("LocalName", item.LocalName);
            Text("LocalInfo", item.LocalInfo);
        });
        ForEach<IAPProduct>([&](const sIAPProductData& product) { Link<ItemTable>("ItemID", product.ItemID); });
    }

    void Equipment() {
        const auto& table = TableOf<EquipTable>();
        // The largest BoxTime of each kind, whatever its rank. Kinds with 1, 2, 3 and with 4, 4
        // add up to 3 + 4 = 7, which is below 10; a sum of 10 would use up the whole period.
        std::map<int, int> mostBoxTime;
        ForEach<EquipTable>([&](const sEquipData& equip) {
            Picture("Asset", equip.Asset);
            Text("LocalName", equip.LocalName);
            Text("LocalInfo", equip.LocalInfo);
            // Together with the next test this finds gaps from both sides. With ranks 0, 1 and 3,
            // rank 1 must have an empty Next, and rank 3 reports that rank 2 is lacking.
            Equal("Next", equip.Next, table.TypeRankToID(equip.Type, equip.Rank + 1));
            Expect(equip.Rank == 0 || !table.TypeRankToID(equip.Type, equip.Rank - 1).empty(),
                   "its kind lacks rank {0}", equip.Rank - 1);
            if (equip.Rank == 0) Expect(!equip.Next.empty(), "its kind lacks rank 1");
            // The ranks in use follow the item levels, each of which needs its record.
            const int topRank = ItemLevel::MaxLevel().Level;
            Expect(equip.Rank <= topRank, "Rank must be at most {0}", topRank);
            // Asked at rank 0 only, so that a missing top rank is not reported again for the other
            // ranks of the kind.
            if (equip.Rank == 0) {
                Expect(!table.TypeRankToID(equip.Type, topRank).empty(), "its kind lacks rank {0}", topRank);
            }
            // Rank 1 shares its id with an item, which must exist too.
            if (equip.Rank == 1) Link<ItemTable>("the id", id_);
            mostBoxTime[equip.Type] = std::max(mostBoxTime[equip.Type], equip.BoxTime);
        });
        int boxTime = 0;
        for (const auto& [type, seconds] : mostBoxTime) boxTime += seconds;
        Expect(boxTime < kClonePeriod, "BoxTime can add up to {0}, and must stay below {1}", boxTime, kClonePeriod);
    }

    void Boxes() {
        ForEach<GachaTable>([&](const GachaData& entry) {
            // An entry may be a weapon or an item. Weapons are tried first without a report, so an
            // id found in neither table is reported as missing from ItemTable.
            if (!TableOf<WeaponTable>().Find(entry.ItemID)) Link<ItemTable>("ItemID", entry.ItemID);
        });
        ForEach<GachaMachineTable>([&](const GachaMachineData& machine) {
            Text("LocalName", machine.LocalName);
            Link<ItemTable>("CostItem", machine.CostItem);
            int total = 0;
            for (const auto& [pool, percent] : {std::pair{machine.Pool1, machine.Pool1Percent},
                                                {machine.Pool2, machine.Pool2Percent},
                                                {machine.Pool3, machine.Pool3Percent}}) {
                // A pool with 0 percent may be empty: 70, 30 and 0 pass even if the third pool has
                // no entry.
                Expect(percent == 0 || !TableOf<GachaTable>().PoolGachaIDList(pool).empty(), "pool {0} is empty", pool);
                total += percent;
            }
            Expect(total == 100, "the percents total {0}, not 100", total);
        });
    }

    void Days() {
        std::set<int> days;
        ForEach<DailyTable>([&](const sDailyData& daily) {
            days.insert(daily.Day);
            Link<ItemTable>("ItemID", daily.ItemID);
            if (!daily.SubstituteID.empty()) Link<ItemTable>("SubstituteID", daily.SubstituteID);
        });
        // The number of days comes from ValueTable, so without its "Common" record the day loop is
        // skipped. The place is still DailyTable here.
        if (!Link<ValueTable>("the record", "Common")) return;
        // Rows may share a day, and days past the limit are accepted; only a gap from day 1 up to
        // and including the limit is a problem.
        for (int day = 1; day <= TableOf<ValueTable>().Continuous_Days(); ++day)
            Expect(days.contains(day), "day {0} has no row", day);
    }

    void Wheel() {
        int slots = 0;
        float total = 0;
        ForEach<DailyWheelTable>([&](const DailyWheelData& slot) {
            Equal("the id", id_, ToText(++slots));
            Expect(slot.AreaMin < slot.AreaMax, "AreaMin must be below AreaMax");
            // The increment above has already run, so `slots` is this row's number. An AreaMin of
            // -30 passes in row 1 and is reported in row 2.
            Expect((slot.AreaMin < 0) == (slots == 1), "the first slot, and only it, must straddle 0");
            total += slot.Percent;
        });
        Expect(slots == kWheelSlots, "has {0} slots, not {1}", slots, kWheelSlots);
        // Float percents may not add up to exactly 100, hence the tolerance.
        Expect(std::abs(total - 100) < 0.001f, "the percents total {0}, not 100", total);
    }

    void Achievements() {
        const auto& table = TableOf<AchievementTable>();
        ForEach<AchievementTable>([&](const AchievementData& achievement) {
            Text("LocalName", achievement.LocalName);
            Text("LocalInfo", achievement.LocalInfo);
            // The return leaves only this record. An empty Next ends a chain, and an unknown one
            // has been reported by Link, so Data below is asked only for an id that exists.
            if (achievement.Next.empty() || !Link<AchievementTable>("Next", achievement.Next)) return;
            const AchievementData& next = table.Data(achievement.Next);
            // Rank 2 with Times 50 must lead to rank 3 of the same type with Times of at least 51.
            // As the rank rises with each step, a chain that passes cannot loop.
            Expect(next.Type == achievement.Type && next.Rank == achievement.Rank + 1 && next.Times > achievement.Times,
                   "Next \"{0}\" is not the next rank of its chain", achievement.Next);
        });
        for (const eAchievementType type : EnumMembers<eAchievementType>()) {
            Expect(!table.Type1stID(type).empty(), "{0} has no rank 1", EnumName(type));
        }
    }

    void Tutorial() {
        ForEach<TutorialTable>([&](const TutorialData& step) {
            if (!step.NextStep.empty()) Link<TutorialTable>("NextStep", step.NextStep);
            // What Parameter1 names depends on Event, so it is looked up only for the events
            // tested here; for others its content is not checked.
            if (step.Event == "Theater") Link<TheaterTable>("Parameter1", step.Parameter1);
            if (step.Event == "CloneWeapon") Link<WeaponTable>("Parameter1", step.Parameter1);
            if (step.TouchCondition == "HaveWeapon") Link<WeaponTable>("TouchParameter1", step.TouchParameter1);
        });
        ForEach<TheaterTable>([&](const TheaterData& scene) {
            if (!scene.DialogID.empty()) Text("DialogID", scene.DialogID);
        });
    }

    /// What the game asks for by the names of its enumerations, and the two data assets that are files.
    void NamedAssets() {
        Named<AudioClip, BGMName>(eBundle::bgm_stage1, "");
        Named<AudioClip, SoundName>(eBundle::sound, "");
        // The listed members are left out of the check, so they may lack an asset.
        Named<Template, eEffect>(eBundle::particle, "", {eEffect::None9, eEffect::None10});
        Named<Template, eUI>(eBundle::ui, "Popup", {eUI::Character, eUI::NewChapter});
        // The result is not used: loading is itself the check, since the asset's constructor
        // requires its curves and checks for unread fields.
        ResourceStation::LoadAllAsset<AnimationCurveScriptableObject>(eBundle::animationcurve);
        ResourceStation::LoadAllAsset<LocalSpriteScriptableObject>(eBundle::localsprite);
        ForEach<LocalSpriteTable>([&](const LocalSpriteData& sprites) {
            for (const std::string& name : {sprites.EN, sprites.JA, sprites.ZH_TW, sprites.ZH_CH})
                Picture("the picture", name);
        });
    }

    template <class Type, class Enum>
    void Named(eBundle bundle, const std::string& prefix, const std::set<Enum>& unused = {}) {
        // Problems here are reported against the package, as there is no table record to name.
        place_ = EnumName(bundle);
        for (const Enum member : EnumMembers<Enum>()) {
            if (member == Enum::None || unused.contains(member)) continue;
            const std::string name = prefix + std::string(EnumName(member));
            Expect(ResourceStation::PackageLoad<Type>(bundle, name) != nullptr, "{0} is missing", name);
        }
    }

    /// Checks each record as the current place. Afterwards the place is the table as a whole.
    template <class Table, class Check>
    void ForEach(Check check) {
        // The check must not call ForEach itself: id_ and place_ are not restored, so the rest of
        // the outer record would be reported under the wrong name.
        const Table& table = TableOf<Table>();
        for (const std::string& id : table.GetListID()) {
            id_ = id;
            place_ = Format("{0} \"{1}\"", TypeName<Table>(), id);
            check(table.Data(id));
        }
        place_ = TypeName<Table>();
    }

    // Returns `holds`, so that a caller can stop when later steps depend on it. The message is put
    // together only on failure, but its arguments are evaluated either way and must be valid in
    // both cases.
    template <class... Args>
    bool Expect(bool holds, std::string_view problem, const Args&... args) {
        if (!holds) problems_.push_back(place_ + ": " + Format(problem, args...));
        return holds;
    }

    // The result tells whether the record exists, which callers use before reading it. Optional
    // fields are tested for their empty or "None" value before they get here.
    template <class Table>
    bool Link(std::string_view field, const std::string& id) {
        return Expect(TableOf<Table>().Find(id) != nullptr, "{0} \"{1}\" is not in {2}", field, id, TypeName<Table>());
    }

    void Equal(std::string_view field, const std::string& value, const std::string& expected) {
        Expect(value == expected, "{0} is \"{1}\" and should be \"{2}\"", field, value, expected);
    }

    void Picture(std::string_view field, const std::string& name) {
        Expect(Assets::Current().Find<Sprite>(name) != nullptr, "{0} needs the sprite \"{1}\"", field, name);
    }

    void Text(std::string_view field, const std::string& id) {
        // Asks the text file directly, for the same reason as Texts(): no language has to be
        // chosen.
        Expect(TextFile().Find(id) != nullptr, "{0} names the unknown text \"{1}\"", field, id);
    }

    // Matters for values kept as text: StageManager::BaseValue, for one, would take an unreadable
    // number as 0 without any error.
    void Number(std::string_view field, const std::string& text) {
        Expect(BigValue::Parse(text).has_value(), "{0} \"{1}\" is not a number", field, text);
    }

    static const Json& TextFile() { return ResourceStation::DataFile(eBundle::table, TypeName<LocalizationTable>()); }

    std::vector<std::string>& problems_;
    std::string place_;
    // Set by ForEach only, so it has a meaning just inside the checks that ForEach calls.
    std::string id_;
};

}  // namespace

// Appends to the list and keeps what is already in it. If nothing is added, the expectations held;
// earlier entries also count when a repeated exception message is dropped.
void CheckContent(std::vector<std::string>& problems) {
    ContentChecker(problems).CheckAll();
}

}  // namespace game
