// Graphics drivers keep tables until the process ends, and are unloaded with the last window. The leak checker would
// take the tables for leaks of ours once their owner is gone, so while it watches, libraries stay loaded.

#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>

extern "C" int dlclose(void*) noexcept {
    return 0;
}
#endif
