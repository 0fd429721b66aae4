/*
 * Lowers the process's file size limit to zero for the object's lifetime, then restores the limit
 * and the signal handler.
 */
#pragma once

#include <sys/resource.h>

#include <csignal>

/// While it lives, no file of this process takes another byte.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &former_);
        // Only the soft limit drops; with the hard one kept, the destructor may raise it again.
        const rlimit none{.rlim_cur = 0, .rlim_max = former_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &former_);
        std::signal(SIGXFSZ, formerHandler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    // Ignored before the limit falls, so a write fails with an error instead of the signal ending
    // the process.
    void (*formerHandler_)(int) = std::signal(SIGXFSZ, SIG_IGN);
    rlimit former_{};
};
