#pragma once

#include "engine/core/Math.h"
#include "engine/draw/Sorting.h"

namespace engine {

/// Gives the graphics below it their place in the drawing order and lets them take touches. A disabled canvas hides
/// everything below it from both, while those nodes stay active.
///
/// One with a reference resolution is a root canvas: it sizes and places its node to cover the camera's view, so that
/// at least that many of its units show in each direction.
class Canvas final : public Sorted {
public:
    Vec2 ReferenceResolution() const { return reference_; }
    void SetReferenceResolution(Vec2 resolution);

    /// Whether the graphics that have this as their nearest canvas take touches.
    bool IsRaycasterEnabled() const { return isRaycasterEnabled_; }
    void EnableRaycaster(bool enabled) { isRaycasterEnabled_ = enabled; }
    /// Whether a collider in front shields its graphics even when the camera's mask rules that collider out.
    bool IsBlockedByColliders() const { return isBlockedByColliders_; }
    void SetBlockedByColliders(bool blocked) { isBlockedByColliders_ = blocked; }

    DrawRole GetDrawRole() const override { return DrawRole::Canvas; }
    /// Also reads "reference".
    void Describe(Fields& fields) override;

private:
    void OnEnable() override { FitToCamera(); }
    void FitToCamera();

    Vec2 reference_;
    bool followsCamera_ = false;
    bool isRaycasterEnabled_ = true;
    bool isBlockedByColliders_ = false;
};

}  // namespace engine
