/*
 * Plays a looping landscape: T enlarges all layers while the nearest fades out and the farthest
 * fades in. When the fade-out ends, the faded layer is put at the far end, ready for the next
 * press.
 */
#include "game/battle/background/TestBackground.h"

#include "engine/draw/SpriteRenderer.h"
#include "engine/input/EventSystem.h"

namespace game {

REGISTER_COMPONENT(TestBackground);

void TestBackground::Describe(Fields& fields) {
    fields.Link("rectTransform", rectTransform);
    fields.Read("background", background);
    if (background.empty()) fields.Fail("background", "needs a layer");
}

void TestBackground::OnFirstFrame() {
    float scale = 100;
    // Three layers get scales 100, 80 and 64 and sorting orders 3, 2 and 1, so the nearest is the
    // largest and is drawn on top.
    int order = static_cast<int>(background.size());
    for (SpriteRenderer* layer : background) {
        layer->GetNode().SetLocalScale(scale);
        layer->SetSortingOrder(order--);
        scale *= 0.8f;
    }
    background.back()->SetAlpha(0);
}

void TestBackground::OnFrame() {
    constexpr float kSeconds = 2;
    if (!World::Current().Events().WasKeyPressed("T")) return;

    tween::LocalJump(*rectTransform, {0, 500}, 50, 3, kSeconds);
    for (SpriteRenderer* layer : background) {
        tween::Scale(layer->GetNode(), layer->GetNode().LocalScale() * 1.25f, kSeconds);
    }
    // Position and scale are copied now, before the tween enlarges this layer, because the
    // recycled layer must take over exactly this place.
    const Node& last = background.back()->GetNode();
    tween::Fade(*background.back(), 1, kSeconds);
    tween::Fade(*background.front(), 0, kSeconds)
        .OnComplete(
            [this, position = last.LocalPosition(), scale = last.LocalScale()] { RotateLayers(position, scale); });
}

void TestBackground::RotateLayers(Vec2 lastPosition, Vec2 lastScale) {
    // The old front is now at the back; its raised order is replaced by 0 below.
    std::rotate(background.begin(), background.begin() + 1, background.end());
    for (SpriteRenderer* layer : background) layer->SetSortingOrder(layer->SortingOrder() + 1);

    SpriteRenderer& last = *background.back();
    last.GetNode().SetLocalPosition(lastPosition);
    last.GetNode().SetLocalScale(lastScale);
    last.SetAlpha(0);
    last.SetSortingOrder(0);
}

}  // namespace game
