/*
 * Draws the landscape as layers held nearest first in BackgroundComponets. SetBackground chooses
 * their pictures and the music from the player's chapter. A move lets every layer grow to the size
 * of the one in front while the nearest fades out and the farthest fades in; after kMoveSeconds
 * FinishMove sends the faded layer to the back, ready for the next move. Chapter changes hide
 * behind a fade through black, and the dragon is fetched the first time the daily tip opens.
 */
#include "game/battle/background/BackgroundSystem.h"

#include "engine/draw/SpriteRenderer.h"
#include "game/battle/GameSystem.h"
#include "game/battle/helpers/DragonManager.h"
#include "game/battle/stage/StageManager.h"
#include "game/foundation/MusicSystem.h"
#include "game/foundation/PoolSystem.h"
#include "game/foundation/ResourceStation.h"
#include "game/hud/CanvasMain.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {

REGISTER_COMPONENT(BackgroundSystem);

namespace {

constexpr int kDesert = 3;
constexpr int kTimesOfDay = 3;

const Sprite* LandscapeSprite(int chapter, int number) {
    // Chapters 1, 2 and 3 give 1, 2 and 3, and chapter 4 starts again at 1. Adding kTimesOfDay - 1
    // instead of subtracting 1 keeps the remainder from going negative for chapter 0, which gives
    // 3.
    const int time = (chapter + kTimesOfDay - 1) % kTimesOfDay + 1;
    return ResourceStation::LoadAsset<Sprite>(
        eBundle::background, Format("BG-0{0}_{1}_{2}", BackgroundSystem::LandOf(chapter), time, number));
}

}  // namespace

// Divides rounding up, with STAGE_PER_CHAPTER as the number of chapters in a land: if it were 10,
// chapters 1 to 10 would be land 1 and chapter 11 land 2. Chapters past the last land stay in it,
// and chapter 0 gives 0.
int BackgroundSystem::LandOf(int chapter) {
    return std::min((chapter + STAGE_PER_CHAPTER - 1) / STAGE_PER_CHAPTER, static_cast<int>(kLands.size()));
}

void BackgroundSystem::Describe(Fields& fields) {
    fields.Link("TransformThis", TransformThis);
    fields.Link("Background", Background);
    fields.Link("BackgroundBlack", BackgroundBlack);
    fields.Read("AnimationCurveFadeOut", AnimationCurveFadeOut);
    fields.Read("AnimationCurveLocalJump", AnimationCurveLocalJump);

    std::vector<SpriteRenderer*> layers;
    fields.Read("BackgroundComponets", layers);
    // A move fades the first layer out and the last one in, so they can't be the same.
    if (layers.size() < 2) fields.Fail("BackgroundComponets", "needs at least two layers");
    for (SpriteRenderer* layer : layers) BackgroundComponets.push_back({&layer->GetNode(), layer});
}

void BackgroundSystem::OnCreated() {
    restPosition_ = TransformThis->LocalPosition();
}

// Each layer is smaller than the one in front by kMoveGrowth: with a growth of 2 the scales are 1,
// 0.5 and 0.25. The farthest starts invisible, and its scale is kept for whichever layer
// FinishMove sends to the back.
void BackgroundSystem::OnFirstFrame() {
    float scale = 1;
    for (const BackgroundComponet& layer : BackgroundComponets) {
        layer.Transform->SetLocalScale(scale);
        scale /= kMoveGrowth;
    }
    LastLocalScale = BackgroundComponets.back().Transform->LocalScale();
    BackgroundComponets.back().SpriteRenderer->SetColor(Color::White().WithAlpha(0));
    TutorialSystem::Instance().RegisterDailyTip(*this);
}

void BackgroundSystem::SetBackground() {
    const int chapter = PlayerDataSystem::Instance().GetChapter();
    const int pictures = LandOf(chapter) == kDesert ? 4 : 2;
    int place = 0;
    for (const BackgroundComponet& layer : BackgroundComponets) {
        // Layers repeat the pictures when there are more of them: 1, 2, 1, 2 outside the desert.
        // The number after the last picture, 3 or in the desert 5, is the backdrop.
        layer.SpriteRenderer->SetSprite(LandscapeSprite(chapter, place++ % pictures + 1));
    }
    const Sprite* backdrop = LandscapeSprite(chapter, pictures + 1);
    Background->SetSprite(backdrop);
    BackgroundBlack->SetSprite(backdrop);
    PlayBGM();
}

void BackgroundSystem::PlayBGM() {
    constexpr std::array kTracks{BGMName::Ch_Forest, BGMName::Ch_Grassland, BGMName::Ch_Desert};
    const int land = LandOf(PlayerDataSystem::Instance().GetChapter());
    // Land 2 takes kTracks[1]. Land 0 has no track, and a land added to kLands needs one here too.
    if (land >= 1) MusicSystem::Instance().PlayBGM(eBundle::bgm_stage1, kTracks[land - 1], /*loop=*/true);
}

