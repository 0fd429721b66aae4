#pragma once

#include <string>
#include <vector>

namespace pack {

/// Builds every template, animator and inline sprite set of the current project once. Adds a line for each that fails.
void CheckAssets(std::vector<std::string>& problems);

}  // namespace pack
