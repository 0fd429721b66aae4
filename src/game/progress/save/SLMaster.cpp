#include "game/progress/save/SLMaster.h"

#include "device/Device.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "game/progress/save/EditorMaster.h"
#include "game/progress/save/RootMaster.h"
#include "game/progress/save/SaveRepair.h"
#include "game/progress/save/SaveText.h"

namespace game {
namespace {

// The file is named after the text, so that meeting a text again makes no second file and another text replaces none.
void KeepAside(std::string_view text) {
    if (text.empty()) return;
    const std::string name = Format("DamagedSave-{0}.txt", std::hash<std::string_view>{}(text));
    const std::filesystem::path path = device::Device::Current().DataPath() / name;
    if (WriteFileAtomically(path, text)) {
        Log::Warning("The damaged save is kept as {0}", path.string());
    } else {
        Log::Error("The damaged save could not be kept as {0}", path.string());
    }
}

}  // namespace

std::unique_ptr<SLMaster> SLMaster::GetSLMaster() {
    if (device::Device::Current().Settings().editor) return std::make_unique<EditorMaster>();
    return std::make_unique<RootMaster>();
}

std::optional<PlayerData> SLMaster::ReadCopy(std::string_view text) {
    const DateTime now = NewRecordTime();
    std::optional<ParsedSave> parsed;
    try {
        parsed = ReadSaveText(text, now);
    } catch (const JsonError& error) {
        Log::Error("The save cannot be read: {0}", error.what());
        KeepAside(text);
        return std::nullopt;
    }

    std::vector<std::string> changes = std::move(parsed->Dropped);
    for (std::string& change : RepairSave(parsed->Record, now)) changes.push_back(std::move(change));
    for (const std::string& change : changes) Log::Warning("Repairing the save: {0}", change);
    if (!changes.empty()) KeepAside(text);
    return std::move(parsed->Record);
}

}  // namespace game
