/*
 * Turns the arguments into `Settings`, or into an exit status when the program should stop.
 * `ParseCommandLine` binds options to the fields of one local `Settings`, and parsing fills them
 * in. The helpers before it read a size or a time and throw CLI11's `ValidationError`, so their
 * complaints leave through the same catch as the parser's own. The locale of the environment goes
 * in before parsing, while the player's data folder is looked up only after it.
 */
#include "device/CommandLine.h"

#include <SDL_filesystem.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "Version.h"
#include "device/local/CloudFolder.h"
#include "engine/core/Format.h"

namespace device {
namespace {

ScreenSize ParseScreenSize(const std::string& text) {
    constexpr int Smallest = 64;
    constexpr int Largest = 8192;
    // The layouts are made for portrait screens from 4:3 to 21:9; a pixel either way is only rounding.
    constexpr double Squarest = 4.0 / 3;
    constexpr double Narrowest = 21.0 / 9;
    // Text without an 'x' gives a single part that is both front and back, and 540x700x960 has
    // good ends but three parts, so the parts are counted too. A side that is no number becomes 0
    // and fails the lower limit.
    const std::vector<std::string> sides = engine::Split(text, 'x');
    const int width = engine::ParseInt(sides.front()).value_or(0);
    const int height = engine::ParseInt(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(width, height) < Smallest || std::max(width, height) > Largest) {
        throw CLI::ValidationError(
            "--size", engine::Format("expected WxH with sides from {0} to {1}, found '{2}'", Smallest, Largest, text));
    }
    // For a width of 100 the bounds are 133.3 and 233.3, so heights from 133 to 234 pass: 133 + 1
    // is not below the one, and 234 - 1 is not above the other. A landscape size such as 960x540
    // fails the first test.
    if (height + 1 < width * Squarest || height - 1 > width * Narrowest) {
        throw CLI::ValidationError(
            "--size", engine::Format("expected a portrait shape from 4:3 to 21:9, such as 540x960, found '{0}'", text));
    }
    return {width, height};
}

engine::DateTime ParseStartTime(const std::string& text) {
    if (const auto time = engine::DateTime::Parse(text)) return *time;
    throw CLI::ValidationError("--now",
                               engine::Format("expected a time such as 2030-01-01T12:00:00Z, found '{0}'", text));
}

// The first variable that is set and not empty wins. `LanguageOfLocale` turns the fallback "C"
// into `Other`.
std::string LocaleOfEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* value = std::getenv(name); value != nullptr && *value != '\0') return value;
    }
    return "C";
}

/// Empty when the system has no such folder or cannot make it.
std::filesystem::path PlayersDataFolder() {
    // SDL allocates the string, so SDL must free it; the returned path has copied the text by
    // then.
    const std::unique_ptr<char, decltype(&SDL_free)> path(SDL_GetPrefPath("", "twinforge"), SDL_free);
    return path ? path.get() : "";
}

}  // namespace

CommandLine ParseCommandLine(Program program, int argc, const char* const* argv, std::ostream& out,
                             std::ostream& errors) {
    const bool isGame = program == Program::Game;
    Settings settings;
    // Set before parsing, so that `--locale` overrides it.
    if (isGame) settings.locale = LocaleOfEnvironment();

    CLI::App app(isGame ? "Twinforge: merge weapons, beat monsters."
                        : "Plays Twinforge without a window: one command a line in, one line of JSON out.",
                 isGame ? "twinforge" : "playtest");
    app.set_version_flag("--version", "Twinforge " TWINFORGE_VERSION);
    app.add_option("--data-dir", settings.dataDir, "Folder of the save and the preferences")->type_name("DIR");
    app.add_option("--cloud-dir", settings.cloudDir, "Folder that stands for the cloud; games may share it")
        ->type_name("DIR");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { settings.size = ParseScreenSize(text); },
           "Size and shape of the screen")
        ->type_name("WxH");
    app.add_option("--locale", settings.locale, "Language, such as en_US, ja_JP, zh_TW or zh_CN");
    app.add_option("--user", settings.userName, "Account of the cloud save")->capture_default_str();
    app.add_flag("--developer", settings.developer, "Switch on the developer panel");
    app.add_flag("--editor", settings.editor, "Run as in a development editor, with the save in plain files");
    app.add_option("--advert-app-id", settings.advertAppId, "Application id for adverts")->capture_default_str();
    app.add_option("--advert-unit-id", settings.advertUnitId, "Unit id of the rewarded advert")->capture_default_str();
    app.add_option("--store-address", settings.storeAddress, "The game's page in the store")->capture_default_str();
    app.add_option("--seed", settings.seed, "Seed of the random numbers");
    if (!isGame) {
        app.add_option_function<std::string>(
               "--now", [&](const std::string& text) { settings.now = ParseStartTime(text); },
               "Where the clock starts, such as 2030-01-01T12:00:00Z")
            ->type_name("TIME");
    }

    try {
        app.parse(argc, argv);
        // Checked after parsing, so that the default name is covered too, and inside the try, so
        // that it is reported like any bad option.
        if (!CloudFolder::CanHoldAccount(settings.userName)) {
            throw CLI::ValidationError(
                "--user", engine::Format("the name is too long for the cloud folder: it may have {0} letters, digits, "
                                         "'-' and '_', and every other byte counts for three",
                                         CloudFolder::LongestUserName));
        }
        // Left empty when the system cannot make one: the start then tells the player, as it tells every other
        // reason why it cannot go on.
        if (isGame && settings.dataDir.empty()) settings.dataDir = PlayersDataFolder();
    } catch (const CLI::ParseError& error) {
        // CLI11 throws for help and version as well, with code 0; its other codes all become 2.
        // The settings returned here are fresh defaults, not what was parsed so far.
        return {.exitStatus = app.exit(error, out, errors) == 0 ? 0 : 2};
    }
    return {.settings = std::move(settings)};
}

}  // namespace device
