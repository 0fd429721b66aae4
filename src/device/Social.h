#pragma once

#include <filesystem>

namespace device {

/// The player's way to other people: the social network's kit, which the game only starts, and the share sheet.
class Social {
public:
    virtual ~Social() = default;

    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;

    /// Works whether or not the kit was initialised.
    virtual void ShareFile(const std::filesystem::path& file) = 0;
};

}  // namespace device
