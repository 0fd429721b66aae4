#include "device/SystemClock.h"

#include <algorithm>
#include <ctime>

#include "engine/core/Files.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace device {

using engine::DateTime;
using engine::TimeSpan;

namespace {

/// Two clocks are never read at quite the same moment; a smaller gap between them is not a sleep.
constexpr TimeSpan ShortestSleep = TimeSpan::FromTicks(TimeSpan::TicksPerSecond);
constexpr TimeSpan RecordInterval = TimeSpan::FromTicks(TimeSpan::TicksPerMinute);

TimeSpan ReadClock(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return TimeSpan::FromTicks(time.tv_sec * TimeSpan::TicksPerSecond + time.tv_nsec / 100);
}

}  // namespace

MachineTime MachineTime::Read() {
    return {DateTime::FromUnixTime(ReadClock(CLOCK_REALTIME)), ReadClock(CLOCK_MONOTONIC), ReadClock(CLOCK_BOOTTIME)};
}

std::string MachineTime::BootId() {
    return std::string(engine::Trim(engine::ReadFile("/proc/sys/kernel/random/boot_id").value_or("")));
}

SystemClock::SystemClock(const std::filesystem::path& dataDir, std::string bootId, std::function<MachineTime()> read)
    : file_(dataDir.empty() ? dataDir : dataDir / "clock.json"), bootId_(std::move(bootId)), read_(std::move(read)) {
    const MachineTime time = read_();
    asleep_ = time.sinceBoot - time.awake;
    boot_ = time.wall.ToLocal() - time.sinceBoot;
    if (const auto text = engine::ReadFile(file_)) {
        try {
            const engine::Json record = engine::Json::Parse(*text);
            if (!bootId_.empty() && record["bootId"].AsString() == bootId_)
                boot_ = DateTime::FromTicks(record["boot"].AsInt64());
            boot_ = std::max(boot_, DateTime::FromTicks(record["latest"].AsInt64()) - time.sinceBoot);
        } catch (const engine::JsonError& error) {
            engine::Log::Warning("Ignoring {0}: {1}", file_.string(), error.what());
        }
    }
}

SystemClock::~SystemClock() {
    // A game that never ran a frame, such as a second one turned away, leaves the folder alone.
    if (recorded_ != DateTime()) Record();
}

DateTime SystemClock::Now() const {
    return boot_ + read_().awake + asleep_;
}

DateTime SystemClock::DeviceNow() const {
    return read_().wall.ToLocal();
}

bool SystemClock::HasSlept() const {
    return TimeAsleep() - asleep_ >= ShortestSleep;
}

void SystemClock::Update() {
    // The C library keeps the time zone that it first read until it is asked to look again.
    tzset();
    if (HasSlept()) asleep_ = TimeAsleep();
    if (Now() - recorded_ >= RecordInterval) Record();
}

TimeSpan SystemClock::TimeAsleep() const {
    const MachineTime time = read_();
    return time.sinceBoot - time.awake;
}

void SystemClock::Record() {
    recorded_ = Now();
    const auto record =
        engine::Json::Object({{"bootId", bootId_}, {"boot", boot_.Ticks()}, {"latest", recorded_.Ticks()}});
    if (!file_.empty() && !engine::WriteFileAtomically(file_, record.Dump())) {
        engine::Log::Warning("Cannot write {0}", file_.string());
    }
}

}  // namespace device
