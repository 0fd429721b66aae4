#pragma once

#include <algorithm>
#include <functional>
#include <vector>

namespace game {

/// The observers of one subject: each at most once, in the order of registration. The list is walked by index, so an
/// observer may add and remove observers while it is being told.
template <class Observer>
class ObserverList {
public:
    /// False when it was there already.
    bool Add(Observer& observer) {
        if (Contains(observer)) return false;
        observers_.push_back(&observer);
        return true;
    }
    /// False when it was not there.
    bool Remove(const Observer& observer) { return std::erase(observers_, &observer) > 0; }
    bool Contains(const Observer& observer) const {
        return std::find(observers_.begin(), observers_.end(), &observer) != observers_.end();
    }
    void Clear() { observers_.clear(); }
    int Count() const { return static_cast<int>(observers_.size()); }

    /// Calls a member function of each observer, `Notify(&IDpiObserver::UpdateDPI, value)`, or a function that takes
    /// the observer.
    template <class Call, class... Args>
    void Notify(Call call, const Args&... args) const {
        for (std::size_t index = 0; index < observers_.size(); ++index) std::invoke(call, *observers_[index], args...);
    }

private:
    std::vector<Observer*> observers_;
};

}  // namespace game
