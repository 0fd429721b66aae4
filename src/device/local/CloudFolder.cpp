/*
 * Imitates a game service's cloud saves and achievements with one folder per user. Requests are
 * posted as answers, and the work, including the check of the sign-in, happens on delivery, so the
 * object must outlive the answers that hold its pointer. Opening and reading load the copy from
 * disk; committing loads it again under a lock and replaces it unless it has more played time.
 * Achievements share that lock but live in one JSON file.
 */
#include "device/local/CloudFolder.h"

#include "device/FileLock.h"
#include "device/SetAside.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace device {
namespace {

constexpr const char* AchievementsFileName = "achievements.json";
constexpr const char* AccountLockName = "lock";

/// Every byte but a letter, a digit, '-' and '_' becomes %XX, so different names stay different.
std::string EscapeFileName(std::string_view name) {
    constexpr std::string_view Hex = "0123456789ABCDEF";
    std::string escaped;
    for (const unsigned char c : name) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_') {
            escaped += static_cast<char>(c);
        } else {
            // A space, 32, gives 2 and 0, hence "%20". The percent sign is itself escaped, to
            // "%25", so no two names meet. The loop's unsigned char keeps bytes above 127 from
            // becoming negative indexes.
            escaped += {'%', Hex[c / 16], Hex[c % 16]};
        }
    }
    return escaped;
}

}  // namespace

bool CloudFolder::CanHoldAccount(std::string_view userName) {
    // The limit counts the escaped name: a letter of two bytes takes six characters.
    return EscapeFileName(userName).size() <= LongestUserName;
}

CloudFolder::CloudFolder(Answers& answers, const Faults& faults, const std::filesystem::path& folder,
                         std::string userName)
    : answers_(answers),
      faults_(faults),
      userName_(std::move(userName)),
      account_(folder / EscapeFileName(userName_)) {}

void CloudFolder::SignIn(ResultCallback done) {
    answers_.Post(faults_.signIn, [this, done](bool fail) {
        std::error_code ignored;
        // An empty name would make the account folder the shared parent itself, so it cannot sign
        // in.
        const bool isAllowed = !fail && !userName_.empty();
        if (isAllowed) std::filesystem::create_directories(account_, ignored);
        // The folder's presence decides, whether it was just made or already there; a failed
        // sign-in also ends an earlier one.
        isSignedIn_ = isAllowed && std::filesystem::is_directory(account_, ignored);
        Tell(done, isSignedIn_);
    });
}

void CloudFolder::Open(const std::string& name, SavedGameCallback done) {
    answers_.Post(faults_.cloudOpen, [this, name, done](bool fail) {
        const Copy copy = LoadCopy({.name = name, .isOpen = true}, fail);
        Tell(done, copy.status, copy.game);
    });
}

void CloudFolder::Read(const SavedGame& game, DataCallback done) {
    answers_.Post(faults_.cloudRead, [this, game, done](bool fail) {
        const Copy copy = LoadCopy(game, fail);
        Tell(done, copy.status, copy.data);
    });
}

void CloudFolder::Commit(const SavedGame& game, std::string data, engine::TimeSpan playedTime, std::string description,
                         SavedGameCallback done) {
    Copy offered{.game = {game.name, game.isOpen, playedTime, std::move(description)}, .data = std::move(data)};
    answers_.Post(faults_.cloudCommit, [this, offered = std::move(offered), done](bool fail) {
        const Copy kept = StoreCopy(offered, fail);
        Tell(done, kept.status, kept.game);
    });
}

SavedGameStatus CloudFolder::Admit(const SavedGame& game, bool fail) const {
    if (fail) return SavedGameStatus::InternalError;
    if (!isSignedIn_) return SavedGameStatus::AuthenticationError;
    return game.isOpen && !game.name.empty() ? SavedGameStatus::Success : SavedGameStatus::BadInputError;
}

std::filesystem::path CloudFolder::FileOf(const std::string& name) const {
    // Escaped names hold no dot, so a save called "achievements" becomes "achievements.save" and
    // cannot clash with the achievements file or the lock.
    return account_ / (EscapeFileName(name) + ".save");
}

