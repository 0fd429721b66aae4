#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A bar that shows a value by stretching its "Fill" node over that share of the node's parent.
class Slider final : public Component {
public:
    float Value() const { return value_; }
    /// Clamped to 0..maximum.
    void SetValue(float value);
    float MaxValue() const { return maxValue_; }
    void SetMaxValue(float maximum);

    /// Reads "Fill".
    void Describe(Fields& fields) override;

private:
    void OnWired() override { SetValue(value_); }

    Node* fill_ = nullptr;
    float value_ = 0;
    float maxValue_ = 1;
};

}  // namespace engine
