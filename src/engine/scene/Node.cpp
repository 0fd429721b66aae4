/*
 * Implements the scene tree, in which each parent owns its children and each node its components.
 * Activity spreads downwards: the flags of a subtree are set first, then the components are
 * refreshed. Transforms and sizes are not cached for the world but worked out through the parents
 * on each call. Moving or destroying a node detaches it from its parent's list and hands its
 * ownership on.
 */
#include "engine/scene/Node.h"

#include <stdexcept>

#include "engine/scene/World.h"

namespace engine {

Node& Node::Create(std::string name, Node* parent) {
    Node& node = (parent ? *parent : World::Current().Root()).AddSleepingChild(std::move(name));
    // The child starts asleep; this compares it with its parent and wakes it if the parent is
    // active.
    node.RefreshActive();
    return node;
}

Node::~Node() = default;

void Node::Destroy() {
    if (IsDestroyed()) return;
    // Deactivating first lets OnDisable and OnDeactivated run before any OnDestroy.
    SetActive(false);
    for (Component* component : GetAllBelow<Component>()) {
        // Clearing the flag gives OnDestroy only to components that had OnCreated, and only once.
        if (std::exchange(component->isCreated_, false)) component->OnDestroy();
    }
    // A callback above may have destroyed this node already, and detaching it twice would fail.
    if (IsDestroyed()) return;
    MarkTreeDestroyed();
    World::Current().FreeAtEndOfFrame(Detach());
}

void Node::MarkTreeDestroyed() {
    MarkDestroyed();
    for (const auto& component : components_) component->MarkDestroyed();
    for (const auto& child : children_) child->MarkTreeDestroyed();
}

std::string Node::Path() const {
    return Parent() ? parent_->Path() + "/" + name_ : name_;
}

void Node::SetActive(bool active) {
    if (active == isActiveSelf_) return;
    isActiveSelf_ = active;
    RefreshActive();
}

// The flags of the whole subtree change before any callback runs, so that each callback sees a consistent scene.
void Node::RefreshActive() {
    std::vector<Component*> changed;
    SpreadActive(changed);
    for (Component* component : changed) component->Refresh();
}

// Leaves this node's own flag and components alone.
void Node::WakeChildren() {
    std::vector<Component*> changed;
    for (const auto& child : children_) child->SpreadActive(changed);
    for (Component* component : changed) component->Refresh();
}

void Node::SpreadActive(std::vector<Component*>& changed) {
    const bool isActive = isActiveSelf_ && parent_ && parent_->isActive_;
    // An unchanged node ends the walk: a child switched off by itself stays off, with all below
    // it, when its parent wakes.
    if (isActive == isActive_) return;
    isActive_ = isActive;
    for (const auto& component : components_) changed.push_back(component.get());
    for (const auto& child : children_) child->SpreadActive(changed);
}

void Node::RefreshComponents() {
    // By index, since a callback may add another component.
    for (std::size_t index = 0; index < components_.size(); ++index) components_[index]->Refresh();
}

Node& Node::AddSleepingChild(std::string name) {
    Adopt(std::unique_ptr<Node>(new Node(std::move(name))));
    return *children_.back();
}

// Runs no callback; a later Refresh does that.
Component& Node::Attach(std::unique_ptr<Component> component) {
    component->node_ = this;
    return *components_.emplace_back(std::move(component));
}

void Node::Adopt(std::unique_ptr<Node> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
}

std::unique_ptr<Node> Node::Detach() {
    const auto place = parent_->children_.begin() + SiblingIndex();
    // Taken out before the erasure, which would otherwise destroy the node. The node must have a
    // parent.
    std::unique_ptr<Node> self = std::move(*place);
    parent_->children_.erase(place);
    parent_ = nullptr;
    return self;
}

void Node::SetParent(Node* parent, Keep keep) {
    Node& target = parent ? *parent : World::Current().Root();
    if (&target == parent_ || IsDestroyed()) return;
    if (target.IsWithin(*this)) throw std::logic_error(Path() + " cannot become its own descendant");

    // Measured before the move, since these values depend on the parent.
    const Vec2 position = Position();
    const Vec2 scale = WorldScale();
    const Vec2 size = Size();
    const float rotation = Rotation();
    target.Adopt(Detach());
    if (keep == Keep::World) {
        // Below a collapsed parent no scale can keep the size, so the old one stays.
        const Vec2 outer = target.WorldScale();
        // Divides out the new parent: a world scale of 2 below a parent of scale 4 becomes 0.5.
        if (outer.x != 0 && outer.y != 0) scale_ = {scale.x / outer.x, scale.y / outer.y};
        // Size() already counts the new parent here, so a stretched node that went from 100 to 80
        // gets 20 added.
        sizeDelta_ += size - Size();
        SetRotation(rotation);
        SetPosition(position);
    }
    // The new parent may differ in activity from the old one.
    RefreshActive();
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->IsWithin(ancestor));
}

