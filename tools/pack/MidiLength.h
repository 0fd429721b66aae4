#pragma once

#include <string_view>

namespace pack {

/// How long a score lasts as written: closing rests count, the ringing of the last notes does not.
struct MidiLength {
    double seconds = 0;
    double secondsPerBar = 0;
};

/// Measures the bytes of a standard MIDI file. Throws std::runtime_error if they are malformed, or if the tempo
/// changes.
MidiLength MeasureMidi(std::string_view bytes);

}  // namespace pack
