/*
 * Puts a fixed late save into a folder and supplies the settings that start a game from it, with
 * the same screen size and random seed each time. The save must be written before a game is made
 * from that folder. A benchmark then either drives the game itself and polls for the playable
 * state, or hands over a script, which is run once that state is reached and followed by a request
 * to quit.
 */
#include "harness/LateGame.h"

#include "device/Preferences.h"
#include "device/WindowedRun.h"
#include "game/GameProject.h"
#include "game/battle/GameSystem.h"
#include "game/battle/cooldown/TripleStrikeSystem.h"
#include "game/foundation/Usefull.h"
#include "game/popups/PopupShop.h"
#include "support/SaveBuilder.h"

namespace bench {
namespace {

using namespace game;

constexpr int kChapter = 24;
constexpr int kBestWeapon = 28;
constexpr int kPlaces = 36;

std::string LateSave() {
    SaveBuilder save = SaveBuilder::Veteran();
    save.Scene("Level", 38).Scene("Chapter", kChapter).Scene("PlaceCount", kPlaces).Money("5E+12").Gems(500);
    save.OwnedUpTo(kBestWeapon).Platforms({"Weapon1_28", "Weapon1_27", "Weapon1_26", "Weapon1_25"});

    Json field = Json::Array();
    for (int place = 0; place < kPlaces; ++place) {
        // Places fill the field row by row, six to a row. Place 8 is row 1, column 2, and so lies
        // at x = -0.7, y = -3.0.
        const auto [row, column] = std::div(place, 6);
        const Json position = Json::Object({{"x", -3.5 + 1.4 * column}, {"y", -2.2 - 0.8 * row}, {"z", 0.0}});
        // The integer division puts each weapon down twice: places 0 and 1 hold Weapon1_24, places
        // 34 and 35 hold Weapon1_7.
        field.Push(Json::Object({{"ID", Format("Weapon1_{0}", 24 - place / 2)}, {"Pos", position}}));
    }
    Json stages = Json::Array();
    // Ten stages for each of the 23 chapters before this one: stage 0 becomes 1-1 and stage 229
    // becomes 23-10.
    for (int stage = 0; stage < (kChapter - 1) * 10; ++stage)
        stages.Push(Format("{0}-{1}", stage / 10 + 1, stage % 10 + 1));
    for (const int id : {1021, 1031, 1041, 1051, 1061, 1071, 1081, 1091, 191, 1111, 1121, 1131, 1141, 1151, 1161}) {
        save.Item(ToText(id), 4);
    }
    return save.Scene("PlaceWeaponDatas", std::move(field)).Scene("ArriveStages", std::move(stages)).Text();
}

// Takes the script by value, so that the coroutine keeps its own copy across the frames it waits.
Routine RunOncePlayable(std::function<Routine()> script) {
    while (!IsPlayable()) co_await NextFrame();
    co_await NextFrame();
    co_await script();
    device::Device::Current().RequestQuit();
}

}  // namespace

void WriteLateSave(const std::filesystem::path& dataDir) {
    device::Preferences preferences(dataDir / "preferences.db");
    for (const char* key : {"GameSave1", "GameSave2"}) preferences.SetString(key, LateSave());
    if (!preferences.Commit()) throw std::runtime_error("cannot write the save");
}

device::Settings SettingsFor(const std::filesystem::path& dataDir) {
    return {.dataDir = dataDir, .size = device::ScreenSize{540, 960}, .seed = 1};
}

bool IsPlayable() {
    // The scene number is tested first, so the game system is not asked for while the number is
    // still 0.
    return Usefull::SceneNumber() != 0 && GameSystem::Instance().HasStarted();
}

void MakeBusy() {
    GameSystem::TripleStrikeSystem().TripleStrike();
    PopupShop::PopShow();
}

void PlayInWindow(const std::filesystem::path& dataDir, const std::function<Routine()>& script) {
    device::RunInWindow(MakeProject(), SettingsFor(dataDir), [&] { Launch(RunOncePlayable(script)); });
}

}  // namespace bench
