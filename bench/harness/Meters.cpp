/*
 * Reads the clocks and the kernel's account of this process, and times a child program through a
 * pipe on its standard output. Clock readings mean something only as differences, so callers take
 * one before the work and one after it. The status file under /proc ties this code to Linux.
 */
#include "harness/Meters.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <ctime>
#include <stdexcept>

#include "engine/core/Files.h"

namespace bench {
namespace {

constexpr double kKilobytesPerMegabyte = 1024;

double StatusMegabytes(const std::string& field) {
    const std::string status = engine::ReadFile("/proc/self/status").value();
    // Given "VmRSS:   51200 kB" the result is 50: stod skips the blanks and stops at the unit. The
    // name must include its colon, since parsing starts right behind it.
    return std::stod(status.substr(status.find(field) + field.size())) / kKilobytesPerMegabyte;
}

}  // namespace

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double ProcessorSeconds() {
    return static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
}

double ResidentMegabytes() {
    return StatusMegabytes("VmRSS:");
}

double PeakMegabytes() {
    return StatusMegabytes("VmHWM:");
}

Startup MeasureStartup(const std::string& program, std::vector<std::string> arguments) {
    std::string path = engine::ExecutablePath().replace_filename(program);
    // The pointers lead into `path` and `arguments`, so neither may change until the child has
    // been spawned.
    std::vector<char*> argv{path.data()};
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    int ends[2] = {};
    // Close-on-exec keeps both ends out of the child, save for the duplicate that becomes its
    // standard output.
    if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("cannot make a pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);

    const double start = WallSeconds();
    pid_t child = 0;
    const bool hasStarted = posix_spawn(&child, path.c_str(), &actions, nullptr, argv.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // This process must give up its own writing end. Otherwise the read below would never see the
    // end of the file when a child exits in silence or has not started.
    close(ends[1]);
    char first = 0;
    // Blocks until the first byte arrives, which is the moment that is timed; the rest of the
    // output is not read.
    const bool hasWritten = read(ends[0], &first, 1) == 1;
    const double seconds = WallSeconds() - start;

    int status = -1;
    rusage usage{};
    // Waits for this child alone and collects its own peak. If it has not started, the status
    // stays -1 and the check below throws.
    if (hasStarted) wait4(child, &status, 0, &usage);
    // Closed only after the child has ended, so that its later writes still find a reader.
    close(ends[0]);
    if (!hasWritten || status != 0) throw std::runtime_error(path + " has failed");
    return {seconds, static_cast<double>(usage.ru_maxrss) / kKilobytesPerMegabyte};
}

}  // namespace bench
