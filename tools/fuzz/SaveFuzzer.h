#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "fuzz/Mutator.h"
#include "playtest/Driver.h"

namespace fuzz {

/// Feeds damaged saves to the save reader, and breeds from those that reach new code. Every text must either be
/// refused as unreadable, or be repaired into a record that is written and read back with nothing left to repair.
/// A finding is an exception or the end of the process; either way the text is left in `evidence`.
class SaveFuzzer {
public:
    SaveFuzzer(const std::vector<std::string>& saves, std::uint64_t seed, std::filesystem::path evidence);

    void TryOne();
    /// Lets the monkey play the whole game from a readable text bred from the corpus.
    void PlayOne();
    /// The figures so far, in one line.
    std::string Summary() const;

private:
    std::string Breed();
    /// Whether it is readable.
    bool Try(const std::string& text);

    engine::Log::Capture log_;
    playtest::Driver game_;
    Mutator mutator_;
    std::filesystem::path evidence_;
    std::vector<std::string> corpus_;
    /// Kept apart and bred from less often, as their offspring are seldom readable either.
    std::vector<std::string> unreadableCorpus_{"{"};
    std::int64_t tried_ = 0;
    std::int64_t readable_ = 0;
    std::int64_t repaired_ = 0;
    std::int64_t played_ = 0;
};

}  // namespace fuzz
