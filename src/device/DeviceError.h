#pragma once

#include <stdexcept>

namespace device {

/// The game cannot start on this device as it is. The message is meant for the player.
class DeviceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace device
