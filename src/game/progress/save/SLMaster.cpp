#include "game/progress/save/SLMaster.h"

#include <algorithm>

#include "device/Device.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/StableHash.h"
#include "game/progress/save/EditorMaster.h"
#include "game/progress/save/RootMaster.h"
#include "game/progress/save/SaveRepair.h"
#include "game/progress/save/SaveText.h"

namespace game {
namespace {

/// A copy that holds a game for the battle scene, made playable, with the changes that this took. Nothing, after a
/// line in the log, for any other copy.
std::optional<ParsedSave> ReadGame(std::string_view text, DateTime now) {
    try {
        ParsedSave parsed = ReadSaveText(text, now);
        for (std::string& change : RepairSave(parsed.Record, now)) parsed.Dropped.push_back(std::move(change));
        if (parsed.Record.HoldsProgress(PlayerData::BattleScene, now)) return parsed;
        Log::Error("The save holds no progress");
    } catch (const JsonError& error) {
        Log::Error("The save cannot be read: {0}", error.what());
    }
    return std::nullopt;
}

}  // namespace

std::unique_ptr<SLMaster> SLMaster::GetSLMaster() {
    if (device::Device::Current().Settings().editor) return std::make_unique<EditorMaster>();
    return std::make_unique<RootMaster>();
}

bool SLMaster::HoldsProgress(std::string_view text) {
    return ReadGame(text, NewRecordTime()).has_value();
}

SLMaster::Copy SLMaster::ReadCopy(std::string_view text) {
    std::optional<ParsedSave> game = ReadGame(text, NewRecordTime());
    if (!game) {
        KeepAside(Kept::Damaged, text);
        return {};
    }
    if (game->Dropped.empty()) return {Rank::Clean, std::move(game->Record)};
    for (const std::string& change : game->Dropped) Log::Warning("Repairing the save: {0}", change);
    KeepAside(Kept::Damaged, text);
    return {Rank::Repaired, std::move(game->Record)};
}

// The file is named after the text, so that meeting a text again makes no second file and another text replaces none.
bool SLMaster::KeepAside(Kept kind, std::string_view text) {
    if (text.empty()) return true;
    const bool isDamaged = kind == Kept::Damaged;
    const std::string name =
        Format("{0}Save-{1}.txt", isDamaged ? "Damaged" : "Replaced", StableHash(text));
    const std::filesystem::path path = device::Device::Current().DataPath() / name;
    const char* what = isDamaged ? "damaged" : "replaced";
    if (!WriteFileAtomically(path, text)) {
        Log::Error("The {0} save could not be kept as {1}", what, path.string());
        return false;
    }
    Log::Warning("The {0} save is kept as {1}", what, path.string());
    return true;
}

bool SLMaster::KeepReplaced(std::initializer_list<std::string_view> copies, std::string_view replacement) {
    return std::ranges::all_of(copies, [replacement](std::string_view copy) {
        return copy == replacement || KeepAside(Kept::Replaced, copy);
    });
}

}  // namespace game
