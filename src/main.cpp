#include <iostream>

#include "device/CommandLine.h"
#include "device/Desktop.h"
#include "device/WindowedRun.h"
#include "game/GameProject.h"

int main(int argc, char** argv) {
    const device::CommandLine commandLine =
        device::ParseCommandLine(device::Program::Game, argc, argv, std::cout, std::cerr);
    if (commandLine.exitStatus) return *commandLine.exitStatus;

    try {
        const device::ExitRequest exit = device::RunInWindow(game::MakeProject(), commandLine.settings);
        if (exit == device::ExitRequest::Restart) device::RestartProcess(argv);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "twinforge: " << error.what() << '\n';
        return 1;
    }
}
