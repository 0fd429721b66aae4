#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

/// What re-parenting preserves.
enum class Keep { World, Local };

/// An object of the scene: a named place in the tree with a transform, a rectangle and components. Parents own their
/// children. The rectangle matters to interface elements only and is empty for everything else.
class Node final : public Tracked {
public:
    /// A new, empty, active node; without a parent it stands at the top of the scene.
    static Node& Create(std::string name, Node* parent = nullptr);
    /// Takes it and its descendants out of the scene at once and frees them at the end of the frame.
    void Destroy();
    /// Lets a top-level node survive scene loads.
    void KeepAcrossScenes() { isKept_ = true; }
    /// It and everything below it go on in the frames that run while the game is paused (`World::PausedFrame`).
    void SetRunsWhilePaused(bool runs) { runsWhilePaused_ = runs; }

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    /// The names from the top of the scene down, joined by "/".
    std::string Path() const;

    bool IsActiveSelf() const { return isActiveSelf_; }
    /// True when it and all its ancestors are active.
    bool IsActive() const { return isActive_; }
    void SetActive(bool active);

    /// The physics layer (0 to 31), which the camera's event mask filters colliders by.
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    /// Multiplies the alpha of everything drawn at and below this node.
    float Opacity() const { return opacity_; }
    void SetOpacity(float opacity) { opacity_ = opacity; }

    /// Null at the top of the scene.
    Node* Parent() const { return parent_ && parent_->parent_ ? parent_ : nullptr; }
    /// Makes it the last child of `parent`; nothing happens when that is its parent already.
    void SetParent(Node* parent, Keep keep = Keep::World);
    bool IsWithin(const Node& ancestor) const;
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Node& Child(int index) const { return *children_.at(index); }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(parent_->ChildCount() - 1); }
    /// The descendant at a path of child names such as "Panel/Title", or null.
    Node* Find(std::string_view path) const;
    /// Like `Find`, but the path may start at any depth; the shallowest match wins.
    Node* Search(std::string_view path) const;

    Vec2 LocalPosition() const { return AnchorPoint() + anchoredPosition_; }
    void SetLocalPosition(Vec2 position) { anchoredPosition_ = position - AnchorPoint(); }
    Vec2 LocalScale() const { return scale_; }
    void SetLocalScale(Vec2 scale) { scale_ = scale; }
    void SetLocalScale(float scale) { scale_ = Vec2::All(scale); }
    float LocalRotation() const { return rotation_; }
    void SetLocalRotation(float degrees);
    /// The turn about the vertical axis, seen straight on: 90 is edge-on, 180 mirrored.
    float Yaw() const { return yaw_; }
    void SetYaw(float degrees);

    Vec2 Position() const { return ToWorld().origin; }
    void SetPosition(Vec2 position);
    float Rotation() const;
    void SetRotation(float degrees);
    /// The product of the local scales from the top of the scene down.
    Vec2 WorldScale() const;
    Affine ToParent() const;
    Affine ToWorld() const;
    Vec2 LocalToWorld(Vec2 point) const { return ToWorld().Point(point); }
    Vec2 WorldToLocal(Vec2 point) const { return ToWorld().Inverse().Point(point); }

    /// Anchors are fractions of the parent's rectangle; the pivot is a fraction of its own. Setting them keeps the
    /// anchored position and the size delta, so the node may move.
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max);
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot) { pivot_ = pivot; }
    /// The pivot's offset from the anchors.
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 position) { anchoredPosition_ = position; }
    /// What the rectangle's size exceeds the span of the anchors by: simply its size when they coincide.
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 size) { sizeDelta_ = size; }
    Vec2 Size() const;
    Rect LocalRect() const;
    Rect WorldRect() const { return ToWorld().Bounds(LocalRect()); }

    /// Adds a component; on an active node its created callback runs at once.
    template <class T>
    T& Add() {
        auto& component = static_cast<T&>(Attach(std::make_unique<T>()));
        RefreshComponents();
        return component;
    }
    /// The first component that is a `T` (a base class or an interface will do), or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    /// Every `T` on this node and its descendants, active or not, parents first.
    template <class T>
    std::vector<T*> GetAllBelow() const {
        std::vector<T*> found;
        Collect(found);
        return found;
    }
    /// The first `T` on this node or its descendants, or null.
    template <class T>
    T* GetBelow() const {
        T* found = Get<T>();
        for (auto child = children_.begin(); !found && child != children_.end(); ++child) {
            found = (*child)->GetBelow<T>();
        }
        return found;
    }
    /// The first `T` on this node or its ancestors, or null.
    template <class T>
    T* GetAbove() const {
        T* found = Get<T>();
        return found || !parent_ ? found : parent_->GetAbove<T>();
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    ~Node();

private:
    friend class Component;
    friend class Template;
    friend class TemplateBuilder;
    friend class World;

    explicit Node(std::string name) : name_(std::move(name)) {}
    /// A child that stays asleep, with no callback run, until `RefreshActive` reaches it.
    Node& AddSleepingChild(std::string name);
    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> Detach();
    void Adopt(std::unique_ptr<Node> child);
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& changed);
    void RefreshComponents();
    /// Wakes the sleeping descendants of a node that is awake itself.
    void WakeChildren();
    void MarkTreeDestroyed();
    Vec2 AnchorPoint() const;

    template <class T>
    void Collect(std::vector<T*>& found) const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        for (const auto& child : children_) child->Collect(found);
    }

    std::string name_;
    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    Vec2 anchoredPosition_;
    Vec2 scale_{1, 1};
    float rotation_ = 0;
    float yaw_ = 0;
    Vec2 rotationAxis_{1, 0};
    float yawFactor_ = 1;
    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_;
    float opacity_ = 1;
    int layer_ = 0;
    bool isActiveSelf_ = true;
    bool isActive_ = false;
    bool isKept_ = false;
    bool runsWhilePaused_ = false;
};

}  // namespace engine
