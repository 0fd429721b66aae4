#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/EnumNames.h"
#include "engine/core/Json.h"
#include "engine/tween/Ease.h"

/// Reading and sampling the keys that curves and animation tracks share. A key has `time`, `value` and `ease`.
namespace engine {

/// Reads a list of `[time, value]` or `[time, value, "Ease"]`; anything that is not a list of lists is one constant
/// value. Throws `JsonError`.
template <class Key, class ReadValue>
std::vector<Key> ReadKeys(const Json& json, Ease defaultEase, ReadValue readValue) {
    if (!json.IsArray() || json.Items().empty() || !json.Items().front().IsArray()) {
        return {{0, readValue(json), defaultEase}};
    }
    std::vector<Key> keys;
    for (const Json& key : json.Items()) {
        const auto& items = key.Items();
        if (items.size() < 2 || items.size() > 3) throw JsonError("a key is [time, value] or [time, value, ease]");
        const auto ease = items.size() == 3 ? ParseEnum<Ease>(items[2].AsString()) : defaultEase;
        if (!ease) throw JsonError("there is no ease " + items[2].Dump());
        if (!keys.empty() && items[0].AsFloat() < keys.back().time) throw JsonError("the keys are out of order");
        keys.push_back({items[0].AsFloat(), readValue(items[1]), *ease});
    }
    return keys;
}

/// The value at `time`; `blend(from, to, share)` mixes two neighbouring values.
template <class Key, class Blend>
auto SampleKeys(const std::vector<Key>& keys, float time, Blend blend) {
    const auto to = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
    if (to == keys.begin()) return keys.front().value;
    if (to == keys.end()) return keys.back().value;
    const Key& from = *(to - 1);
    return blend(from.value, to->value, Evaluate(to->ease, (time - from.time) / (to->time - from.time)));
}

}  // namespace engine
