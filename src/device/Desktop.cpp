#include "device/Desktop.h"

#include <SDL_messagebox.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <thread>

#include "device/DeviceError.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace device {

void OpenOnDesktop(const std::string& target) {
    if (target.empty() || target.starts_with('-')) {
        engine::Log::Error("Cannot open '{0}': it is neither an address nor a file", target);
        return;
    }
    std::string program = "xdg-open";
    std::string argument = target;
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
        engine::Log::Error("Cannot start {0} for {1}: {2}", program, target, std::strerror(error));
        return;
    }
    // The opener may stay for as long as the viewer it started does.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

void RestartProcess(char* const* argv) {
    std::fflush(nullptr);
    execv(engine::ExecutablePath().c_str(), argv);
    throw DeviceError(engine::Format("Cannot restart ({0}). Please start the game again.", std::strerror(errno)));
}

void ShowErrorBox(const std::string& title, const std::string& message) {
    // SDL needs no video started for it, and gives up at once where there is no display.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace device
