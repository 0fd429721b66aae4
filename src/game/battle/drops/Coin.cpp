/*
 * Flies a collected coin to the money counter, pays it just before it arrives, then returns it to
 * the pool.
 */
#include "game/battle/drops/Coin.h"

#include "game/battle/GameSystem.h"
#include "game/foundation/MusicSystem.h"
#include "game/foundation/Usefull.h"
#include "game/hud/CanvasMain.h"
#include "game/progress/ValueSystem.h"

namespace game {

REGISTER_COMPONENT(Coin);

void Coin::GetDrop() {
    Drop::GetDrop();
    MusicSystem::Instance().PlaySound(SoundName::GetMoney, /*isUI=*/false);

    Node& node = GetNode();
    const Vec2 counter = GameSystem::Instance().CanvasMain().MoneyIconPosition();
    // Payment comes at 0.6 seconds and recycling at 0.7; recycling kills the node's tweens, so the
    // payment has to finish first.
    tween::Scale(node, 0.5f, 0.6f).SetEase(Ease::InOutBounce).OnComplete([this] { Pay(); });
    tween::Path(node, Usefull::BezierCurve(node.Position(), counter), 0.7f).OnComplete([this] { Recycle(); });
}

void Coin::Pay() {
    ValueSystem& values = ValueSystem::Instance();
    GameSystem::Instance().CanvasMain().MoneyBeat();
    values.AddMoney(Amount);
    // Read after adding, so it includes this coin.
    values.SetMoneyFake(values.Money());
}

}  // namespace game
