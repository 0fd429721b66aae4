#pragma once

#include <string>

#include "engine/core/Json.h"

namespace device {

/// Where the game reports its events. Nothing is read back, and a report never fails the caller.
class Analytics {
public:
    virtual ~Analytics() = default;

    virtual void SetUserId(std::string id) = 0;
    /// `parameters` is an object, or null for an event without any.
    virtual void Send(const std::string& event, const engine::Json& parameters = {}) = 0;
};

}  // namespace device
