#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "game/foundation/SingletonMono.h"
#include "game/foundation/eBundle.h"

namespace game {

/// Keeps the objects that come and go all the time for reuse, first in, first out, by the name of their template.
/// Nothing of an object's last use is reset: whoever takes one places it and sets it up.
class PoolSystem final : public SingletonMono<PoolSystem> {
public:
    /// An idle object, activated and moved under `parent` with its place in the world kept, or else a new one.
    Node& GetSceneObject(eBundle bundle, std::string_view objName, Node* parent);
    /// The same object's component.
    template <class T>
    T* Get(eBundle bundle, std::string_view objName, Node* parent) {
        return GetSceneObject(bundle, objName, parent).Get<T>();
    }

    /// Always a new one.
    Node& NewLoad(eBundle bundle, std::string_view objName, Node* parent);
    template <class T>
    T* NewLoad(eBundle bundle, std::string_view objName, Node* parent) {
        return NewLoad(bundle, objName, parent).Get<T>();
    }

    /// Always an idle one; null when there is none.
    template <class T>
    T* TakeOut(std::string_view filename, Node* parent) {
        const Node* node = TakeIdle(filename, parent);
        return node ? node->Get<T>() : nullptr;
    }

    /// Takes an object back and deactivates it. One that is not handed out just now is logged and only deactivated.
    void Recover(Node* revover);
    void Recover(Node& revover) { Recover(&revover); }

private:
    using Pool = std::deque<Ref<Node>>;

    Pool& PoolOf(std::string_view objName);
    Node* TakeIdle(std::string_view objName, Node* parent);

    std::map<std::string, Pool, std::less<>> pools;
    /// The pool that each object that is handed out came from.
    std::unordered_map<const Node*, Pool*> outer;
};

}  // namespace game
