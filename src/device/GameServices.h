#pragma once

#include <functional>
#include <string>

#include "engine/core/TimeSpan.h"

namespace device {

enum class SavedGameStatus {
    Success = 1,
    TimeoutError = -1,
    InternalError = -2,
    AuthenticationError = -3,
    BadInputError = -4
};

/// The enumerator's name.
std::string ToText(SavedGameStatus status);

/// The handle of a cloud saved game. A failed request answers with one that is not open.
struct SavedGame {
    std::string name;
    bool isOpen = false;
    engine::TimeSpan playedTime;
    std::string description;
};

/// The player's account: sign-in, cloud saved games and achievements. Any callback may be left empty.
class GameServices {
public:
    using ResultCallback = std::function<void(bool success)>;
    using SavedGameCallback = std::function<void(SavedGameStatus, const SavedGame&)>;
    using DataCallback = std::function<void(SavedGameStatus, const std::string& data)>;

    virtual ~GameServices() = default;

    virtual void SignIn(ResultCallback done) = 0;
    virtual void SignOut() = 0;
    /// Empty while signed out.
    virtual std::string UserName() const = 0;

    /// A saved game that does not exist yet opens empty, with no played time.
    virtual void Open(const std::string& name, SavedGameCallback done) = 0;
    virtual void Read(const SavedGame& game, DataCallback done) = 0;
    /// The longest played time wins: a shorter game leaves the cloud alone, and the answer describes the copy kept.
    virtual void Commit(const SavedGame& game, std::string data, engine::TimeSpan playedTime, std::string description,
                        SavedGameCallback done) = 0;

    virtual void UnlockAchievement(const std::string& id, ResultCallback done) = 0;
    virtual void IncrementAchievement(const std::string& id, ResultCallback done) = 0;
    virtual void ShowAchievements() = 0;
};

}  // namespace device
