/*
 * Feeds the content check deliberate mistakes and compares its answers. The first test edits
 * single records of the loaded tables and expects one exact list of messages; the second checks a
 * label template without placing it in a scene. Both start the game first, so that the content
 * they rely on is available.
 */
#include "game/data/ContentCheck.h"
#include "support/EditRecord.h"

#include "engine/core/ContentError.h"
#include "game/data/ChapterTable.h"
#include "game/data/DailyTable.h"
#include "game/data/DailyWheelTable.h"
#include "game/data/EquipTable.h"
#include "game/data/TutorialTable.h"
#include "game/data/WeaponTable.h"
#include "game/foundation/ResourceStation.h"
#include "support/GameTest.h"

namespace game {
namespace {

using ContentCheckTest = GameTest;

TEST_F(ContentCheckTest, NamesThePlaceAndValueOfEachFault) {
    Game();
    // Whatever is wrong with the real content is for the packer to report.
    std::vector<std::string> before;
    // These complaints are taken out of the second report below, which leaves what the edits
    // caused.
    CheckContent(before);

    EditRecord<WeaponTable>("Weapon1_2").Asset = "Spoon";
    EditRecord<WeaponTable>("Weapon1_3").LocalInfo = "Nameless";
    // Weapon1_40 ends the chain of weapons, and the end is marked by Max rather than by an empty
    // Next.
    EditRecord<WeaponTable>("Weapon1_40").Next = "";
    EditRecord<ChapterTable>("Chapter1_5").Boss = "Boss6";
    EditRecord<ChapterTable>("Chapter1_5").Monster3 = "Monster13";
    // The limit is on a total, not on one record: with this 5 the sum can reach 10, and it has to
    // stay below that.
    EditRecord<EquipTable>("1021").BoxTime = 5;
    // One wrong rank causes four messages: rank 5 is now missing from the kind of 1030 and 1035,
    // 1034 points to a record that is no longer its next rank, and 6 itself is above the limit.
    EditRecord<EquipTable>("1035").Rank = 6;
    // Row 3 now claims day 2, which leaves day 3 without a row.
    EditRecord<DailyTable>("3").Day = 2;
    EditRecord<DailyWheelTable>("1").Percent += 1;
    EditRecord<TutorialTable>("o1").NextStep = "nowhere";

    std::vector<std::string> problems;
    CheckContent(problems);
    for (const std::string& problem : before) std::erase(problems, problem);
    // Comparing whole vectors fixes the order and the wording, and an extra message fails the test
    // as well.
    EXPECT_EQ(problems, (std::vector<std::string>{
                            R"(WeaponTable "Weapon1_2": Asset needs the sprite "Spoon")",
                            R"(WeaponTable "Weapon1_3": LocalInfo names the unknown text "Nameless")",
                            R"(WeaponTable "Weapon1_40": Next is "" and should be "Max")",
                            R"(ChapterTable "Chapter1_5": Boss "Boss6" belongs to the desert, not the forest)",
                            R"(ChapterTable "Chapter1_5": Monster3 "Monster13" belongs to the desert, not the forest)",
                            R"(EquipTable "1030": its kind lacks rank 5)",
                            R"(EquipTable "1034": Next is "1035" and should be "")",
                            R"(EquipTable "1035": its kind lacks rank 5)",
                            R"(EquipTable "1035": Rank must be at most 5)",
                            "EquipTable: BoxTime can add up to 10, and must stay below 10",
                            "DailyTable: day 3 has no row",
                            "DailyWheelTable: the percents total 101, not 100",
                            R"(TutorialTable "o1": NextStep "nowhere" is not in TutorialTable)",
                        }));
}

TEST_F(ContentCheckTest, ALabelMayOnlyNameAKnownText) {
    Game();
    const auto label = [](std::string_view id) {
        return Json::Object({{"Label", Json::Object()}, {"TextLocalization", Json::Object({{"LocalizationID", id}})}});
    };
    EXPECT_NO_THROW(Template("Known", label("Item_Gem_Name")).Check());
    // Two swapped letters make an id that has no text. Check throws by itself, without the
    // template being instantiated.
    EXPECT_THROW(Template("Unknown", label("Item_Gem_Nmae")).Check(), ContentError);
}

}  // namespace
}  // namespace game
