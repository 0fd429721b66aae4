/*
 * Plays the small HUD effects in a running game and samples them at chosen moments: flying coins,
 * reward numbers, rising letters, a spinning particle and particles drawn to the coin counter.
 * Several effects come from the shared pool, so the tests also check that they switch themselves
 * off and leave no state behind for the next use. The waits are tuned to the effects' durations,
 * so a change of timing there has to be matched here.
 */
#include "engine/particles/ParticleEffect.h"
#include "engine/ui/Label.h"
#include "game/battle/GameSystem.h"
#include "game/foundation/PoolSystem.h"
#include "game/hud/CanvasMain.h"
#include "game/hud/ExpDonut.h"
#include "game/hud/ExplodeAndMove.h"
#include "game/hud/ParticleToTarget.h"
#include "game/hud/TextJump.h"
#include "game/hud/TextKeepHigh.h"
#include "support/GameTest.h"

namespace game {
namespace {

class HudEffectsTest : public GameTest {
protected:
    void SetUp() override { Start(SaveBuilder::Veteran()); }
};

TEST_F(HudEffectsTest, AHollowBurstEndsOnItsCircleAndLandsOnce) {
    Node& counter = FindNode("CanvasMoney/Flyers");
    auto& flyer = *PoolSystem::Instance().Get<ExplodeAndMove>(eBundle::element, "FlyingCoin", &counter);
    int landings = 0;
    EXPECT_FLOAT_EQ(flyer.SetData({1, 2}, {0, 200}, 270, true, 10, {Action{}, [&] { ++landings; }}), 0.2f);
    // Positions are compared in the counter's own space: the world point is converted first and
    // the offset of 200 is added in local units.
    const Vec2 center = counter.WorldToLocal({1, 2}) + Vec2{0, 200};

    Game().Wait(0.55);
    EXPECT_NEAR(Distance(flyer.GetNode().LocalPosition(), center), 270, 0.5);
    EXPECT_EQ(landings, 0);
    Game().Wait(1);
    // Local zero is the counter's own origin, the place where the flyer lands.
    EXPECT_NEAR(flyer.GetNode().LocalPosition().Length(), 0, 0.5);
    Game().Wait(1);
    EXPECT_EQ(landings, 1);
    EXPECT_FALSE(flyer.GetNode().IsActive());
}

TEST_F(HudEffectsTest, ARewardNumberShowsWholeUnitsAndPlaysAgainWhenReused) {
    // The second pass asks the pool again after the first number has gone, so anything left over
    // from the first play would show up here.
    for (int use = 0; use < 2; ++use) {
        PoolSystem::Instance()
            .Get<TextJump>(eBundle::element, "TextJump", &FindNode("CanvasMain"))
            ->SetData(1234.9, {});
        Game().Wait(0.5);
        EXPECT_EQ(TextOf("TextJump"), "+1234");
        Game().Wait(0.4);
        EXPECT_FALSE(IsOnScreen("TextJump"));
    }
}

TEST_F(HudEffectsTest, LettersRiseInTurnAndStayUp) {
    Node& node = Node::Create("Letters");
    auto& effect = node.Add<TextKeepHigh>();
    effect.LabelText = &node.Add<Label>();
    // A straight line from 0 to 1 makes the height easy to predict; the end value 1 comes out as
    // 0.5em in the final text.
    effect.AnimationCurve = Curve::FromJson(Json::Parse("[[0, 0], [1, 1]]"));
    int ends = 0;
    // The second character takes several bytes in UTF-8, so the text has to be split by character
    // and not by byte.
    effect.DoPlayEffect("a剣", [&] { ++ends; });
    // A call made during play is dropped together with its callback; if that ran, ends would jump
    // by 10.
    effect.DoPlayEffect("ignored", [&] { ends += 10; });
    Game().Frames(3);
    EXPECT_NE(effect.EffectElement[0], "<voffset=0em>a</voffset>");
    EXPECT_EQ(effect.EffectElement[1], "<voffset=0em>剣</voffset>");
    Game().Wait(0.4);
    EXPECT_EQ(ends, 0);
    Game().Wait(0.15);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(effect.LabelText->Text(), "<voffset=0.5em>a</voffset><voffset=0.5em>剣</voffset>");

    // With no letters to raise, the callback runs inside the call and nothing is left playing.
    effect.DoPlayEffect("", [&] { ++ends; });
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(HudEffectsTest, ADonutSpinsWhileItPlaysAndComesBackUpright) {
    auto& particles = *PoolSystem::Instance().Get<ParticleEffect>(eBundle::particle, "ParticleClone", nullptr);
    Node& node = particles.GetNode();
    auto& donut = node.Add<ExpDonut>();
    donut.Particle = &particles;
    donut.SetLocalPos({1, 2});
    Game().Frames(4);
    EXPECT_NEAR(node.LocalRotation(), 5 * 8, 0.01);
    Game().Wait(3);
    EXPECT_FALSE(node.IsActive());
    // The turn is undone at the end, or the pooled node would start its next use tilted.
    EXPECT_EQ(node.LocalRotation(), 0);
}

TEST_F(HudEffectsTest, ParticlesArePulledToTheCoinCounterAndANodeWithoutAnyGivesUp) {
    Node& effect = PoolSystem::Instance().Get<ParticleEffect>(eBundle::particle, "ParticleClone", nullptr)->GetNode();
    auto& particles = *effect.Find("Stars")->Get<ParticleEffect>();
    auto& pull = particles.GetNode().Add<ParticleToTarget>();
    // This node has no particle effect to pull, so the component is expected to disable itself.
    auto& alone = Node::Create("Alone").Add<ParticleToTarget>();
    particles.Play();
    Game().Wait(0.4);
    EXPECT_FALSE(alone.IsEnabled());
    // Without live particles the loop below would pass without checking anything.
    ASSERT_GT(pull.count, 0);
    for (const Particle& particle : particles.Particles()) {
        EXPECT_LT(Distance(particle.position, GameSystem::Instance().CanvasMain().MoneyIconPosition()), 0.5f);
    }
}

TEST(ParticlePull, ArrivesInTimeWhateverTheLifetime) {
    const struct {
        float remaining, start, share;
    } cases[] = {{4, 4, 1}, {3, 4, 0.5f}, {2, 4, 0}, {0.5f, 2.1f, 0}, {1, 2, 0.5f}, {1, 1, 1}, {0, 0, 0}};
    // The share falls from 1 at the start to 0 on arrival. A particle living 4 seconds is halfway
    // with 3 left and there with 2 left, while one living 2 seconds is halfway with 1 left. A
    // lifetime of 0 must give 0 and not a division by zero.
    for (const auto& [remaining, start, share] : cases) {
        EXPECT_FLOAT_EQ(ParticleToTarget::ShareLeft(remaining, start), share) << remaining << " of " << start;
    }
}

}  // namespace
}  // namespace game
