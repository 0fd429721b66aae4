/*
 * Checks where weapons lie and how they merge, from saving and pooling up to the picture on
 * screens of several shapes. The tests place weapons through the group, drag them with the driver,
 * and often crash and restart the game to see what the save really holds. For the layout,
 * FieldOnScreen takes a snapshot of the screen tree and judges the drawn pictures and touch boxes
 * in pixels, so it must be built after the field has settled. The automatic merging is watched
 * through its state, and the tests step in while a pair is in flight.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <ranges>
#include <stdexcept>

#include "engine/draw/SpriteRenderer.h"
#include "game/data/ValueTable.h"
#include "game/field/AutoMerge.h"
#include "game/foundation/ResourceStation.h"
#include "game/foundation/Usefull.h"
#include "support/FieldTest.h"

namespace game {
namespace {

using WeaponGroupTest = FieldTest;

TEST_F(WeaponGroupTest, WeaponsSavedInMidDragComeBackInsideTheField) {
    Start(Bench({3}, {2}));
    // The point lies beyond the top right corner, so both coordinates are pulled back and the
    // weapon comes back exactly at the maximum of the bounds.
    Carry(WeaponAt(0).Position(), {4.5f, 6});
    Weapons().SaveWeapon();
    Game().Frames(1);
    CrashAndRestart();
    EXPECT_EQ(WeaponAt(0).Position(), FieldBounds().max);

    // A weapon dragged off its platform still belongs to it until it is dropped, so the save must
    // list it there and not lose it.
    Carry(Platforms().PlatformPos(1), {0, -5});
    Platforms().SavePlatform();
    Game().Frames(1);
    CrashAndRestart();
    EXPECT_EQ(PlatformLevels(), (Levels{2, 0, 0, 0}));
}

TEST_F(WeaponGroupTest, AWeaponSavedOnATallerScreenComesBackInsideTheField) {
    Game().Crash();
    // The new size is set while the game is down, so the next start lays the field out for it.
    Game().Settings().size = device::ScreenSize{540, 1260};
    Game().Start();
    Start(Bench({}));
    const Vec2 corner = FieldBounds().min;
    Weapons().IniWeapon(corner, IdOf(2), eWeaponStateNow::Idle);
    Weapons().SaveWeapon();
    Game().Frames(1);

    Game().Crash();
    Game().Settings().size = device::ScreenSize{540, 720};
    Game().Start();
    Start();
    // This guards the premise: if the tall screen's corner also lay inside the short screen's
    // field, the check below would prove nothing.
    ASSERT_FALSE(FieldBounds().Contains(corner));
    EXPECT_TRUE(FieldBounds().Contains(WeaponAt(0).Position()));
}

TEST_F(WeaponGroupTest, APooledWeaponKeepsNothingOfItsLastUse) {
    Start(Bench({}));
    // The first use leaves a tutorial state, a foreign layer and a second position behind. It ends
    // at once, so anything still under way would carry over into the next use.
    Weapon& used = Weapons().CloneWeapon({0, 0}, {3, -5}, IdOf(1), false, eWeaponStateNow::TutorialIdle);
    used.LayerMask(Usefull::Layer_Tutorial);
    used.MoveOutGame();

    Weapon& reused = Weapons().CloneWeapon({-2, -3}, IdOf(2), eWeaponStateNow::TutorialIdle);
    ASSERT_EQ(&reused, &used);
    // The wait gives a movement left over from the first use time to show in the position.
    Game().Wait(1);
    EXPECT_EQ(reused.Position(), (Vec2{-2, -3}));
    EXPECT_EQ(reused.GetNode().Layer(), Usefull::Layer_Game);
    EXPECT_EQ(reused.SpriteRendererSword->SortingLayer(), "Weapon");
}

TEST_F(WeaponGroupTest, ADropMergesWithTheTwinBehindANearerStranger) {
    Start(Bench({}));
    Weapons().IniWeapon({-3, -5}, IdOf(2), eWeaponStateNow::Idle);
    Weapons().IniWeapon({1, -3}, IdOf(5), eWeaponStateNow::Idle);
    // The twin lies 0.6 away from the drop point, while the stranger of level 5 lies right on it.
    // Choosing the nearest weapon without comparing levels would find no merge.
    Weapons().IniWeapon({1.6f, -3}, IdOf(2), eWeaponStateNow::Idle);
    Carry({-3, -5}, {1, -3});
    // While the weapon is still held, the twin it would merge with is lit, and the dragged weapon
    // is not.
    EXPECT_GT(WeaponAt(2).SpriteRendererSword->Shine(), 0);
    EXPECT_EQ(WeaponAt(0).SpriteRendererSword->Shine(), 0);
    Game().Up();
    ASSERT_EQ(FieldLevels(), (Levels{5, 3}));
    // The merged weapon appears midway between the drop at 1 and the twin at 1.6.
    EXPECT_NEAR(WeaponAt(1).Position().x, 1.3f, 0.1f);
}

TEST_F(WeaponGroupTest, NewWeaponsFillTheQuadrantsInTurn) {
    Start(Bench({}));
    for (const Vec2 side : {Vec2{1, 1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{-1, -1}, Vec2{1, 1}}) {
        // Multiplying by the signs of the expected quadrant makes both parts positive just when
        // the weapon lies in it. The fifth side repeats the first, which shows that the turn
        // starts over.
        const Vec2 offset = (Weapons().CloneWeapon().Position() - FieldBounds().Center()) * side;
        EXPECT_TRUE(offset.x > 0 && offset.y > 0);
    }
}

/// The field as the player sees it, in window pixels: the felt inside its wooden frame, what sits on that frame, and
/// each weapon's picture and the box that takes its touches.
class FieldOnScreen {
public:
    // The tree is copied here once, so boxes and faults describe that moment; after weapons move,
    // a new object is needed. It is filled before the body runs, because At searches it.
    explicit FieldOnScreen(playtest::Driver& game) : screen_(game.Tree()) {
        // The pixels in one world unit. The two y axes run in opposite directions, hence the
        // absolute value.
        const float unit = std::abs(game.WorldToWindow({0, 1}).y - game.WorldToWindow({0, 0}).y);
        const Vec2 frame = Vec2::All(kFeltFrame * unit);
        const Rect felt = At("Field/Felt").rect;
        inside_ = {felt.min + frame, felt.max - frame};
        for (const char* path :
             {"Field/DamagePerSecond/AnimatorDPS", "MainBottom/weapon/sort", "MainBottom/weapon/Places"})
            onFrame_.push_back(At(path));
    }

    /// What goes wrong with this weapon, or nothing.
    std::string Fault(const Weapon& weapon) const {
        // The picture is tested, not the touch box. Both corners inside the felt mean that the
        // whole rectangle is inside, and the first fault found is the one returned.
        const Rect picture = Of(*weapon.SpriteRendererSword).rect;
        if (!inside_.Contains(picture.min) || !inside_.Contains(picture.max)) return "off the felt";
        for (const playtest::ScreenNode& thing : onFrame_) {
            if (!picture.Intersection(thing.rect).IsEmpty()) return "under " + thing.path;
        }
        return {};
    }
    /// Whether a tap at the centre of its box reaches it.
    bool CanBePicked(const Weapon& weapon) const { return Of(weapon).touchable; }
    Rect Box(const Weapon& weapon) const { return Of(weapon).rect; }
    Rect Felt() const { return At("Field/Felt").rect; }

    /// The middle of the widest row of weapons, a row being the boxes at one height.
    float WidestRowCenter(const std::vector<Weapon*>& weapons) const {
        // The key is the centre's height rounded to whole pixels, so tiny differences do not split
        // a row.
        std::map<int, std::pair<float, float>> rows;
        for (const Weapon* weapon : weapons) {
            const Rect box = Box(*weapon);
            // An existing row is left as it is by try_emplace and then widened; a new one starts
            // with this box's own edges.
            auto& [left, right] =
                rows.try_emplace(static_cast<int>(std::lround(box.Center().y)), box.min.x, box.max.x).first->second;
            left = std::min(left, box.min.x);
            right = std::max(right, box.max.x);
        }
        // The list must not be empty, since there is no largest element of nothing. A widest row
        // from 100 to 300 gives 200.
        const auto [left, right] =
            std::ranges::max(rows | std::views::values, {}, [](const auto& row) { return row.second - row.first; });
        return (left + right) / 2;
    }

private:
    /// The width of the wood around the felt, in world units.
    static constexpr float kFeltFrame = 0.26f;

    // The path is matched by its end, so callers can leave out the upper nodes; the first match
    // wins. The reference points into the snapshot and lives no longer than this object.
    const playtest::ScreenNode& At(std::string_view path) const {
        const auto found = std::ranges::find_if(screen_, [&](const auto& node) { return node.path.ends_with(path); });
        if (found == screen_.end()) throw std::runtime_error(std::string(path) + " is not on the screen");
        return *found;
    }
    // Compares node addresses, because several weapons can share a path.
    const playtest::ScreenNode& Of(const Component& component) const {
        const auto found =
            std::ranges::find_if(screen_, [&](const auto& node) { return node.node.Get() == &component.GetNode(); });
        if (found == screen_.end()) throw std::runtime_error("a weapon is not on the screen");
        return *found;
    }

    std::vector<playtest::ScreenNode> screen_;
    Rect inside_;
    std::vector<playtest::ScreenNode> onFrame_;
};

/// The window heights, over a width of 540, of the six screen shapes that the game lays out for.
constexpr std::array kShapes{720, 864, 960, 1080, 1170, 1260};

// Restarts the game on a given window shape and tests every weapon's picture against the felt.
class FieldShapeTest : public FieldTest {
protected:
    void StartOnShape(int height, const SaveBuilder& save) {
        Game().Crash();
        Game().Settings().size = device::ScreenSize{540, height};
        Game().Start();
        Start(save);
    }
    void ExpectAllOnTheFelt() {
        // Weapons may still be moving to their places, so the snapshot waits a second.
        Game().Wait(1);
        const FieldOnScreen field(Game());
        for (const Weapon* weapon : Weapons().Weapons())
            EXPECT_EQ(field.Fault(*weapon), "")
                << weapon->ID << " at " << weapon->Position().x << ", " << weapon->Position().y;
    }
};

TEST_F(FieldShapeTest, ASortedFieldLiesInTheMiddleOfTheFeltClearOfWhatSitsOnItsFrame) {
    // Platforms that give their weapons back may fill the field beyond its places, as far as the save allows.
    Game();
    const int most = ResourceStation::LoadJson<ValueTable>().WeaponMaxCount() + 4;
    for (const int height : kShapes) {
        Levels levels;
        for (int index = 0; index < most; ++index) levels.push_back(1 + index % 9);
        StartOnShape(height, Bench(levels));
        ASSERT_EQ(Weapons().WeaponCountNow(), most);
        // The counts fall because the loop below can just take weapons away, always the one after
        // the last to be kept.
        for (const int count : {most, most - 4, 9, 3, 1}) {
            SCOPED_TRACE(Format("{0} weapons on 540 x {1}", count, height));
            while (Weapons().WeaponCountNow() > count) WeaponAt(count).MoveOutGame();
            Weapons().SortOutWeapon();
            ExpectAllOnTheFelt();

            const FieldOnScreen field(Game());
            const float weaponWidth = field.Box(WeaponAt(0)).Size().x;
            // The row may be off the middle by a sixth of a weapon's width.
            EXPECT_NEAR(field.WidestRowCenter(Weapons().Weapons()), field.Felt().Center().x, weaponWidth / 6);
            for (int index = 0; index < count; ++index) {
                EXPECT_TRUE(field.CanBePicked(WeaponAt(index))) << index;
                // A restart brings every weapon back inside the field, so a sorted one must lie there already.
                EXPECT_TRUE(FieldBounds().Contains(WeaponAt(index).Position())) << index;
                if (index == 0) continue;
                // Each box is compared with the one before it. Less than one pixel of overlap in
                // either direction passes, so neighbours may touch along an edge.
                const Rect overlap = field.Box(WeaponAt(index)).Intersection(field.Box(WeaponAt(index - 1)));
                EXPECT_TRUE(overlap.Size().x < 1 || overlap.Size().y < 1) << index;
            }
        }
    }
}

TEST_F(FieldShapeTest, ClonedAndBoughtWeaponsLandOnTheFeltClearOfWhatSitsOnItsFrame) {
    for (const int height : kShapes) {
        SCOPED_TRACE(Format("540 x {0}", height));
        StartOnShape(height, Bench({}));
        // New weapons land anywhere in the field's bounds, so their corners, and the middle of the top edge under the
        // damage pill, are the worst places.
        const Rect bounds = FieldBounds();
        for (const Vec2 place : {bounds.min, bounds.max, Vec2{bounds.min.x, bounds.max.y},
                                 Vec2{bounds.max.x, bounds.min.y}, Vec2{bounds.Center().x, bounds.max.y}})
            Weapons().IniWeapon(place, IdOf(40), eWeaponStateNow::Idle);
        // Both ways of cloning are used, with a free choice of weapon and with levels 1 to 12.
        for (int index = 0; index < 12; ++index) {
            Weapons().CloneWeapon();
            Weapons().CloneWeapon(IdOf(1 + index));
        }
        ExpectAllOnTheFelt();
    }
}

class AutoMergeTest : public FieldTest {
protected:
    // True once a pair is on its way, false if none sets out within 4.5 s. The caller acts right
    // after it, while the flight lasts.
    [[nodiscard]] bool WaitForFlight() {
        const AutoMerge& merger = *Weapons().GetNode().Get<AutoMerge>();
        return Game().WaitUntil([&] { return merger.AutoMergeStateNow == eAutoMergeStateNow::Merge; }, 4.5);
    }
    static SaveBuilder Merging(const Levels& field) { return Bench(field).Tips(SaveBuilder::kAllTips); }
};

TEST_F(AutoMergeTest, MergesTheBestPairThatHasANextWeaponAndSaves) {
    // The 40s are the highest pair, but nothing comes after them, so the 3s are next in line. The
    // 2s must still be apart after the restart.
    Start(Merging({40, 40, 3, 3, 2, 2}));
    ASSERT_TRUE(WaitForFlight());
    Game().Wait(0.4);
    CrashAndRestart();
    EXPECT_EQ(FieldLevels(), (Levels{40, 40, 4, 2, 2}));
}

TEST_F(AutoMergeTest, LeavesTheTwinsOfADraggedWeaponAlone) {
    Start(Merging({3, 3, 3}));
    // Two 3s still lie on the field and could merge with each other, yet no flight may start while
    // the third is in the hand.
    Carry(WeaponAt(0).Position(), {0, -5.5f});
    EXPECT_FALSE(WaitForFlight());
}

TEST_F(AutoMergeTest, APairClaimedInFlightIsNotMergedASecondTime) {
    Start(Merging({3, 3, 2, 2}));
    ASSERT_TRUE(WaitForFlight());
    // The flying pair is set idle and merged by hand. If the flight then finished its own merge
    // too, the field would not be 4, 2, 2.
    Weapons().SetWeaponsIdle();
    WeaponAt(0).SetState(eWeaponStateNow::Merge, WeaponAt(1));
    Game().Wait(0.5);
    ASSERT_EQ(FieldLevels(), (Levels{4, 2, 2}));

    ASSERT_TRUE(WaitForFlight());
    // One half of the flying pair of 2s, at indexes 1 and 2, is set idle. The merge must be
    // dropped, and the other half must become idle as well instead of waiting in its merge state.
    WeaponAt(1).SetState(eWeaponStateNow::Idle);
    Game().Wait(0.5);
    ASSERT_EQ(FieldLevels(), (Levels{4, 2, 2}));
    EXPECT_EQ(WeaponAt(2).WeaponStateNow, eWeaponStateNow::Idle);
}

}  // namespace
}  // namespace game
