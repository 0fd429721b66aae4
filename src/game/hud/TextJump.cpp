/*
 * Sets up a pooled reward text, plays its roll-in and hands the node back to the pool after a
 * fixed delay. Since the node is reused, `SetData` sets the layer, position, rotation, scale and
 * font anew each time. Each call starts its own recycling timer, which is why one taking allows
 * one call.
 */
#include "game/hud/TextJump.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/data/LocalizationTable.h"
#include "game/foundation/PoolSystem.h"
#include "game/foundation/ResourceStation.h"
#include "game/foundation/Usefull.h"

namespace game {

REGISTER_COMPONENT(TextJump);

void TextJump::Describe(Fields& fields) {
    fields.Link("RectTransformThis", RectTransformThis);
    fields.Link("Text_rollin", Text_rollin);
    fields.Link("AnimatorText", AnimatorText);
    fields.Link("CanvasThis", CanvasThis);
}

void TextJump::SetData(const BigValue& amount, Vec2 targetPos) {
    CanvasThis->SetSortingLayer("Popup");
    RectTransformThis->SetPosition(targetPos);
    RectTransformThis->SetRotation(0);
    // The pool keeps the size that it had under its last parent, which may have been a popup in mid-growth.
    RectTransformThis->SetLocalScale(1);
    Text_rollin->SetFont(
        ResourceStation::LoadSdfFont(ResourceStation::LoadJson<LocalizationTable>().SdfFontNumBlack()));
    // Fractions are dropped before formatting, so 12.7 counts as 12.
    Text_rollin->SetText(Format("+{0}", Usefull::BigNumberString(amount.Floor())));
    AnimatorText->Play("Text_RollIn", 0);
    Launch(WaitToRecycle());
}

Routine TextJump::WaitToRecycle() {
    // The delay is not tied to the animation's length; a longer clip would be cut off.
    co_await Seconds(SecondDelay);
    PoolSystem::Instance().Recover(GetNode());
}

}  // namespace game
