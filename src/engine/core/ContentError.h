#pragma once

#include <stdexcept>

namespace engine {

/// A fault in the game's content: a missing or damaged package, or a template that asks for something that is not
/// there. The message names the place and the value.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