int Node::SiblingIndex() const {
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    auto& siblings = parent_->children_;
    const auto from = siblings.begin() + SiblingIndex();
    const auto to = siblings.begin() + std::clamp(index, 0, parent_->ChildCount() - 1);
    // Rotating shifts the nodes in between by one place: in A B C D, moving A to index 2 gives B C
    // A D, and moving D to index 1 gives A D B C.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

Node* Node::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (const auto& child : children_) {
        if (child->name_ != first) continue;
        if (slash == std::string_view::npos) return child.get();
        // Siblings may share a name, so a failed match goes on to the next one.
        if (Node* found = child->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Node* Node::Search(std::string_view path) const {
    // Goes breadth first, so the match with the shallowest starting point wins. The queue grows
    // during the loop, hence the index.
    std::vector<const Node*> queue{this};
    for (std::size_t index = 0; index < queue.size(); ++index) {
        const Node* node = queue[index];
        if (Node* found = node->Find(path)) return found;
        for (const auto& child : node->children_) queue.push_back(child.get());
    }
    return nullptr;
}

void Node::SetLocalRotation(float degrees) {
    rotation_ = degrees;
    // Kept so that ToParent needs no trigonometry.
    rotationAxis_ = Vec2::FromAngle(degrees);
}

void Node::SetYaw(float degrees) {
    yaw_ = degrees;
    // The turn shows as a narrower width: 60 degrees give 0.5, and 180 give -1, a mirror image.
    yawFactor_ = std::cos(degrees * kRadiansPerDegree);
}

void Node::SetPosition(Vec2 position) {
    SetLocalPosition(parent_ ? parent_->WorldToLocal(position) : position);
}

float Node::Rotation() const {
    return rotation_ + (parent_ ? parent_->Rotation() : 0);
}

void Node::SetRotation(float degrees) {
    SetLocalRotation(degrees - (parent_ ? parent_->Rotation() : 0));
}

Vec2 Node::WorldScale() const {
    // Multiplies the scales per axis and ignores rotation between the levels.
    return parent_ ? parent_->WorldScale() * scale_ : scale_;
}

Affine Node::ToParent() const {
    const Vec2 yaw{yawFactor_, 1};
    // The yaw factor applies to the x part of both axes, so it acts after the node's own rotation,
    // along the parent's x axis.
    return {rotationAxis_ * scale_.x * yaw, Vec2{-rotationAxis_.y, rotationAxis_.x} * scale_.y * yaw, LocalPosition()};
}

Affine Node::ToWorld() const {
    return parent_ ? parent_->ToWorld() * ToParent() : ToParent();
}

void Node::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
}

Vec2 Node::Size() const {
    // With equal anchors the delta is the size itself. Otherwise it is added to the anchored share
    // of the parent: anchors 0 and 1 in a width of 200 with a delta of -20 give 180.
    if (anchorMin_ == anchorMax_ || !parent_) return sizeDelta_;
    return parent_->Size() * (anchorMax_ - anchorMin_) + sizeDelta_;
}

Rect Node::LocalRect() const {
    const Vec2 size = Size();
    return {-pivot_ * size, (Vec2::All(1) - pivot_) * size};
}

Vec2 Node::AnchorPoint() const {
    if (!parent_) return {};
    // Measured from the parent's pivot, in shares of its size: an anchor at 1 with a parent pivot
    // of 0.5 gives 0.5, or 100 in a width of 200.
    const Vec2 fromParentPivot = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_ - parent_->pivot_;
    // A zero offset skips the parent's Size(), which may climb the tree.
    return fromParentPivot == Vec2{} ? Vec2{} : fromParentPivot * parent_->Size();
}

}  // namespace engine
