/*
 * Sends each message either to the live captures or to a coloured logger on standard error. One
 * mutex covers the list of captures, the entries that writers append and the logger, so threads
 * take turns. Captures register by address when constructed and leave the list when destroyed.
 */
#include "engine/core/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    LogState() { logger.set_pattern("%T.%e %^%-7l%$ %v"); }

    std::mutex mutex;
    std::vector<Log::Capture*> captures;
    // The `_st` sink does no locking of its own, so it relies on `mutex` being held.
    spdlog::logger logger{"twinforge", std::make_shared<spdlog::sinks::stderr_color_sink_st>()};
};

LogState& SharedLogState() {
    // Never destroyed, so that other static objects can still log as they go.
    static LogState& state = *new LogState;
    return state;
}

}  // namespace

Log::Capture::Capture() {
    const std::lock_guard lock(SharedLogState().mutex);
    SharedLogState().captures.push_back(this);
}

Log::Capture::~Capture() {
    const std::lock_guard lock(SharedLogState().mutex);
    std::erase(SharedLogState().captures, this);
}

std::vector<std::string> Log::Capture::Messages(Level level) const {
    std::vector<std::string> messages;
    for (const Entry& entry : entries_) {
        if (entry.level == level) messages.push_back(entry.message);
    }
    return messages;
}

bool Log::Capture::Contains(std::string_view text) const {
    return std::ranges::any_of(entries_,
                               [&](const Entry& entry) { return entry.message.find(text) != std::string::npos; });
}

void Log::Write(Level level, std::string_view message) {
    LogState& state = SharedLogState();
    const std::lock_guard lock(state.mutex);
    for (Capture* capture : state.captures) capture->entries_.push_back({level, std::string(message)});
    // A single live capture is enough to keep the message off standard error.
    if (!state.captures.empty()) return;

    // Indexed by `Level`, so the order must match that enum: Info, Warning, Error.
    constexpr spdlog::level::level_enum Levels[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    state.logger.log(Levels[static_cast<int>(level)], spdlog::string_view_t(message));
}

}  // namespace engine
