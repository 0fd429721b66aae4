#pragma once

#include <concepts>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <vector>

#include "device/Preferences.h"
#include "game/progress/save/PlayerData.h"

namespace game {

/// A place that keeps the save text, always in two copies. Loading never fails, and never destroys evidence: no copy
/// of the player's game is written over before it is kept. A text that is unreadable or needed repair is set aside as a
/// file in the data folder, and so is the local save before a text from elsewhere replaces it.
class SLMaster {
public:
    using Observer = std::function<void(PlayerData)>;

    virtual ~SLMaster() = default;

    /// The development store inside the editor, else the device store.
    static std::unique_ptr<SLMaster> GetSLMaster();

    /// The local record, or a new one.
    virtual PlayerData Load() = 0;
    /// Hands exactly one record to the observer unless it is cancelled: the cloud's, if that was played for longer.
    virtual Routine LoadData(Observer observer, std::stop_token cancellation) = 0;
    /// Writes the local copies and nothing else: each that may be written over, the others left for the next save.
    virtual void Save(const PlayerData& playerData) = 0;
    /// An upload reads the record when the cloud is ready for it, so the record must live as long as the store.
    virtual void SaveData(const PlayerData& playerData, bool SkipCloudSave) = 0;
    /// Makes the text the local save, as it stands, after keeping aside the copies that it replaces. False, with the
    /// local save as it was, when a copy cannot be kept aside or the text cannot be written.
    virtual bool SaveDataString(const std::string& dataString) = 0;
    virtual void DeleteSave() = 0;

    PlayerData NewData() const { return {}; }

    /// The record of a cloud copy that was played for longer than the local save, when it is to replace that: whenever
    /// it holds a game, clean or repaired. One that needed repair is kept aside. Nothing for one that holds no game,
    /// such as "{}", which would start the game anew; the log says why.
    std::optional<PlayerData> ReadLongerCloudCopy(std::string_view text);

    /// Why the last save wrote no copy at all, because none could be kept aside; nothing once a save has written one.
    std::optional<device::SaveFailure> Failure() const { return failure_; }

    /// What a text kept aside was: a copy that was unreadable, held no game or needed repair, or a local copy that a
    /// text from elsewhere replaced.
    enum class Kept { Damaged, Replaced };
    /// The file of the data folder that keeps the text, named after its kind and the text itself, so that meeting a
    /// text again makes no second file and another text replaces none.
    static std::filesystem::path KeptFile(Kept kind, std::string_view text);

protected:
    /// What a copy of the save is worth, from least to best. The better of two copies is loaded, and of two alike the
    /// one read first.
    enum class Rank { NoGame, Repaired, Clean };

    struct Copy {
        Rank Worth = Rank::NoGame;
        /// A new record, for no game.
        PlayerData Record;
    };

    /// Reads a copy for the battle scene. It is clean only when it reads back whole: every member that the game writes
    /// is there, of the type that the game writes, and in range. One that is unreadable, holds no game or needed repair
    /// is logged and kept aside.
    Copy ReadCopy(std::string_view text);
    /// Reads the first copy and, unless it is clean, the second, and gives the one to load.
    template <std::invocable ReadFirst, std::invocable ReadSecond>
    static Copy ChooseCopy(ReadFirst readFirst, ReadSecond readSecond) {
        Copy first = readFirst();
        if (first.Worth == Rank::Clean) return first;
        Copy second = readSecond();
        return second.Worth > first.Worth ? std::move(second) : std::move(first);
    }

    /// The one rule for writing over a copy of the save. The text that a place holds may be written over only when it
    /// is a text that this run loaded clean, a text that this run wrote, or one kept aside; else it is kept aside
    /// first, or the place is left as it is, to be tried again with the next write. A restore keeps every text it
    /// replaces by another, whatever it is, so that the player can go back to it. Each place in the list is decided
    /// before any is written. A place whose text is there but cannot be read, given as nothing, is never written over.
    std::vector<bool> MayWriteOver(std::initializer_list<std::optional<std::string_view>> held,
                                   std::string_view replacement, Kept kind);
    /// Notes the text that this run wrote, and what each place holds afterwards. A save that wrote no place at all,
    /// since none could be kept, is the failure that the save notice tells.
    void Wrote(std::string_view text, std::initializer_list<std::string_view> nowHeld);
    /// Keeps the text as a file of the data folder, named after its kind and the text itself. Whether it is kept, as
    /// the empty text always is.
    bool KeepAside(Kept kind, std::string_view text);

private:
    /// Whether the text may be written over as it stands, being known to this run.
    bool IsAdmitted(std::string_view text) const;
    void Admit(std::string_view text);

    /// The texts that may be written over: those loaded clean or kept aside, and the newest that this run wrote. A
    /// text leaves once no place holds it.
    std::vector<std::string> admitted_;
    /// Why the last text that could not be kept was not, and where it would have gone, while keeping fails.
    std::optional<device::SaveFailure> keepFailure_;
    std::filesystem::path lastUnkept_;
    std::optional<device::SaveFailure> failure_;
};

}  // namespace game
