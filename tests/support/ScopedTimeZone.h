#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

/// Puts the process into a time zone for as long as it lives.
class ScopedTimeZone {
public:
    /// One hour ahead of universal time. In 2030 its summer time lasts from 31 March to 27 October, 01:00Z each.
    static constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

    explicit ScopedTimeZone(const std::string& zone) {
        if (const char* former = std::getenv("TZ")) former_ = former;
        Set(zone);
    }
    ~ScopedTimeZone() { Set(former_); }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    static void Set(const std::optional<std::string>& zone) {
        zone ? setenv("TZ", zone->c_str(), 1) : unsetenv("TZ");
        tzset();
    }

    std::optional<std::string> former_;
};
