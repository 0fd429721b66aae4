/*
 * Lends nodes out and takes them back, with one queue of idle nodes for each template name.
 * `TakeIdle` and `NewLoad` note in `outer` which queue a node belongs to, and `Recover` uses that
 * note to file it again.
 */
#include "game/foundation/PoolSystem.h"

#include "game/foundation/ResourceStation.h"

namespace game {

REGISTER_COMPONENT(PoolSystem);

Node& PoolSystem::GetSceneObject(eBundle bundle, std::string_view objName, Node* parent) {
    Node* idle = TakeIdle(objName, parent);
    return idle ? *idle : NewLoad(bundle, objName, parent);
}

Node& PoolSystem::NewLoad(eBundle bundle, std::string_view objName, Node* parent) {
    Node& node = ResourceStation::LoadInstance(bundle, objName, parent);
    // The pool's address stays valid, since a `std::map` does not move its entries when others are
    // added.
    outer[&node] = &PoolOf(objName);
    return node;
}

void PoolSystem::Recover(Node* revover) {
    if (!revover || revover->IsDestroyed()) return Log::Error("revover is not exist!!!");
    // Extracting removes the record, so a second `Recover` of the same node finds none and cannot
    // queue it twice.
    if (const auto record = outer.extract(revover)) {
        revover->SetParent(&GetNode());
        record.mapped()->emplace_back(revover);
    } else {
        Log::Error("{0} does not belong pool object", revover->Name());
    }
    revover->SetActive(false);
}

PoolSystem::Pool& PoolSystem::PoolOf(std::string_view objName) {
    const auto found = pools.find(objName);
    return found != pools.end() ? found->second : pools[std::string(objName)];
}

Node* PoolSystem::TakeIdle(std::string_view objName, Node* parent) {
    Pool& pool = PoolOf(objName);
    while (!pool.empty()) {
        Node* node = pool.front().Get();
        pool.pop_front();
        // The node was destroyed while idle, so the next one is tried.
        if (!node) continue;
        outer[node] = &pool;
        node->SetParent(parent);
        node->SetActive(true);
        return node;
    }
    return nullptr;
}

}  // namespace game
