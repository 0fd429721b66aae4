/*
 * Covers the upper part of the HUD: stage icons and progress texts, the boss button and timer, the
 * chapter banner, damage numbers, the money, gem and level counters, and the portrait. Several
 * displays lag behind the game's values on purpose, changing when a flying coin, gem or star
 * lands, so the tests change the value first, launch the flyers and then check before and after
 * landing.
 */
#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/battle/GameSystem.h"
#include "game/battle/effects/Damage.h"
#include "game/foundation/UIStation.h"
#include "game/hud/CanvasMain.h"
#include "game/hud/CanvasTopCenter.h"
#include "game/progress/ValueSystem.h"
#include "support/GameTest.h"

namespace game {
namespace {

class TopBarTest : public GameTest {
protected:
    CanvasMain& Hud() { return GameSystem::Instance().CanvasMain(); }
    // Some elements are hidden by their alpha while their nodes remain, so this looks at the
    // graphic itself. The node has to exist and carry a Graphic.
    bool IsShown(std::string_view name) { return FindNode(name).Get<Graphic>()->Alpha() > 0; }
};

TEST(StageIcons, ShowTheLastChapterThisOneAndTheNextTwo) {
    // The last digit follows the chapter number in threes: 20 leaves a remainder of 2 and shows
    // 02_2. Coming chapters beyond the current ten are counted afresh, so from 20 the next two are
    // 03_1 and 03_2, although chapter 21 shows itself as 03_3. Chapter 1 has none before it and
    // repeats its own icon, and from 50 the art stays in set 03.
    const std::pair<int, std::array<std::string, 4>> cases[] = {
        {1, {"01_1", "01_1", "01_2", "01_3"}},  {9, {"01_2", "01_3", "01_1", "02_1"}},
        {10, {"01_3", "01_1", "02_1", "02_2"}}, {11, {"02_1", "02_2", "02_3", "02_1"}},
        {20, {"02_1", "02_2", "03_1", "03_2"}}, {21, {"03_1", "03_3", "03_1", "03_2"}},
        {50, {"03_1", "03_2", "03_1", "03_2"}},
    };
    for (const auto& [chapter, icons] : cases) EXPECT_EQ(CanvasTopCenter::StageIconNames(chapter), icons) << chapter;
}

TEST_F(TopBarTest, ShowsTheSavedProgress) {
    Start(SaveBuilder::Veteran().Money("12345").Gems(148).Scene("Chapter", 4).Scene("Stage", 6));
    Game().Wait(5);
    EXPECT_EQ(TextOf("CanvasMoney/Amount"), "12.34K");
    EXPECT_EQ(TextOf("CanvasGem/Amount"), "148");
    EXPECT_EQ(TextOf("TextLevel"), "15");
    EXPECT_EQ(TextOf("TextChapter"), "4");
    // The text is one behind the saved stage: 6 is shown as 5 of 9.
    EXPECT_EQ(TextOf("TextStage"), "5/9");
    EXPECT_FALSE(IsShown("ImageSkipToBoss"));
    EXPECT_FALSE(IsShown("ImageTimerFill"));
}

TEST_F(TopBarTest, AfterALostFightTheButtonLeadsBackToTheBoss) {
    // So far on that the dragon cannot end the fight while the timer is watched.
    Start(SaveBuilder::Veteran().Scene("Chapter", 30).Scene("Stage", 11).Scene("IsLoseBoss", true));
    Game().Wait(5);
    EXPECT_FALSE(IsShown("TextStage"));

    Tap("ImageSkipToBoss");
    // The button stops taking touches with the first tap, so the fight cannot be asked for twice.
    EXPECT_FALSE(FindNode("ImageSkipToBoss").Get<Image>()->IsTouchable());
    EXPECT_TRUE(Game().WaitFor("AnimatorBossShow/Band", 2));
    ASSERT_TRUE(Game().WaitUntil([&] { return IsShown("ImageTimerFill"); }));
    EXPECT_TRUE(IsShown("ImageBossIcon"));
    // Taken as soon as the bar appears, so the later width is compared with a nearly full bar and
    // not with a fixed number of pixels.
    const float full = Game().Find("ImageTimerFill").value().rect.Size().x;
    Game().Wait(10);
    EXPECT_LT(Game().Find("ImageTimerFill").value().rect.Size().x, full * 0.9f);
}

TEST_F(TopBarTest, TheChapterBannerWaitsForPopups) {
    Start(SaveBuilder::Veteran().Scene("Chapter", 11));
    // With nothing open, the back key brings up a popup; the second press below closes it again.
    Game().Key("Escape");
    ASSERT_TRUE(Game().WaitUntil(UIStation::HaveAnyPopupOpen));
    // The request is made while the popup is open and is not repeated, so the HUD has to remember
    // it until the popup is gone.
    Hud().ShowNewChapter();
    Game().Wait(1);
    EXPECT_FALSE(IsOnScreen("ImageNewChapter"));

    Game().Key("Escape");
    ASSERT_TRUE(Game().WaitFor("ImageNewChapter", 1));
    EXPECT_EQ(Game().Find("ImageNewChapter")->sprite, "BannerLand");
}

TEST_F(TopBarTest, ABurstOfHitsIsSpreadOutAndCutShort) {
    Start(SaveBuilder::Veteran());
    const Node& numbers = FindNode("DamageGroup");
    // Nine hits arrive in one frame and one number appears at once. Hit 1 alone is critical, which
    // marks the first number to come out of the queue.
    for (int hit = 0; hit < 9; ++hit) Hud().SetDamage(hit, hit == 1, eDamage::Normal);
    EXPECT_EQ(numbers.ChildCount(), 1);
    Game().Wait(0.8);
    // The first appeared at once and five waited.
    EXPECT_EQ(numbers.ChildCount(), 6);
    EXPECT_NE(numbers.Child(1).Get<CriticalDamage>(), nullptr);
}

TEST_F(TopBarTest, CountersCatchUpWhenTheFirstFlyerLands) {
    Start(SaveBuilder::Veteran().Money("100").Gems(5));
    // The values change before the flyers start, yet the counter must go on showing 100 until one
    // lands.
    ValueSystem::Instance().AddMoney(BigValue(900));
    ValueSystem::Instance().AddFreeGem(20);
    Hud().CreateCoins({}, 0, 200);
    Hud().CreateGems({}, 8, 200);
    // A count of 0 still sends one coin, since without a flyer nothing would bring the counter up
    // to date.
    EXPECT_EQ(FindNode("CanvasMoney/Flyers").ChildCount(), 1);
    EXPECT_EQ(FindNode("CanvasGem/Flyers").ChildCount(), 8);
    Game().Wait(1.1);
    EXPECT_EQ(TextOf("CanvasMoney/Amount"), "100");

    Game().Wait(3);
    EXPECT_EQ(TextOf("CanvasMoney/Amount"), "1000");
    EXPECT_EQ(TextOf("CanvasGem/Amount"), "25");
    EXPECT_FALSE(IsOnScreen("FlyingGem"));
    EXPECT_FLOAT_EQ(FindNode("CanvasGem/Icon").LocalScale().x, 0.8f);
}

TEST_F(TopBarTest, TheLevelRisesWhenTheLastStarLands) {
    Start(SaveBuilder::Veteran());
    // The delay keeps the level on screen at 15 although the experience has already been added.
    ValueSystem::Instance().AddExp(1'000'000, /*delay=*/true);
    Hud().CreateExpStars({0, 5}, /*isBoss=*/true);
    EXPECT_EQ(FindNode("RectTransformExpStars").ChildCount(), 10);
    // The two waits bracket the last landing: still 15 after 1.3 seconds, 16 after 1.6.
    Game().Wait(1.3);
    EXPECT_EQ(TextOf("TextLevel"), "15");
    Game().Wait(0.3);
    EXPECT_EQ(TextOf("TextLevel"), "16");
}

TEST_F(TopBarTest, ACounterRisesAboveThePopupsOnlyWhileAskedTo) {
    Start(SaveBuilder::Veteran());
    const Canvas& counter = *FindNode("CanvasMoney").Get<Canvas>();
    Hud().OverrideCanvasMoney(true);
    EXPECT_EQ(counter.KeyWithin({}), (SortKey{*SortingLayerIndex("Popup"), 10}));
    Hud().OverrideCanvasMoney(false);
    // Switching off must restore the empty key, or the counter would stay above the popups for
    // good.
    EXPECT_EQ(counter.KeyWithin({}), SortKey{});
}

TEST_F(TopBarTest, ALentPortraitOpensTheAlbumAndComesHome) {
    Start(SaveBuilder::Veteran());
    Game().Wait(1);
    const Vec2 middle = FindNode("Character").Position();
    EXPECT_LT(Distance(Hud().HeadPosition(), middle), 0.01f);
    // Lends the portrait to another parent; the tap has to queue the album and also return it to
    // PlayerGroup at the same place.
    Hud().SetHead(Hud().MainBottomTran());
    Tap("Character");
    EXPECT_TRUE(UIStation::Instance().IsLiningUp(eUI::Album));
    EXPECT_EQ(FindNode("ImageHead").Parent()->Name(), "PlayerGroup");
    EXPECT_LT(Distance(FindNode("Character").Position(), middle), 0.01f);
}

}  // namespace
}  // namespace game
