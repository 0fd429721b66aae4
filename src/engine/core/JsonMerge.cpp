/*
 * Edits `base` in place, one member of `overrides` at a time, recursing only where both sides hold
 * an object.
 */
#include "engine/core/JsonMerge.h"

namespace engine {

void MergeJson(Json& base, const Json& overrides) {
    for (const auto& [key, value] : overrides.Members()) {
        Json* existing = base.Find(key);
        if (existing && value.IsNull()) {
            base.Erase(key);
        } else if (existing && existing->IsObject() && value.IsObject()) {
            MergeJson(*existing, value);
        } else {
            // A null that finds no member to remove is stored as null.
            base.Set(key, value);
        }
    }
}

}  // namespace engine
