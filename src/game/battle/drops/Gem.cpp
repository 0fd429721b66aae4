/*
 * Sends a collected gem to the gem counter, credits its amount shortly before the flight ends, and
 * then recycles the node.
 */
#include "game/battle/drops/Gem.h"

#include "engine/animation/Animator.h"
#include "game/battle/GameSystem.h"
#include "game/foundation/MusicSystem.h"
#include "game/hud/CanvasMain.h"
#include "game/progress/ValueSystem.h"

namespace game {

REGISTER_COMPONENT(Gem);

void Gem::Describe(Fields& fields) {
    Drop::Describe(fields);
    fields.Link("AnimatorGem", AnimatorGem);
}

void Gem::GetDrop() {
    Drop::GetDrop();
    MusicSystem::Instance().PlaySound(SoundName::GetGem, /*isUI=*/false);
    AnimatorGem->SetEnabled(false);

    // The shrink ends at 0.4 s and the flight at 0.5 s, so Pay reads Amount before the other
    // callback recycles the gem.
    tween::Scale(GetNode(), 0.8f, 0.4f).OnComplete([this] { Pay(); });
    tween::Move(GetNode(), GameSystem::Instance().CanvasMain().GemIconPosition(), 0.5f).OnComplete([this] {
        AnimatorGem->SetEnabled(true);
        Recycle();
    });
}

void Gem::Pay() {
    ValueSystem& values = ValueSystem::Instance();
    GameSystem::Instance().CanvasMain().GemBeat();
    values.AddFreeGem(Amount.ToInt());
    // Read after the addition, so that the figure includes this gem.
    values.SetGemFake(values.TotalGem());
}

}  // namespace game
