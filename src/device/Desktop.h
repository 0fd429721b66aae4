// What the real game, and never a test, asks of the desktop it runs on.
#pragma once

#include <string>

namespace device {

/// Hands an address or an absolute path to the desktop's opener, without a shell and without waiting for it.
void OpenOnDesktop(const std::string& target);

/// Replaces this process by a fresh start of the same program with the same arguments. Call it once the `Device` is
/// gone. Throws `DeviceError` when that is not possible.
[[noreturn]] void RestartProcess(char* const* argv);

/// Shows an error in a box of the desktop's own and waits until the player closes it. Without a display it does
/// nothing.
void ShowErrorBox(const std::string& title, const std::string& message);

}  // namespace device
