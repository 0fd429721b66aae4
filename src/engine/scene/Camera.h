#pragma once

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace engine {

/// The orthographic view on the scene, centred on its node. It also decides which colliders take pointer events.
class Camera final : public Component {
public:
    /// The camera that was enabled last, or null.
    static Camera* Main();
    /// From the world to screen pixels through the main camera; without one, through a default camera at the origin.
    static Affine MainWorldToScreen();
    /// Tells when another camera takes over or the main one changes its size.
    static Signal<>& OnMainViewChanged();

    /// Half the visible height in world units.
    float Size() const { return size_; }
    void SetSize(float size);
    Color Background() const { return background_; }

    /// One bit for each physics layer whose colliders take pointer events.
    int EventMask() const { return eventMask_; }
    void SetEventMask(int mask) { eventMask_ = mask; }
    bool IsRaycasterEnabled() const { return isRaycasterEnabled_; }
    void EnableRaycaster(bool enabled) { isRaycasterEnabled_ = enabled; }

    void Describe(Fields& fields) override;

private:
    static constexpr float kDefaultSize = 9.6f;

    void OnEnable() override;
    Affine View() const;

    float size_ = kDefaultSize;
    Color background_ = Color::Black();
    int eventMask_ = ~0;
    bool isRaycasterEnabled_ = true;
};

}  // namespace engine
