// The numbers that float up from a target when it is hit. They come from the pool and go back by themselves.
#pragma once

#include "game/battle/Hit.h"

namespace game {

class Damage : public Component {
public:
    void setData(const BigValue& damage, eDamage DamageType);

    void Describe(Fields& fields) override;

protected:
    static constexpr float kLifetime = 0.9f;

    virtual void Effect(eDamage) {}
    void Recycle();

    Node* RectTransformThis = nullptr;
    Label* textMesh = nullptr;

private:
    void OnCreated() override;
};

/// An ordinary hit, coloured by its kind (template "Damage").
class NormalDamage final : public Damage {
public:
    void Describe(Fields& fields) override;

private:
    void Effect(eDamage kind) override;

    Curve AnimationCurveFadeOut;
};

/// A critical hit, which leaps away on a burst (template "CriticalDamage").
class CriticalDamage final : public Damage {
public:
    void Describe(Fields& fields) override;

private:
    void Effect(eDamage) override;

    Image* ImageBack = nullptr;
    Curve AnimationCurveJump;
    Curve AnimationCurveScale;
    Curve AnimationCurveFadeOut;
};

}  // namespace game
