#pragma once

#include <functional>
#include <memory>

namespace engine {

/// The base of nodes and components: something with an identity whose destruction others can notice.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

    /// True from the call that destroys it; the memory stays valid until the end of that frame.
    bool IsDestroyed() const { return !*alive_; }

protected:
    ~Tracked() { MarkDestroyed(); }
    void MarkDestroyed() { *alive_ = false; }

private:
    template <class T>
    friend class Ref;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// Whether a node or a component, or what a routine or a tween belongs to, takes part in a frame. Empty when
/// everything does.
using TakesPart = std::function<bool(const Tracked*)>;

/// A pointer to a node or component that turns null when its target is destroyed. Plain pointers do for everything
/// that lives as long as its holder, such as the nodes of one template.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* target) : target_(target), alive_(target ? static_cast<const Tracked*>(target)->alive_ : nullptr) {}

    T* Get() const { return alive_ && *alive_ ? target_ : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace engine
