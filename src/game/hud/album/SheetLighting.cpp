#include "game/hud/album/SheetLighting.h"

#include <cmath>
#include <numbers>

namespace game {

REGISTER_COMPONENT(SheetLighting);

void SheetLighting::Describe(Fields& fields) {
    fields.Link("Shade", shade_);
    fields.Link("Shadow", shadow_);
}

void SheetLighting::OnLateFrame() {
    constexpr float kGrowth = 0.06f;
    constexpr float kNarrowest = 0.15f;
    const float angle = GetNode().Yaw() * std::numbers::pi_v<float> / 180;
    const float lift = std::sin(angle);
    const float width = std::cos(angle);
    const float height = 1 + kGrowth * lift;

    GetNode().SetLocalScale({1, height});
    shade_->SetActive(lift > 0);
    shade_->SetOpacity(lift);
    // The shadow is the sheet's child but lies flat, so it undoes the sheet's foreshortening. It never reaches beyond
    // the page that the sheet has uncovered.
    const float reach = std::min(lift, (1 - width) * GetNode().Size().x / shadow_->Size().x);
    shadow_->SetActive(lift > 0);
    shadow_->SetLocalScale({reach / std::max(width, kNarrowest), 1 / height});
}

}  // namespace game
