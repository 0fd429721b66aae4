/*
 * Measures whether a target covers the top bar, at several window heights. DrawnBody turns the
 * visible part of a sprite into a window rectangle, Reach gathers those rectangles over two
 * animations, and ExpectClearOfTheTopBar intersects the result with the bar's pieces for one id
 * after another. Bosses are measured from a boss fight on, with the timer shown, and ordinary
 * monsters after it.
 */
#include <set>

#include "engine/animation/Animator.h"
#include "engine/draw/SpriteRenderer.h"
#include "game/battle/BattleTest.h"
#include "game/data/ChapterTable.h"
#include "game/data/MonsterTable.h"
#include "game/foundation/ResourceStation.h"

namespace game {
namespace {

Rect Union(const Rect& a, const Rect& b) {
    return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
            {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

/// The parameter is the height of a window 540 wide.
class TargetPlacementTest : public BattleTest, public testing::WithParamInterface<int> {
protected:
    // The size has to be in the settings before the game starts, and SetUp runs ahead of the test
    // body that starts it.
    void SetUp() override { settings.size = {540, GetParam()}; }

    /// What the top bar shows of the stage, the hit points and the boss's time.
    std::vector<playtest::ScreenNode> TopBarPieces() {
        std::vector<playtest::ScreenNode> pieces;
        for (playtest::ScreenNode& node : Game().Tree()) {
            for (const char* piece : {"TopCenter/StageGroup", "TopCenter/MonsterGroup"}) {
                // A match anywhere in the path also takes in the nodes below the two groups.
                if (node.path.find(piece) != std::string::npos) pieces.push_back(node);
            }
        }
        return pieces;
    }

    /// The window rectangle of the drawn part of the body, as it stands now.
    Rect DrawnBody(const Monster& target) {
        const Node& node = *target.GetNode().Find("AboveGround/Feet/spriteRenderer");
        const SpriteRenderer& body = *node.Get<SpriteRenderer>();
        const Sprite::Shape& shape = body.GetSprite()->GetShape();
        const Rect whole = body.LocalBounds();
        // Converts picture units to local units. A picture 200 wide that is shown 4 units wide
        // gives 0.02, so content starting at 50 begins 1 unit from the left edge.
        const Vec2 unit{whole.Size().x / shape.size.x, whole.Size().y / shape.size.y};
        const Rect drawn =
            node.ToWorld().Bounds({whole.min + shape.content.min * unit, whole.min + shape.content.max * unit});
        const Vec2 a = Game().WorldToWindow(drawn.min);
        const Vec2 b = Game().WorldToWindow(drawn.max);
        // The lower corner in the world need not be the smaller one in the window, so the union of
        // two single points sorts the corners again.
        return Union({a, a}, {b, b});
    }

    /// What the body covers through a whole breath and a flinch.
    Rect Reach(Monster& target) {
        // Empty until the first frame, because a default rectangle would be counted in the union
        // as if the body had been there.
        std::optional<Rect> reach;
        const auto play = [&](const char* state, double seconds) {
            target.AnimatorMonster->Play(state, 0);
            for (int frame = 0; frame < seconds * playtest::Driver::kFramesPerSecond; ++frame) {
                Game().Frames(1);
                reach = reach ? Union(*reach, DrawnBody(target)) : DrawnBody(target);
            }
        };
        play("Boss_Idle", 2);
        play("Boss_Hurt", 0.5);
        return *reach;
    }

    void ExpectClearOfTheTopBar(Monster& target, const std::vector<std::string>& ids) {
        const std::vector<playtest::ScreenNode> pieces = TopBarPieces();
        // Without any pieces the loops below would pass without comparing anything.
        ASSERT_FALSE(pieces.empty());
        for (const std::string& id : ids) {
            target.SetData(id, eMonsterStateNow::Idle);
            const Rect reach = Reach(target);
            for (const playtest::ScreenNode& piece : pieces) {
                EXPECT_TRUE(reach.Intersection(piece.rect).IsEmpty()) << id << " covers " << piece.path;
            }
        }
    }
};

TEST_P(TargetPlacementTest, NoMonsterOrBossCoversTheStageTheHitPointsOrTheTimer) {
    Monster& boss = Fight(At(1, 10));
    // Makes sure the timer is on screen, so that the bosses are compared with it too.
    ASSERT_TRUE(Game().Find("ImageTimerFill"));

    std::set<std::string> bossIds;
    const auto& chapters = ResourceStation::LoadJson<ChapterTable>();
    for (const std::string& chapter : chapters.GetListID()) bossIds.insert(chapters.Boss(chapter));
    std::vector<std::string> bosses, monsters;
    for (const std::string& id : ResourceStation::LoadJson<MonsterTable>().GetListID()) {
        (bossIds.contains(id) ? bosses : monsters).push_back(id);
    }

    ExpectClearOfTheTopBar(boss, bosses);
    // Measuring plays two and a half seconds for each id, so the boss's time may have run out by
    // now. NextTarget takes whichever target can be hit instead of relying on the old fight.
    Kill(NextTarget());
    ExpectClearOfTheTopBar(NextTarget(), monsters);
}

// With a width of 540 these shapes run from 4:3 at 720 through 16:9 at 960 to 21:9 at 1260.
INSTANTIATE_TEST_SUITE_P(EveryShape, TargetPlacementTest, testing::Values(720, 864, 960, 1080, 1170, 1260));

}  // namespace
}  // namespace game
