// Fuzzes the save reader. The same seed and saves give the same texts.

#include <CLI/CLI.hpp>
#include <chrono>
#include <iostream>

#include "engine/core/Files.h"
#include "fuzz/SaveFuzzer.h"

// Runs until the count of texts or the time is used up, whichever comes first, and returns 0, or 1
// after an exception. An alarm or a crash ends the process without coming back here, and then the
// evidence file is what remains.
int main(int argc, char** argv) {
    std::vector<std::string> files;
    std::uint64_t seed = 1;
    std::int64_t texts = std::numeric_limits<std::int64_t>::max();
    int minutes = 30;
    int playEvery = 5000;
    std::string evidence = "fuzz-finding.txt";
    CLI::App app("Feeds damaged saves to the save reader.");
    app.add_option("saves", files, "Sound saves to begin with")->check(CLI::ExistingFile);
    app.add_option("--seed", seed);
    app.add_option("--texts", texts, "Stop after so many texts");
    app.add_option("--minutes", minutes, "Stop after so much time")->capture_default_str();
    // The loop divides by this number, so zero must be refused.
    app.add_option("--play-every", playEvery, "Start the whole game once in so many texts")
        ->check(CLI::PositiveNumber)
        ->capture_default_str();
    app.add_option("--evidence", evidence, "Where the text of a finding is left")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    try {
        std::vector<std::string> saves;
        for (const std::string& file : files) saves.push_back(engine::ReadFile(file).value());
        fuzz::SaveFuzzer fuzzer(saves, seed, evidence);
        const auto end = std::chrono::steady_clock::now() + std::chrono::minutes(minutes);
        // Time is looked at only between rounds, so a game under way is played out. Counting from
        // 1 puts the first game after text 5000 by default, not at the start.
        for (std::int64_t count = 1; count <= texts && std::chrono::steady_clock::now() < end; ++count) {
            fuzzer.TryOne();
            if (count % playEvery != 0) continue;
            fuzzer.PlayOne();
            std::cout << fuzzer.Summary() << std::endl;
        }
        // Each text tried was written to this file, so after a good run it holds only the last
        // one, which is no finding.
        std::filesystem::remove(evidence);
        std::cout << "No finding in " << fuzzer.Summary() << '\n';
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "Found, with the text in " << evidence << ": " << error.what() << '\n';
        return 1;
    }
}
