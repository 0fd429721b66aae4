#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/tween/Tween.h"

namespace engine {

/// One tween's settings and progress.
struct TweenState {
    /// Shows the tween at a share of its way.
    using Apply = std::function<void(float)>;

    bool IsRunning() const { return !isOver && (!hasTarget || target); }
    void Advance(float seconds);
    void Kill(bool complete);

    /// Reads the start value; called once, when the delay is over.
    std::function<Apply()> begin;
    Apply apply;
    Ref<Tracked> target;
    bool hasTarget = false;
    float duration = 0;
    float delay = 0;
    float elapsed = 0;
    int loops = 1;
    Loop loop = Loop::Restart;
    Ease ease = Ease::OutQuad;
    std::optional<Curve> curve;
    Action onComplete;
    bool isOver = false;

private:
    void Show(int round, float time);
    void Finish();
};

/// Steps the world's tweens in the order of their creation, so the later of two on one property wins.
class TweenRunner {
public:
    Tween Add(Tracked* target, float seconds, std::function<TweenState::Apply()> begin);
    /// Advances the tweens whose targets take part; one without a target takes part only when everything does.
    void Step(float seconds, const TakesPart& takesPart = {});
    void Kill(const Tracked& target, bool complete);
    void Clear();

private:
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace engine
