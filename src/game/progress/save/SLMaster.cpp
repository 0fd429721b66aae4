/*
 * Judges save texts and guards them against loss for both stores. A text read through `ReadCopy`
 * is admitted, which means that a save may write over it, once it proves undamaged or has been
 * copied to a file of its own. `MayWriteOver` must be asked before a write and `Wrote` told after
 * it: the first settles which texts are admitted and why a keep failed, the second forgets texts
 * that no copy holds and publishes the failure.
 */
#include "game/progress/save/SLMaster.h"

#include <algorithm>
#include <utility>

#include "device/DataFolder.h"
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
        // One `now` serves all three steps, because `HoldsProgress` compares the scene with a
        // blank one made at that moment.
        ParsedSave parsed = ReadSaveText(text, now);
        // Repairs join the parser's own list, so an empty `Dropped` means that neither step
        // reported a change.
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

// Does not compare lengths itself: `LoadData` has done that by played time. A damaged cloud text
// is kept aside here like a local one.
std::optional<PlayerData> SLMaster::ReadLongerCloudCopy(std::string_view text) {
    Copy cloud = ReadCopy(text);
    if (cloud.Worth == Rank::NoGame) return std::nullopt;
    return std::move(cloud.Record);
}

SLMaster::Copy SLMaster::ReadCopy(std::string_view text) {
    std::optional<ParsedSave> game = ReadGame(text, NewRecordTime());
    if (game && game->Dropped.empty()) {
        Admit(text);
        return {Rank::Clean, std::move(game->Record)};
    }
    if (game) {
        for (const std::string& change : game->Dropped) Log::Warning("Repairing the save: {0}", change);
    }
    // Until it is kept, no save may write over it; each tries again.
    if (KeepAside(Kept::Damaged, text)) Admit(text);
    if (!game) return {};
    return {Rank::Repaired, std::move(game->Record)};
}

std::vector<bool> SLMaster::MayWriteOver(std::initializer_list<std::optional<std::string_view>> held,
                                         std::string_view replacement, Kept kind) {
    std::vector<bool> allowed;
    for (const std::optional<std::string_view> text : held) {
        if (!text) {
            keepFailure_ = device::SaveFailure::CannotWrite;
            allowed.push_back(false);
            continue;
        }
        // Take A and B held, only A admitted, and C to be written: a save passes A and keeps B in
        // a file first, while a restore keeps both.
        const bool isKnown = text->empty() || text == replacement || (kind == Kept::Damaged && IsAdmitted(*text));
        const bool isKept = isKnown || KeepAside(kind, *text);
        if (isKept && !isKnown) Admit(*text);
        allowed.push_back(isKept);
    }
    if (std::ranges::all_of(allowed, std::identity())) {
        keepFailure_.reset();
        // Forgetting the path lets the same failure be logged again if it returns later.
        lastUnkept_.clear();
    }
    return allowed;
}

void SLMaster::Wrote(std::string_view text, std::initializer_list<std::string_view> nowHeld) {
    const bool wroteAny = std::ranges::find(nowHeld, text) != nowHeld.end();
    if (wroteAny) Admit(text);
    // A text that has left every copy loses its admission, so it is judged anew should it come
    // back.
    std::erase_if(admitted_,
                  [&](const std::string& admitted) { return std::ranges::find(nowHeld, admitted) == nowHeld.end(); });
    if (wroteAny) {
        failure_.reset();
    } else {
        if (!failure_) Log::Error("No copy of the save can be written without losing a text that could not be kept");
        failure_ = keepFailure_;
    }
}

bool SLMaster::IsAdmitted(std::string_view text) const {
    return std::ranges::find(admitted_, text) != admitted_.end();
}

void SLMaster::Admit(std::string_view text) {
    if (!IsAdmitted(text)) admitted_.emplace_back(text);
}

std::filesystem::path SLMaster::KeptFile(Kept kind, std::string_view text) {
    const char* name = kind == Kept::Damaged ? "Damaged" : "Replaced";
    // The hash gives equal texts the same file, so keeping one twice adds no second copy.
    return device::Device::Current().DataPath() / Format("{0}Save-{1}.txt", name, StableHash(text));
}

// Each save tries again while a keep fails, so a failure is logged only when it is not the same as the last.
bool SLMaster::KeepAside(Kept kind, std::string_view text) {
    if (text.empty()) return true;
    const std::filesystem::path path = KeptFile(kind, text);
    const char* what = kind == Kept::Damaged ? "damaged" : "replaced";
    std::error_code error;
    if (!WriteFileAtomically(path, text, error)) {
        if (std::exchange(lastUnkept_, path) != path)
            Log::Error("The {0} save could not be kept as {1}: {2}", what, path.string(), error.message());
        // Stays set until a later `MayWriteOver` allows every copy; `Wrote` passes it on when no
        // copy took the text.
        keepFailure_ = device::IsDiskFull(error) ? device::SaveFailure::DiskFull : device::SaveFailure::CannotWrite;
        return false;
    }
    Log::Warning("The {0} save is kept as {1}", what, path.string());
    return true;
}

}  // namespace game
