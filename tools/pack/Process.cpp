/*
 * Runs a child process and captures its standard output and standard error through two pipes.
 * RunProcess spawns the child, closes its own write ends, drains both pipes and only then waits
 * for the exit status. The order matters: a read end reports the end only when no process holds
 * the write end any more, and waiting before draining could hang on a child that is blocked on a
 * full pipe.
 */
#include "pack/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <utility>

namespace pack {
namespace {

// Owns both ends. The write end can be closed early and is then marked with -1, so that the
// destructor does not close a number the system may have given to another file since.
class Pipe {
public:
    // Close-on-exec, or a child of another thread would inherit the write end and hold the pipe open.
    Pipe() {
        // pipe2 sets the flag as it creates the pipe. Setting it afterwards would leave a moment
        // in which another thread could spawn a child.
        if (pipe2(ends_.data(), O_CLOEXEC) != 0) {
            throw std::system_error(errno, std::generic_category(), "cannot make a pipe");
        }
    }
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;
    ~Pipe() {
        close(ends_[0]);
        CloseWriteEnd();
    }

    int ReadEnd() const { return ends_[0]; }
    int WriteEnd() const { return ends_[1]; }
    void CloseWriteEnd() {
        if (ends_[1] >= 0) {
            close(std::exchange(ends_[1], -1));
        }
    }

private:
    std::array<int, 2> ends_{-1, -1};
};

// Takes the arguments by value because argv needs pointers to writable characters. The strings
// must not change or move until the spawn call returns.
pid_t Spawn(std::vector<std::string> arguments, const Pipe& output, const Pipe& errors) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child finds its input at an end at once, instead of reading from the packer's own.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    // The duplicates do not inherit close-on-exec, so they stay open in the child while the
    // original ends close.
    posix_spawn_file_actions_adddup2(&actions, output.WriteEnd(), STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errors.WriteEnd(), STDERR_FILENO);
    pid_t child = 0;
    // Returns the error number directly and does not report it through errno.
    const int error = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), "cannot run " + arguments[0]);
    }
    return child;
}

// Reads both pipes together: a child blocked on a full one would never close the other.
std::array<std::string, 2> Drain(const Pipe& output, const Pipe& errors) {
    std::array<pollfd, 2> streams{{{output.ReadEnd(), POLLIN, 0}, {errors.ReadEnd(), POLLIN, 0}}};
    std::array<std::string, 2> texts;
    std::array<char, 65536> buffer{};
    // poll skips negative descriptors, so a stream that has ended is marked with -1. The loop ends
    // when both are.
    while (streams[0].fd >= 0 || streams[1].fd >= 0) {
        if (poll(streams.data(), streams.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw std::system_error(errno, std::generic_category(), "cannot wait for a program's output");
        }
        for (std::size_t i = 0; i < streams.size(); ++i) {
            // Any event leads to a read, not just POLLIN: a pipe closed without data left may
            // report only POLLHUP, and the read then returns 0.
            if (streams[i].revents == 0) {
                continue;
            }
            const ssize_t count = read(streams[i].fd, buffer.data(), buffer.size());
            if (count > 0) {
                texts[i].append(buffer.data(), static_cast<std::size_t>(count));
            } else if (count == 0) {
                streams[i].fd = -1;
            } else if (errno != EINTR) {
                throw std::system_error(errno, std::generic_category(), "cannot read a program's output");
            }
        }
    }
    return texts;
}

int Wait(pid_t child) {
    int status = 0;
    // A signal can interrupt the wait, which is then repeated. Success also clears the ended child
    // from the process table.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            throw std::system_error(errno, std::generic_category(), "cannot wait for a program");
        }
    }
    return status;
}

}  // namespace

std::string RunProcess(const std::vector<std::string>& arguments) {
    if (arguments.empty()) {
        throw std::runtime_error("no program to run");
    }
    Pipe output;
    Pipe errors;
    const pid_t child = Spawn(arguments, output, errors);
    output.CloseWriteEnd();
    errors.CloseWriteEnd();
    auto [outputText, errorText] = Drain(output, errors);
    const int status = Wait(child);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        // A structured binding is not moved implicitly on return, so without the move the text
        // would be copied.
        return std::move(outputText);
    }

    std::string message;
    for (const std::string& argument : arguments) {
        message += argument + ' ';
    }
    message += WIFEXITED(status) ? "exited with " + std::to_string(WEXITSTATUS(status))
                                 : "was ended by signal " + std::to_string(WTERMSIG(status));
    // Falls back to standard output for programs that print their errors there.
    throw std::runtime_error(message + '\n' + (errorText.empty() ? outputText : errorText));
}

}  // namespace pack
