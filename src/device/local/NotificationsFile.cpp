/*
 * Holds the schedule and the badge in memory and writes both as one JSON document. `Initialize`
 * fills the memory from the file. Afterwards `Schedule` saves on every call, the other setters
 * only when something has changed.
 */
#include "device/local/NotificationsFile.h"

#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace device {

void NotificationsFile::Initialize() {
    const std::optional<std::string> text = engine::ReadFile(file_);
    if (!text) return;
    scheduled_.clear();
    try {
        const engine::Json stored = engine::Json::Parse(*text);
        badge_ = stored["badge"].AsInt();
        for (const engine::Json& item : stored["scheduled"].Items()) {
            // A time that does not parse becomes a default `DateTime`, so the entry is kept.
            scheduled_.push_back({.id = item["id"].AsInt(),
                                  .time = engine::DateTime::Parse(item["time"].AsString()).value_or(engine::DateTime()),
                                  .title = item["title"].AsString(),
                                  .text = item["text"].AsString(),
                                  .profile = item["profile"].AsString(),
                                  .badge = item["badge"].AsInt()});
        }
    } catch (const engine::JsonError& error) {
        // What was read before the error stays: if the third of five entries throws, the badge and
        // the first two remain. Text that does not parse leaves the schedule empty.
        engine::Log::Warning("Cannot read {0}: {1}", file_.string(), error.what());
    }
}

void NotificationsFile::Schedule(Notification notification) {
    // Ids stay unique: scheduling id 7 twice keeps only the later one, at the end.
    std::erase_if(scheduled_, [&](const Notification& other) { return other.id == notification.id; });
    scheduled_.push_back(std::move(notification));
    Save();
}

void NotificationsFile::CancelAll() {
    if (!std::exchange(scheduled_, {}).empty()) Save();
}

void NotificationsFile::SetBadge(int badge) {
    if (std::exchange(badge_, badge) != badge) Save();
}

void NotificationsFile::Save() const {
    engine::Json items = engine::Json::Array();
    for (const Notification& notification : scheduled_) {
        items.Push(engine::Json::Object({{"id", notification.id},
                                         {"time", notification.time.ToString()},
                                         {"title", notification.title},
                                         {"text", notification.text},
                                         {"profile", notification.profile},
                                         {"badge", notification.badge}}));
    }
    // A failed write is only logged, and the memory keeps the change.
    if (!engine::WriteFileAtomically(file_, engine::Json::Object({{"badge", badge_}, {"scheduled", items}}).Dump(2))) {
        engine::Log::Warning("Cannot write {0}", file_.string());
    }
}

}  // namespace device
