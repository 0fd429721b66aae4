#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "game/foundation/Prelude.h"
#include "game/tutorial/IDailyTipObserver.h"

namespace game {

class DragonManager;

/// One layer of the landscape.
struct BackgroundComponet {
    Node* Transform = nullptr;
    engine::SpriteRenderer* SpriteRenderer = nullptr;
};

/// The landscape: a stack of layers that fly towards the player while the party walks on, the nearest fading out to
/// become the farthest. It picks the chapter's pictures and music, covers changes with a black fade, and owns the
/// helper dragon.
class BackgroundSystem final : public Component, public IDailyTipObserver {
public:
    static constexpr int STAGE_PER_CHAPTER = 10;
    /// A move is `TimesJump` steps of `TweenTimeJump` seconds, then `TweenTime` seconds of hops.
    static constexpr int TimesJump = 3;
    static constexpr float TweenTimeJump = 0.4f;
    static constexpr float TweenTime = 2;
    static constexpr float kMoveSeconds = 3.2f;
    /// How much everything grows in one move.
    static constexpr float kMoveGrowth = 1.25f;
    static constexpr float kBlackFadeSeconds = 1;
    /// The lands, each ten chapters long, in the order that they come; the last one goes on for ever.
    static constexpr std::array<std::string_view, 3> kLands{"forest", "grassland", "desert"};

    /// The land of a chapter, from 1.
    static int LandOf(int chapter);

    /// Dresses the layers for the saved chapter and plays its music.
    void SetBackground();
    void PlayBGM();

    /// Starts a move unless one is under way, and waits as long as a move takes. The move finishes even when its
    /// caller stops waiting.
    Routine BackgroundMove();
    /// Fades to black, and back to the saved chapter's landscape.
    void BackgroundChange();
    /// Fades to black in front of the target, and back.
    void BackgroundDoBlack();

    void DragonPause(bool pause);
    void ApplyDailyTip(bool isOpen) override;

    void Describe(Fields& fields) override;

    Node* TransformThis = nullptr;
    /// Nearest first.
    std::vector<BackgroundComponet> BackgroundComponets;
    /// Null until the dragon is first made present.
    DragonManager* dragonManager = nullptr;
    bool IsMoving = false;

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    void StartMove();
    Routine Bump();
    void FinishMove();
    void FadeThroughBlack(Action whenBlack);

    SpriteRenderer* Background = nullptr;
    SpriteRenderer* BackgroundBlack = nullptr;
    Curve AnimationCurveFadeOut;
    Curve AnimationCurveLocalJump;
    Vec2 LastLocalScale;
    Vec2 restPosition_;
};

}  // namespace game
