/*
 * Exercises the asset cache, the atlas lookup and the object pool on a game that has fully
 * started. Requests outside the preloaded set still look for the asset but leave an error in the
 * log, so several tests compare the whole list of errors. The pool tests take nodes, hand them
 * back and check which node comes next and in what state.
 */
#include "game/foundation/ResourceStation.h"

#include <deque>

#include "engine/assets/Sprite.h"
#include "engine/particles/ParticleEffect.h"
#include "game/data/WeaponScriptableObject.h"
#include "game/foundation/AtlasStation.h"
#include "game/foundation/ParticleRecycler.h"
#include "game/foundation/PoolSystem.h"
#include "support/GameTest.h"

namespace game {
namespace {

class ResourceTest : public GameTest {
protected:
    void SetUp() override {
        Start(SaveBuilder::Veteran());
        // Start-up may write lines of its own; clearing them lets the tests compare the error list
        // exactly.
        log.Clear();
    }
    using Lines = std::vector<std::string>;
};

TEST_F(ResourceTest, OnlyTheFirstRequestPastThePreloadIsLogged) {
    EXPECT_NE(ResourceStation::LoadAsset<WeaponScriptableObject>(eBundle::weapon, "Weapon1_40"), nullptr);
    EXPECT_NE(AtlasStation::Instance().GetSprite(eBundle::shadowatlas, "Shadow_M"), nullptr);
    EXPECT_EQ(AtlasStation::Instance().GetSprite(eBundle::shadowatlas, "Logo"), nullptr);
    // Both keys are asked for twice but logged once. The Logo is found all the same, so its
    // message tells of a miss in the cache, while Max yields null.
    for (int request = 0; request < 2; ++request) {
        EXPECT_NE(ResourceStation::LoadAsset<Sprite>(eBundle::ui, "Logo"), nullptr);
        EXPECT_EQ(ResourceStation::LoadAsset<WeaponScriptableObject>(eBundle::weapon, "Max"), nullptr);
    }
    EXPECT_EQ(log.Errors(), (Lines{"key = ui_Logo  is NOT EXIST!!!", "key = weapon_Max  is NOT EXIST!!!"}));
}

TEST_F(ResourceTest, ALargeSetIsCachedInTwoHalves) {
    // The list keeps pointers to the templates. A deque leaves its elements in place as it grows
    // at the end, where a vector could move them and break those pointers.
    std::deque<Template> templates;
    ResourceStation::AssetList all;
    for (int index = 0; index < 101; ++index) all.push_back(&templates.emplace_back(ToText(index), Json::Object()));
    const auto cached = [&] {
        return std::ranges::count_if(all, [](const Asset* asset) {
            return ResourceStation::GetTemplateFromPool(eBundle::material, asset->Name());
        });
    };

    // The first half is cached at once and the rest a frame later: 101 / 2 = 50, then the
    // remaining 51.
    Launch(ResourceStation::CacheAllTemplate(eBundle::material, all));
    EXPECT_EQ(cached(), 50);
    Game().Frames(1);
    EXPECT_EQ(cached(), 101);
}

TEST_F(ResourceTest, ThePoolReusesInTheOrderOfReturn) {
    PoolSystem& pool = PoolSystem::Instance();
    Node& parent = Node::Create("Parent");
    const auto take = [&] { return &pool.GetSceneObject(eBundle::ui, "TextInk", &parent); };
    Node* first = take();
    Node* second = take();
    pool.Recover(second);
    pool.Recover(first);
    // The second return of the same node is refused with an error, and so is null. Neither may
    // enter the queue.
    pool.Recover(first);
    pool.Recover(nullptr);
    EXPECT_EQ(parent.ChildCount(), 0);
    EXPECT_FALSE(first->IsActive());
    EXPECT_EQ(log.Errors(), (Lines{"TextInk does not belong pool object", "revover is not exist!!!"}));

    EXPECT_EQ(take(), second);
    EXPECT_EQ(take(), first);
    EXPECT_TRUE(first->IsActive());
    // Both returned nodes are out again, so this must make a third. Had the double return been
    // queued, the same node would come back and the parent would have two children.
    take();
    EXPECT_EQ(parent.ChildCount(), 3);
}

TEST_F(ResourceTest, AnEffectGoesBackToThePoolWhenItHasPlayed) {
    auto* effect = PoolSystem::Instance().Get<ParticleRecycler>(eBundle::particle, "KEL_fight01", nullptr);
    Node& node = effect->GetNode();
    // The node is turned and moved so that the reset on its way back to the pool can be seen.
    node.SetLocalRotation(40);
    effect->SetLocalPos({1, 2});
    ASSERT_TRUE(effect->Particle->IsPlaying());

    ASSERT_TRUE(Game().WaitUntil([&] { return !effect->Particle->IsPlaying(); }));
    Game().Frames(1);
    EXPECT_FALSE(node.IsActive());
    EXPECT_EQ(node.Parent(), &PoolSystem::Instance().GetNode());
    EXPECT_EQ(node.LocalPosition(), Vec2{});
    EXPECT_EQ(node.LocalRotation(), 0);
}

}  // namespace
}  // namespace game
