#pragma once

#include "game/battle/monster/Monster.h"

namespace game {

class WeakPoint;

/// The target of stage 10: a monster with larger numbers that can also outlast its timer. Once a fight, when it is
/// badly hurt, it shows a weak point.
class Boss final : public Monster {
public:
    BigValue Profit() const override;
    int Exp() const override;
    int CoinsCount() const override;
    int GemsCount() const override { return 1; }

    /// A boss always starts with its entrance.
    void SetData(const std::string& id, eMonsterStateNow) override;
    void SetState(eMonsterStateNow state) override;
    void Attacked(const Hit& hit) override;
    /// A hit of the boss lesson, whose number is shown under `parent`, above the tutorial's curtain.
    void AttackedTutorial(const BigValue& attackDamage, eEffect, Node* parent);
    void WeakPointAttacked();

    void BossHP();
    /// Takes away the weak points.
    void SetWeakPoint();
    void SetSortingLayer(std::string_view layerName);

private:
    /// A slot stays filled after its weak point was touched, so that no second one comes.
    WeakPoint* WeakPoint1 = nullptr;
    WeakPoint* WeakPoint2 = nullptr;
    WeakPoint* WeakPoint3 = nullptr;
};

}  // namespace game
