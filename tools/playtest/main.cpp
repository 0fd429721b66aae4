// Plays the game without a window: one command a line from standard input, one line of JSON in answer to each.

#include <iostream>

#include "device/CommandLine.h"
#include "engine/core/Format.h"
#include "playtest/Commands.h"

int main(int argc, char** argv) {
    const device::CommandLine commandLine =
        device::ParseCommandLine(device::Program::Playtest, argc, argv, std::cout, std::cerr);
    if (commandLine.exitStatus) return *commandLine.exitStatus;

    try {
        playtest::Driver driver(commandLine.settings);
        driver.App().GetAssets().Verify();
        for (std::string line; driver.IsRunning() && std::getline(std::cin, line);) {
            if (engine::Trim(line).empty()) continue;
            std::cout << playtest::Execute(driver, line).Dump() << std::endl;
        }
        return 0;
    } catch (const std::exception& error) {
        std::cout << engine::Json::Object({{"ok", false}, {"error", error.what()}}).Dump() << std::endl;
        std::cerr << "playtest: " << error.what() << '\n';
        return 1;
    }
}
