// Graphics drivers keep tables until the process ends, and are unloaded with the last window. The leak checker would
// take the tables for leaks of ours once their owner is gone, so while it watches, libraries stay loaded.
//
// It also follows the thread-local blocks of libraries loaded later, such as the driver's shader compiler. It takes
// the sixteen bytes before such a block for a header of the C library's, so a block that happens to start sixteen
// bytes into a page gives it a range of nonsense, and the scan at exit crashes on it. Those blocks belong to the
// drivers and hold nothing of ours, so it leaves them alone.

#ifdef __SANITIZE_ADDRESS__
#include <dlfcn.h>

extern "C" int dlclose(void*) noexcept {
    return 0;
}

extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
#endif
