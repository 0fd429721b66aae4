/*
 * Builds a save as a JSON tree, which the setters change in place and return for chaining. The
 * root object holds the items by id and the main scene's record under "SceneDatas", "1". `Text`
 * dumps the tree as it stands, while `WrittenText` sends it through the game's own reader and
 * writer, which fills in the members left out.
 */
#include "support/SaveBuilder.h"

#include "SourceDirectory.h"
#include "engine/core/Files.h"
#include "engine/core/Format.h"
#include "game/progress/save/SaveText.h"

namespace game {

using engine::Json;

// The two containers exist from the start because `Scene` and `Item` dereference them without a
// check.
SaveBuilder::SaveBuilder() : root_(Json::Parse(R"({"ItemStateDatas": {}, "SceneDatas": {"1": {}}})")) {}

SaveBuilder SaveBuilder::Veteran() {
    return SaveBuilder()
        .Tips(kAllTips)
        .Root("GotTodayReward", true)
        .Root("TomorrowTime", "2999-01-01T05:00:00")
        .Scene("Level", 15)
        .Scene("PlaceCount", 16)
        .Scene("IsGetAnyGacha", true)
        .OwnedUpTo(7)
        .Platforms({"", "", "", ""});
}

SaveBuilder SaveBuilder::Late() {
    SaveBuilder save;
    save.root_ = Json::Parse(engine::ReadFile(TWINFORGE_SOURCE_DIR "/tests/saves/late.json").value());
    return save;
}

SaveBuilder& SaveBuilder::Root(std::string_view member, Json value) {
    root_.Set(member, std::move(value));
    return *this;
}

SaveBuilder& SaveBuilder::Scene(std::string_view member, Json value) {
    root_.Find("SceneDatas")->Find("1")->Set(member, std::move(value));
    return *this;
}

SaveBuilder& SaveBuilder::Item(std::string_view id, int count) {
    root_.Find("ItemStateDatas")->Set(id, Json::Object({{"Count", count}}));
    return *this;
}

SaveBuilder& SaveBuilder::OwnedUpTo(int level) {
    Json owned = Json::Object();
    // Declared outside the loop so that it ends as the id of the highest weapon: level 7 leaves
    // "Weapon1_7" for `MaxWeapon`, and level 0 leaves it empty.
    std::string id;
    for (int weapon = 1; weapon <= level; ++weapon) {
        id = engine::Format("Weapon1_{0}", weapon);
        owned.Set(id, Json::Object({{"IsNew", false}}));
    }
    return Scene("WeaponHave", std::move(owned)).Scene("MaxWeapon", id);
}

SaveBuilder& SaveBuilder::Field(const std::vector<std::string>& weapons) {
    Json placed = Json::Array();
    for (const std::string& id : weapons) {
        // The count before the push is the place: the sixth weapon finds 5 placed, so row 1,
        // column 1, at x = -2.4 + 1.6 = -0.8 and y = -2.3 - 1.2 = -3.5.
        const auto [row, column] = std::div(static_cast<int>(placed.Size()), 4);
        const Json position = Json::Object({{"x", -2.4 + 1.6 * column}, {"y", -2.3 - 1.2 * row}, {"z", 0.0}});
        placed.Push(Json::Object({{"ID", id}, {"Pos", position}}));
    }
    return Scene("PlaceWeaponDatas", std::move(placed));
}

SaveBuilder& SaveBuilder::Platforms(const std::vector<std::string>& weapons) {
    Json platforms = Json::Array();
    for (const std::string& id : weapons) platforms.Push(Json::Object({{"ID", id}}));
    return Scene("PlatformStateDatas", std::move(platforms));
}

std::string SaveBuilder::WrittenText(engine::DateTime now) const {
    // Without the qualifier the name would find this member, which takes no text.
    return game::WrittenText(Text(), now);
}

std::string WrittenText(std::string_view text, engine::DateTime now) {
    return WriteSaveText(ReadSaveText(text, now).Record);
}

}  // namespace game
