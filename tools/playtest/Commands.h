#pragma once

#include <string_view>

#include "engine/core/Json.h"
#include "playtest/Driver.h"

namespace playtest {

/// Carries out one line of the command language (see docs/playtest.md). The answer is {"ok":true,…}, or
/// {"ok":false,"error":"…"} for a command that is malformed or cannot be done. What the game itself throws passes
/// through.
engine::Json Execute(Driver& driver, std::string_view line);

}  // namespace playtest