CloudFolder::Copy CloudFolder::LoadCopy(const SavedGame& game, bool fail) const {
    if (const SavedGameStatus status = Admit(game, fail); status != SavedGameStatus::Success) return {.status = status};

    Copy copy{.game = {.name = game.name, .isOpen = true}};
    const std::filesystem::path file = FileOf(game.name);
    const std::optional<std::string> content = engine::ReadFile(file);
    if (!content) {
        // A copy that is there but unreadable must not pass for none, or a shorter game would replace it.
        std::error_code error;
        return std::filesystem::exists(file, error) || error ? Copy{.status = SavedGameStatus::InternalError} : copy;
    }
    try {
        // The header is the first line and the rest is the data, newlines included. With no
        // newline the whole file is the header and the data stays empty.
        const std::size_t lineEnd = content->find('\n');
        const engine::Json header = engine::Json::Parse(content->substr(0, lineEnd));
        copy.game.description = header["description"].AsString();
        copy.game.playedTime = engine::TimeSpan::FromTicks(header["playedTicks"].AsInt64());
        if (lineEnd != std::string::npos) copy.data = content->substr(lineEnd + 1);
    } catch (const engine::JsonError&) {
        // The status stays Success and the played time stays at its default, so a commit can still
        // replace the damaged file once a copy is kept.
        copy.isDamaged = true;
    }
    return copy;
}

CloudFolder::Copy CloudFolder::StoreCopy(Copy offered, bool fail) {
    if (const SavedGameStatus status = Admit(offered.game, fail); status != SavedGameStatus::Success)
        return {.status = status};

    // Another game may be committing too: comparing and replacing must be one step.
    const FileLock lock(account_ / AccountLockName, FileLock::Mode::Wait);
    Copy existing = LoadCopy(offered.game, lock.GetResult() != FileLock::Result::Held);
    // The longer game wins. Against a stored 120 minutes, an offer of 90 is dropped and the caller
    // gets the stored details with Success; an equal 120 is written.
    if (existing.status != SavedGameStatus::Success || existing.game.playedTime > offered.game.playedTime)
        return existing;

    const std::filesystem::path file = FileOf(offered.game.name);
    const auto header = engine::Json::Object(
        {{"playedTicks", offered.game.playedTime.Ticks()}, {"description", offered.game.description}});
    // The damaged file is copied aside first; if that fails, the write is skipped and the file
    // stays.
    if ((existing.isDamaged && !SetAside(file)) ||
        !engine::WriteFileAtomically(file, header.Dump() + '\n' + offered.data)) {
        return {.status = SavedGameStatus::InternalError};
    }
    return offered;
}

void CloudFolder::UnlockAchievement(const std::string& id, ResultCallback done) {
    ReportAchievement(id, /*unlock=*/true, std::move(done));
}

void CloudFolder::IncrementAchievement(const std::string& id, ResultCallback done) {
    ReportAchievement(id, /*unlock=*/false, std::move(done));
}

void CloudFolder::ReportAchievement(const std::string& id, bool unlock, ResultCallback done) {
    answers_.Post(faults_.achievement, [this, id, unlock, done = std::move(done)](bool fail) {
        Tell(done, !fail && isSignedIn_ && !id.empty() && StoreAchievement(id, unlock));
    });
}

bool CloudFolder::StoreAchievement(const std::string& id, bool unlock) {
    const FileLock lock(account_ / AccountLockName, FileLock::Mode::Wait);
    if (lock.GetResult() != FileLock::Result::Held) return false;

    const std::filesystem::path file = account_ / AchievementsFileName;
    const auto storeInto = [&](engine::Json all) {
        const engine::Json* known = all.Find(id);
        const bool wasUnlocked = known != nullptr && (*known)["unlocked"].AsBool();
        const std::int64_t steps = known != nullptr ? (*known)["steps"].AsInt() : 0;
        if (unlock && wasUnlocked) return true;
        // Steps count increments alone. From 3 steps and locked, an increment gives 4 and still
        // locked, while an unlock keeps 3; later increments leave it unlocked.
        all.Set(id, engine::Json::Object({{"unlocked", unlock || wasUnlocked}, {"steps", unlock ? steps : steps + 1}}));
        return engine::WriteFileAtomically(file, all.Dump(2));
    };
    try {
        return storeInto(engine::Json::Parse(engine::ReadFile(file).value_or("{}")));
    } catch (const engine::JsonError&) {
        // Achievements start over from empty, but only after the damaged file has been kept.
        return SetAside(file) && storeInto(engine::Json::Object());
    }
}

void CloudFolder::ShowAchievements() {
    // There is no screen to show: the stored JSON goes to the log as it is.
    if (!isSignedIn_) return;
    engine::Log::Info("Achievements of {0}: {1}", userName_,
                      engine::ReadFile(account_ / AchievementsFileName).value_or("none"));
}

}  // namespace device
