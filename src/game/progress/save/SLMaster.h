#pragma once

#include <concepts>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>

#include "game/progress/save/PlayerData.h"

namespace game {

/// A place that keeps the save text, always in two copies. Loading never fails, and never destroys evidence: a text
/// that is unreadable or needed repair is first set aside as a file in the data folder, and so is the local save
/// before a text from elsewhere replaces it.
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
    /// Writes the local copies and nothing else.
    virtual void Save(const PlayerData& playerData) = 0;
    /// An upload reads the record when the cloud is ready for it, so the record must live as long as the store.
    virtual void SaveData(const PlayerData& playerData, bool SkipCloudSave) = 0;
    /// Makes the text the local save, as it stands, after keeping aside the copies that it replaces. False, with the
    /// local save as it was, when a copy cannot be kept aside or the text cannot be written.
    virtual bool SaveDataString(const std::string& dataString) = 0;
    virtual void DeleteSave() = 0;

    PlayerData NewData() const { return {}; }

    /// Whether the text reads as a save with progress in the battle scene, as every save of the game has. One without,
    /// such as "{}", would start the game anew. Says why not in the log.
    static bool HoldsProgress(std::string_view text);

protected:
    enum class Kept { Damaged, Replaced };

    /// What a copy of the save is worth, from least to best. The better of two copies is loaded, and of two alike the
    /// one read first.
    enum class Rank { NoGame, Repaired, Clean };

    struct Copy {
        Rank Worth = Rank::NoGame;
        /// A new record, for no game.
        PlayerData Record;
    };

    /// Reads a copy for the battle scene. One that is unreadable, holds no progress or needed repair is logged and kept
    /// aside.
    static Copy ReadCopy(std::string_view text);
    /// Reads the first copy and, unless it is clean, the second, and gives the one to load.
    template <std::invocable ReadFirst, std::invocable ReadSecond>
    static Copy ChooseCopy(ReadFirst readFirst, ReadSecond readSecond) {
        Copy first = readFirst();
        if (first.Worth == Rank::Clean) return first;
        Copy second = readSecond();
        return second.Worth > first.Worth ? std::move(second) : std::move(first);
    }
    /// Keeps the text as a file of the data folder, named after its kind and the text itself. Whether it is kept, as
    /// the empty text always is.
    static bool KeepAside(Kept kind, std::string_view text);
    /// Keeps aside each local copy that the new text would replace by another. Whether all of them are kept: a
    /// replacement must not go ahead otherwise.
    static bool KeepReplaced(std::initializer_list<std::string_view> copies, std::string_view replacement);
};

}  // namespace game
