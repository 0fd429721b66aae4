/*
 * Stores the save as the same text in two files and reads them back in an order set by the
 * `IsLoadBackupData` flag. Loading hands both texts to `ChooseCopy`; writing goes through
 * `WriteBoth`, which asks `MayWriteOver` before it touches a file and reports to `Wrote`
 * afterwards. `Save` turns the flag over only after both files took the text, so the next load
 * begins with the other file.
 */
#include "game/progress/save/EditorMaster.h"

#include "device/Device.h"
#include "engine/core/Files.h"
#include "game/progress/PlayerPrefsSystem.h"
#include "game/progress/save/SaveText.h"

namespace game {

EditorMaster::EditorMaster()
    : PathFile1(device::Device::Current().DataPath() / FileName1),
      PathFile2(device::Device::Current().DataPath() / FileName2) {}

const std::filesystem::path& EditorMaster::UsePath() const {
    return PlayerPrefsSystem::IsLoadBackupData() ? PathFile2 : PathFile1;
}

const std::filesystem::path& EditorMaster::UsePathBackup() const {
    return PlayerPrefsSystem::IsLoadBackupData() ? PathFile1 : PathFile2;
}

PlayerData EditorMaster::Load() {
    const std::optional<std::string> first = ReadFile(UsePath());
    const std::optional<std::string> second = ReadFile(UsePathBackup());
    // Only two unreadable files give new data at once; a single one goes to `ReadCopy` as empty
    // text, which is never kept aside.
    if (!first && !second) return NewData();

    const auto read = [this](const char* label, const std::filesystem::path& path,
                             const std::optional<std::string>& text) {
        // `text` refers to a local of `Load`, so the reader must run before `Load` returns, as it
        // does inside `ChooseCopy`.
        return [=, this, &text] {
            Log::Info(label + path.string());
            Log::Info(text.value_or(""));
            return ReadCopy(text.value_or(""));
        };
    };
    return ChooseCopy(read("Load File ", UsePath(), first), read("Load File Backup ", UsePathBackup(), second)).Record;
}

Routine EditorMaster::LoadData(Observer observer, std::stop_token cancellation) {
    if (!cancellation.stop_requested()) observer(Load());
    co_return;
}

void EditorMaster::Save(const PlayerData& playerData) {
    if (WriteBoth(WriteSaveText(playerData), Kept::Damaged))
        PlayerPrefsSystem::SetIsLoadBackupData(!PlayerPrefsSystem::IsLoadBackupData());
}

void EditorMaster::SaveData(const PlayerData& playerData, bool /*SkipCloudSave*/) {
    Save(playerData);
}

bool EditorMaster::SaveDataString(const std::string& dataString) {
    return WriteBoth(dataString, Kept::Replaced);
}

void EditorMaster::DeleteSave() {
    DeleteFile(PathFile1);
    DeleteFile(PathFile2);
    PlayerPrefsSystem::SetIsDelete(true);
}

void EditorMaster::DeleteFile(const std::filesystem::path& path) {
    std::error_code error;
    // The `error_code` form reports a failure instead of throwing, and a file that is already
    // missing is no error.
    std::filesystem::remove(path, error);
    if (error) Log::Error("{0} could not be deleted: {1}", path.string(), error.message());
}

std::optional<std::string> EditorMaster::HeldBy(const std::filesystem::path& path) {
    if (std::optional<std::string> text = ReadFile(path)) return text;
    std::error_code error;
    // A failed existence check counts as unreadable too. `MayWriteOver` refuses such a file,
    // whereas a missing one can be written without keeping anything.
    if (std::filesystem::exists(path, error) || error) return std::nullopt;
    return "";
}

// A restore writes only once both files are kept; a save writes each file that may be written over.
bool EditorMaster::WriteBoth(const std::string& text, Kept kind) {
    const std::filesystem::path* const order[] = {&UsePath(), &UsePathBackup()};
    std::optional<std::string> held[] = {HeldBy(*order[0]), HeldBy(*order[1])};
    const std::vector<bool> allowed = MayWriteOver({held[0], held[1]}, text, kind);
    if (kind == Kept::Replaced && !(allowed[0] && allowed[1])) return false;
    bool isComplete = true;
    for (std::size_t copy = 0; copy < 2; ++copy) {
        const bool isWritten = allowed[copy] && WriteFileAtomically(*order[copy], text);
        if (allowed[copy] && !isWritten) Log::Error("The save could not be written to {0}", order[copy]->string());
        // Tracks what the file holds after this step: with A and B held and only the first write
        // of C succeeding, `Wrote` gets C and B, so B stays admitted.
        if (isWritten) held[copy] = text;
        isComplete = isComplete && isWritten;
    }
    Wrote(text, {held[0].value_or(""), held[1].value_or("")});
    return isComplete;
}

}  // namespace game
