/*
 * Breeds a text from the corpus, reads it under a coverage trace, and keeps it as a parent if the
 * trace brought news. Readable texts must also survive repair, writing and a second reading. `Try`
 * saves each text before it reads it, so the evidence is there even if the process dies. A broken
 * rule leaves as an exception, which nothing here catches.
 */
#include "fuzz/SaveFuzzer.h"

#include <unistd.h>

#include <fstream>

#include "fuzz/Coverage.h"
#include "game/progress/save/SaveRepair.h"
#include "game/progress/save/SaveText.h"
#include "playtest/monkey/Monkey.h"

namespace fuzz {
namespace {

// The alarm ends the process, which makes a text that hangs the game a finding too.
constexpr unsigned kLongestReadSeconds = 20;
constexpr unsigned kLongestPlaySeconds = 200;
constexpr double kPlaySeconds = 20;

// Expects a record that has been repaired. The narrower checks come first, as they name the first
// dropped or repaired thing, where the last can only show the whole text.
void CheckWriteBack(const game::PlayerData& record, engine::DateTime now) {
    const std::string written = game::WriteSaveText(record);
    game::ParsedSave again = game::ReadSaveText(written, now);
    if (!again.Dropped.empty()) throw std::logic_error("reading it back " + again.Dropped.front());
    const std::vector<std::string> changes = game::RepairSave(again.Record, now);
    if (!changes.empty()) throw std::logic_error("a second repair " + changes.front());
    if (again.Record != record) throw std::logic_error("it reads back as another record: " + written);
}

}  // namespace

SaveFuzzer::SaveFuzzer(const std::vector<std::string>& saves, std::uint64_t seed, std::filesystem::path evidence)
    : game_({.seed = seed}), mutator_(seed), evidence_(std::move(evidence)), corpus_(saves) {
    // Written by the game, a save has every member.
    corpus_.emplace_back(R"({"SceneDatas":{"1":{}}})");
    // Loops over a copy, since adding to the corpus may move its elements. Each save goes in as
    // given and as the game writes it.
    for (const std::string& save : std::vector(corpus_)) {
        corpus_.push_back(game::WriteSaveText(game::ReadSaveText(save, game_.Clock().Now()).Record));
    }
}

void SaveFuzzer::TryOne() {
    std::string text = Breed();
    // Breeding parses JSON too, so the trace starts after it.
    BeginTrace();
    const bool isReadable = Try(text);
    if (TraceHasNews()) (isReadable ? corpus_ : unreadableCorpus_).push_back(std::move(text));
}

void SaveFuzzer::PlayOne() {
    std::string text = Breed();
    while (!Try(text)) text = Breed();
    // Replaces the alarm that `Try` left running, which would otherwise end the process during
    // play.
    alarm(kLongestPlaySeconds);
    game_.StartFrom(text);
    playtest::Monkey(game_).Romp(kPlaySeconds);
    ++played_;
}

std::string SaveFuzzer::Summary() const {
    return engine::Format("{0} texts, {1} readable, {2} repaired, {3} played; {4} branches, corpus of {5}", tried_,
                          readable_, repaired_, played_, BranchesSeen(), corpus_.size() + unreadableCorpus_.size());
}

std::string SaveFuzzer::Breed() {
    const std::string& donor = mutator_.Pick(corpus_);
    // The donor is always from the readable corpus; one parent in four is not.
    return mutator_.Mutate(mutator_.Pick(tried_ % 4 == 0 ? unreadableCorpus_ : corpus_), donor);
}

bool SaveFuzzer::Try(const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text has left the program
    // before the reader sees it.
    std::ofstream(evidence_, std::ios::binary) << text;
    alarm(kLongestReadSeconds);
    log_.Clear();
    ++tried_;

    const engine::DateTime now = game_.Clock().Now();
    std::optional<game::ParsedSave> save;
    try {
        save = game::ReadSaveText(text, now);
    } catch (const engine::JsonError&) {
        // Only this exception means a proper refusal; all others pass through as findings.
        return false;
    }
    ++readable_;
    if (!game::RepairSave(save->Record, now).empty()) ++repaired_;
    CheckWriteBack(save->Record, now);
    return true;
}

}  // namespace fuzz
