#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Format.h"

namespace engine {

/// The log, written to standard error from any thread. With arguments, a message is a pattern for `Format`; alone, it
/// is written as it stands.
class Log {
public:
    enum class Level { Info, Warning, Error };

    struct Entry {
        Level level = Level::Info;
        std::string message;
    };

    /// While it lives, messages are collected here instead of being written. Captures nest; each sees every message.
    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;

        const std::vector<Entry>& Entries() const { return entries_; }
        std::vector<std::string> Messages(Level level) const;
        std::vector<std::string> Errors() const { return Messages(Level::Error); }
        /// Whether a message of any level contains `text`.
        bool Contains(std::string_view text) const;
        void Clear() { entries_.clear(); }

    private:
        friend class Log;
        std::vector<Entry> entries_;
    };

    template <typename... Args>
    static void Info(std::string_view pattern, const Args&... args) {
        WriteFormatted(Level::Info, pattern, args...);
    }

    template <typename... Args>
    static void Warning(std::string_view pattern, const Args&... args) {
        WriteFormatted(Level::Warning, pattern, args...);
    }

    template <typename... Args>
    static void Error(std::string_view pattern, const Args&... args) {
        WriteFormatted(Level::Error, pattern, args...);
    }

    static void Write(Level level, std::string_view message);

private:
    template <typename... Args>
    static void WriteFormatted(Level level, std::string_view pattern, const Args&... args) {
        if constexpr (sizeof...(args) == 0) {
            Write(level, pattern);
        } else {
            Write(level, Format(pattern, args...));
        }
    }
};

}  // namespace engine