Routine BackgroundSystem::BackgroundMove() {
    // A call during a move starts no second one, but still waits the full kMoveSeconds.
    if (!IsMoving) StartMove();
    co_await Seconds(kMoveSeconds);
}

void BackgroundSystem::StartMove() {
    MusicSystem::Instance().PlaySound(SoundName::Moving, /*isUI=*/false);
    IsMoving = true;
    StartRoutine(Bump());

    const BackgroundComponet& nearest = BackgroundComponets.front();
    tween::Fade(*nearest.SpriteRenderer, 0, kMoveSeconds).SetEase(AnimationCurveFadeOut);
    Vec2 scaleInFront = nearest.Transform->LocalScale() * kMoveGrowth;
    for (const BackgroundComponet& layer : BackgroundComponets) {
        // The exchange hands each layer the scale of the one in front and keeps its own for the
        // next: with a growth of 2, scales 1, 0.5, 0.25 head for 2, 1, 0.5.
        tween::Scale(*layer.Transform, std::exchange(scaleInFront, layer.Transform->LocalScale()), kMoveSeconds);
    }
    tween::Fade(*BackgroundComponets.back().SpriteRenderer, 1, kMoveSeconds);

    if (dragonManager) dragonManager->SetState(eDragonStateNow::Walk);
    After(kMoveSeconds, [this] { FinishMove(); });
}

// Every bump aims at the one rest height: measured from wherever the last one ended, the picture would creep upwards.
Routine BackgroundSystem::Bump() {
    constexpr float kStepHeight = 0.33f;
    constexpr float kHopHeight = 0.25f;
    for (int step = 0; step < TimesJump; ++step) {
        tween::LocalMoveY(*TransformThis, restPosition_.y + kStepHeight, TweenTimeJump / 2)
            .SetEase(AnimationCurveLocalJump)
            .OnComplete([this] {
                tween::LocalMoveY(*TransformThis, restPosition_.y, TweenTimeJump / 2).SetEase(AnimationCurveLocalJump);
            });
        // Covers the rise and the fall, each half of TweenTimeJump, before the next step.
        co_await Seconds(TweenTimeJump);
    }
    tween::LocalJump(*TransformThis, restPosition_, kHopHeight, TimesJump, TweenTime);
}

void BackgroundSystem::FinishMove() {
    IsMoving = false;
    // Layers A, B, C become B, C, A: the faded A is now the farthest.
    std::rotate(BackgroundComponets.begin(), BackgroundComponets.begin() + 1, BackgroundComponets.end());
    int order = 2 * static_cast<int>(BackgroundComponets.size());
    for (const BackgroundComponet& layer : BackgroundComponets) {
        // A tween with a frame still to go would undo the new scale.
        tween::Kill(*layer.Transform, /*complete=*/true);
        // Three layers get 4, 2 and 0, the nearest on top.
        order -= 2;
        layer.SpriteRenderer->SetSortingOrder(order);
    }
    // The size jumps unseen, because this layer has just faded out.
    BackgroundComponets.back().Transform->SetLocalScale(LastLocalScale);
}

void BackgroundSystem::BackgroundChange() {
    FadeThroughBlack([this] {
        SetBackground();
        GameSystem::Instance().CanvasMain().ShowNewChapter();
    });
}

void BackgroundSystem::BackgroundDoBlack() {
    // Monster lies above Background in the project's sorting order, so the black also covers what
    // is in the Background layer. It drops back at full black, before fading out.
    BackgroundBlack->SetSortingLayer("Monster");
    FadeThroughBlack([this] { BackgroundBlack->SetSortingLayer("Background"); });
}

// Returns at once; whenBlack runs later, between the two fades, and is moved into the callback to
// live that long. It must be callable, as it isn't tested.
void BackgroundSystem::FadeThroughBlack(Action whenBlack) {
    tween::Fade(*BackgroundBlack, 1, kBlackFadeSeconds).OnComplete([this, whenBlack = std::move(whenBlack)] {
        whenBlack();
        tween::Fade(*BackgroundBlack, 0, kBlackFadeSeconds);
    });
}

void BackgroundSystem::DragonPause(bool pause) {
    if (dragonManager) dragonManager->SetPause(pause);
}

void BackgroundSystem::ApplyDailyTip(bool isOpen) {
    // Until the tip first opens there is no dragon, which is why the other methods test for it.
    // Later calls reuse the same one and only change its presence.
    if (isOpen && !dragonManager) {
        Node* parent = GameSystem::Instance().StageManager().MonsterGroup;
        dragonManager = PoolSystem::Instance().Get<DragonManager>(eBundle::game, "Dragon", parent);
    }
    if (dragonManager) dragonManager->SetPresent(isOpen);
}

}  // namespace game
