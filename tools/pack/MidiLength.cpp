/*
 * Works out how long a MIDI file plays and how long its bar is. `MeasureMidi` takes the file apart
 * chunk by chunk; each track adds what it knows to one shared `Timing`, and ticks become seconds
 * only at the end, when the tempo is known. Running out of bytes, a wrong tag or a change of tempo
 * throws.
 */
#include "pack/MidiLength.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <stdexcept>

namespace pack {
namespace {

constexpr std::uint32_t MetaEvent = 0xFF;
constexpr std::uint32_t SystemExclusive = 0xF0;
constexpr std::uint32_t MetaTempo = 0x51;
constexpr std::uint32_t MetaTimeSignature = 0x58;
constexpr std::uint32_t DefaultMicrosecondsPerQuarter = 500'000;

// Consumes a view from the front. It owns no bytes, so they must outlive it. All reading goes
// through `Take`, which checks the length.
class Reader {
public:
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}

    bool AtEnd() const { return bytes_.empty(); }
    bool AtStatus() const { return !AtEnd() && static_cast<unsigned char>(bytes_.front()) >= 0x80; }

    std::string_view Take(std::size_t count) {
        if (count > bytes_.size()) {
            throw std::runtime_error("the MIDI file is cut short");
        }
        const std::string_view taken = bytes_.substr(0, count);
        bytes_.remove_prefix(count);
        return taken;
    }

    // The highest byte comes first: 07 A1 20 gives 500000. More than four bytes would not fit.
    std::uint32_t Number(std::size_t size) {
        std::uint32_t value = 0;
        for (const char byte : Take(size)) {
            value = value << 8 | static_cast<unsigned char>(byte);
        }
        return value;
    }

    // Seven bits a byte, and a byte below 0x80 is the last: 81 48 gives 1 * 128 + 72 = 200.
    std::uint32_t VariableNumber() {
        std::uint32_t value = 0;
        std::uint32_t byte = 0;
        do {
            byte = Number(1);
            value = value << 7 | (byte & 0x7F);
        } while (byte >= 0x80);
        return value;
    }

    // Returns a reader for the body alone and moves this one past it, so body bytes left unread do
    // no harm.
    Reader Chunk(std::string_view tag) {
        if (Take(tag.size()) != tag) {
            throw std::runtime_error("not a MIDI file");
        }
        return Reader(Take(Number(4)));
    }

private:
    std::string_view bytes_;
};

struct Timing {
    std::optional<std::uint32_t> microsecondsPerQuarter;
    double quartersPerBar = 4;
    std::uint32_t ticks = 0;
};

void ReadMetaEvent(Reader& track, Timing& timing) {
    const std::uint32_t kind = track.Number(1);
    Reader data(track.Take(track.VariableNumber()));
    if (kind == MetaTempo) {
        const std::uint32_t tempo = data.Number(3);
        // The first tempo is compared with itself and passes; later ones must equal it, in
        // whichever track they stand.
        if (timing.microsecondsPerQuarter.value_or(tempo) != tempo) {
            throw std::runtime_error("a score must keep one tempo");
        }
        timing.microsecondsPerQuarter = tempo;
    } else if (kind == MetaTimeSignature) {
        const double beats = data.Number(1);
        // The second byte is a power of two: 6/8 is stored as 6 and 3, giving 4 * 6 / 8 = 3
        // quarters. The last signature read counts.
        timing.quartersPerBar = 4 * beats / std::exp2(data.Number(1));
    }
}

void ReadTrack(Reader track, Timing& timing) {
    std::uint32_t ticks = 0;
    std::uint32_t status = 0;
    while (!track.AtEnd()) {
        ticks += track.VariableNumber();
        // An event may leave out its status byte when it is the same as before, so the previous
        // one stays in force.
        if (track.AtStatus()) {
            status = track.Number(1);
        }
        if (status == MetaEvent) {
            ReadMetaEvent(track, timing);
        } else if (status >= SystemExclusive) {
            track.Take(track.VariableNumber());
        } else {
            // The mask matches 0xC0 to 0xDF, whose events carry one data byte; the other channel
            // events carry two.
            const bool isProgramOrPressure = (status & 0xE0) == 0xC0;
            track.Take(isProgramOrPressure ? 1 : 2);
        }
    }
    // Tracks sound together, so the longest sets the length.
    timing.ticks = std::max(timing.ticks, ticks);
}

}  // namespace

MidiLength MeasureMidi(std::string_view bytes) {
    Reader file(bytes);
    Reader header = file.Chunk("MThd");
    header.Take(4);  // The format and the number of tracks.
    const double ticksPerQuarter = header.Number(2);

    Timing timing;
    while (!file.AtEnd()) {
        ReadTrack(file.Chunk("MTrk"), timing);
    }
    const double secondsPerQuarter = timing.microsecondsPerQuarter.value_or(DefaultMicrosecondsPerQuarter) / 1e6;
    // With 480 ticks per quarter and the default tempo, 3840 ticks are 8 quarters or 4 seconds,
    // and a 4/4 bar is 2 seconds.
    return {.seconds = timing.ticks / ticksPerQuarter * secondsPerQuarter,
            .secondsPerBar = timing.quartersPerBar * secondsPerQuarter};
}

}  // namespace pack
