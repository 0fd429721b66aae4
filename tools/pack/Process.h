#pragma once

#include <string>
#include <vector>

namespace pack {

/// Runs a program to its end and returns what it wrote to standard output. The first argument names the program, which
/// is looked up on the PATH; no shell sees the arguments. Safe to call from several threads at once.
///
/// Throws std::runtime_error, with the command and its standard error, if it cannot start or does not exit with 0.
std::string RunProcess(const std::vector<std::string>& arguments);

}  // namespace pack
