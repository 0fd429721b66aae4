#include "device/SetAside.h"

#include "engine/core/Log.h"

namespace device {

bool SetAside(const std::filesystem::path& file, std::initializer_list<const char*> companionSuffixes) {
    std::error_code error;
    std::string aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside, error); ++number) {
        aside = engine::Format("{0}.damaged-{1}", file.string(), number);
    }
    std::filesystem::rename(file, aside, error);
    if (error) return false;
    for (const char* suffix : companionSuffixes) std::filesystem::rename(file.string() + suffix, aside + suffix, error);
    engine::Log::Error("{0} is damaged and was renamed to {1}", file.string(), aside);
    return true;
}

}  // namespace device
