/*
 * Reads the command line, then either exits with the status that it gives or runs the game with
 * its settings.
 */
#include <iostream>

#include "device/CommandLine.h"
#include "device/WindowedRun.h"
#include "game/GameProject.h"

int main(int argc, char** argv) {
    const device::CommandLine commandLine =
        device::ParseCommandLine(device::Program::Game, argc, argv, std::cout, std::cerr);
    if (commandLine.exitStatus) return *commandLine.exitStatus;
    return device::RunFromDesktop(game::MakeProject(), commandLine.settings, argv, std::cerr);
}
