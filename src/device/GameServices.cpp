/*
 * Names a saved game status for people to read.
 */
#include "device/GameServices.h"

namespace device {

std::string ToText(SavedGameStatus status) {
    switch (status) {
        case SavedGameStatus::Success: return "Success";
        case SavedGameStatus::TimeoutError: return "TimeoutError";
        case SavedGameStatus::InternalError: return "InternalError";
        case SavedGameStatus::AuthenticationError: return "AuthenticationError";
        case SavedGameStatus::BadInputError: return "BadInputError";
    }
    // A number outside the enumeration, such as -9, passes the switch and comes out as "-9".
    return std::to_string(static_cast<int>(status));
}

}  // namespace device
