#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace engine {

using Action = std::function<void()>;

/// A list of listeners, called in the order in which they were added. A listener may add and remove listeners, itself
/// included; such changes count from the next call on.
template <class... Args>
class Signal {
public:
    using Id = int;

    /// The returned id is never 0, so 0 can stand for "no listener".
    Id Add(std::function<void(Args...)> listener) {
        entries_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void Remove(Id id) {
        std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
    }
    void Clear() { entries_.clear(); }

    void operator()(Args... args) const {
        for (const Entry& entry : std::vector<Entry>(entries_)) entry.listener(args...);
    }

private:
    struct Entry {
        Id id;
        std::function<void(Args...)> listener;
    };
    std::vector<Entry> entries_;
    Id lastId_ = 0;
};

}  // namespace engine
