/*
 * Keeps a value within its maximum and shows their ratio through the fill node's right anchor.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"

namespace engine {

REGISTER_COMPONENT(Slider);

void Slider::Describe(Fields& fields) {
    fields.Link("Fill", fill_);
}

void Slider::SetValue(float value) {
    value_ = value > 0 ? std::min(value, maxValue_) : 0;
    const float share = maxValue_ > 0 ? value_ / maxValue_ : 0;
    fill_->SetAnchors({0, 0}, {share, 1});
    // Hides the fill at zero.
    fill_->SetOpacity(share > 0 ? 1 : 0);
}

void Slider::SetMaxValue(float maximum) {
    maxValue_ = maximum;
    // Clamps again: lowering the maximum from 10 to 4 cuts a value of 7 to 4.
    SetValue(value_);
}

}  // namespace engine
