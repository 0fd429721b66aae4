/*
 * Checks when particle effects start and end, how their layers sort and where their particles
 * stay. Play on a parent also runs its children, and the parent counts as playing until they are
 * done. Time advances only through Run and Frame, so the frame counts in the tests are tied to the
 * delays and lifetimes in the JSON.
 */
#include "engine/core/Random.h"
#include "engine/draw/DrawOrder.h"
#include "engine/particles/ParticleEffect.h"
#include "engine/scene/WorldTest.h"

namespace engine {
namespace {

using ParticleTest = WorldTest;

TEST_F(ParticleTest, PlaysUntilTheLastParticleOfItsChildrenDies) {
    Node& node = Make(R"({"ParticleEffect": {},
        "children": {"Sparks": {"ParticleEffect": {"delay": 0.2, "burst": 5, "lifetime": 0.3}}}})");
    ParticleEffect& effect = *node.Get<ParticleEffect>();
    ParticleEffect& sparks = *node.Child(0).Get<ParticleEffect>();
    EXPECT_FALSE(effect.IsPlaying());

    // The second round shows that Play starts afresh, delay included.
    for (int round = 0; round < 2; ++round) {
        effect.Play();
        EXPECT_TRUE(effect.IsPlaying());
        Run(10);
        EXPECT_EQ(sparks.Particles().size(), 0u);
        // Delay and lifetime add up to half a second, which ends between the 28th frame checked
        // here and the 33rd checked below.
        Run(18);
        EXPECT_EQ(sparks.Particles().size(), 5u);
        EXPECT_TRUE(effect.IsPlaying());
        Run(5);
        EXPECT_FALSE(effect.IsPlaying());
    }
}

TEST_F(ParticleTest, LayersSortWithTheirEffectUnlessTheyHaveAnOrderOfTheirOwn) {
    Make(R"({"ParticleEffect": {"order": 20},
        "children": {"Sparks": {"ParticleEffect": {}}, "Smoke": {"ParticleEffect": {"order": 5}}}})");
    std::vector<Placed> placed;
    CollectDrawOrder(placed);

    // Smoke sorts first by its own 5. Sparks takes over the 20 of its parent, and with equal keys
    // the child must come after the parent.
    ASSERT_EQ(placed.size(), 3u);
    EXPECT_EQ(placed[0].graphic->GetNode().Name(), "Smoke");
    EXPECT_EQ(placed[2].graphic->GetNode().Name(), "Sparks");
    EXPECT_EQ(placed[2].key, placed[1].key);
}

TEST_F(ParticleTest, ALoopGoesOnUntilItIsStoppedOrItsNodeSleeps) {
    Node& node = Make(R"({"ParticleEffect": {"rate": 20, "burst": 1, "duration": 0.25, "loop": true}})");
    ParticleEffect& effect = *node.Get<ParticleEffect>();
    effect.Play();
    Run(130);
    // A rate of 20 and a burst every quarter of a second give 20 + 4 = 24 new particles a second;
    // about one second's worth is alive.
    EXPECT_NEAR(effect.Particles().size(), 24, 1);
    effect.Stop();
    Run(30);
    // Stop ends the supply but lets the living particles finish, so the effect still plays for a
    // while.
    EXPECT_TRUE(effect.IsPlaying());
    Run(32);
    EXPECT_FALSE(effect.IsPlaying());

    effect.Play();
    Run(5);
    // Putting the node to sleep ends the effect at once, and waking it does not start it again.
    node.SetActive(false);
    node.SetActive(true);
    EXPECT_FALSE(effect.IsPlaying());
}

TEST_F(ParticleTest, WorldSpaceLeavesParticlesBehindAndTheGamesChanceAlone) {
    Random::Seed(7);
    Node& node = Make(R"({"position": [1, 0], "ParticleEffect":
        {"burst": 1, "angle": 90, "speed": 20, "drag": 10, "lifetime": 5, "space": "World", "playOnEnable": true}})");
    Run(2);
    node.SetPosition({4, 4});
    node.SetRotation(60);
    // With a drag of 10 these long frames give a product of 3, so simply taking that share off the
    // speed would turn the particle round.
    for (int frame = 0; frame < 6; ++frame) world.Frame(0.3f);

    // Particle positions are given in the node's space even for a world effect, so they are turned
    // back with the node as it stands now. The flight covers speed over drag, 20 / 10 = 2, up from
    // (1, 0).
    const Vec2 landed = node.LocalToWorld(node.Get<ParticleEffect>()->Particles().front().position);
    EXPECT_LT(Distance(landed, {1, 2}), 0.01f);
    // The next shared value must still be the first of seed 7, so the effect may not draw from the
    // game's random numbers.
    EXPECT_EQ(Random::Value(), RandomStream(7).Value());
}

}  // namespace
}  // namespace engine
