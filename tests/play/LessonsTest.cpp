// The tutorial as shipped, played by the bot: straight through, killed at every step, and by a player who fumbles.
#include <map>
#include <set>

#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "game/battle/GameSystem.h"
#include "game/battle/stage/StageManager.h"
#include "game/field/Platform.h"
#include "game/field/PlatformGroup.h"
#include "game/field/Weapon.h"
#include "game/field/WeaponGroup.h"
#include "game/foundation/UIStation.h"
#include "game/foundation/Usefull.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/tutorial/TutorialSystem.h"
#include "playtest/bot/Bot.h"
#include "playtest/bot/HintHand.h"
#include "support/GameTest.h"
#include "support/Worth.h"

namespace game {
namespace {

using playtest::Bot;
using Tip = eFeatureTip;

constexpr Tip kOpeningTips =
    Tip::GameOpening | Tip::DragToPlatform | Tip::MergeWeapon | Tip::ClickStaff | Tip::MergeWeapon2;
// The weapon shop opens with weapon 4 and its lesson comes before the boxes'.
constexpr Tip kShopAndBoxTips = Tip::Weapon1_4 | Tip::Weapon1_6 | Tip::IAP | Tip::FreeGacha;
constexpr Tip kLateLevelTips = Tip::PlayerLv7 | Tip::PlayerLv10 | Tip::PlayerLv12 | Tip::PlayerLv15;

/// A save from just before some tips are taught.
struct Lesson {
    std::string name;
    SaveBuilder save;
    Tip teaches = Tip::None;
};

void PrintTo(const Lesson& lesson, std::ostream* out) {
    *out << lesson.name;
}

/// Every tip is done but those taught and those that come later.
Lesson LateLesson(std::string name, Tip teaches, Tip later, int level, int bestWeapon) {
    const std::string best = Format("Weapon1_{0}", bestWeapon);
    SaveBuilder save = SaveBuilder::Veteran();
    save.Tips(static_cast<int>(AllFeatureTips()) & ~static_cast<int>(teaches | later)).Scene("Level", level);
    save.OwnedUpTo(bestWeapon).Platforms({best}).Field({"Weapon1_1", "Weapon1_2"});
    return {std::move(name), std::move(save), teaches};
}

/// The next merge makes a weapon that is new.
Lesson WeaponLesson(std::string name, Tip teaches, Tip later, int newWeapon) {
    Lesson lesson = LateLesson(std::move(name), teaches, later, 15, newWeapon - 1);
    lesson.save.Field({Format("Weapon1_{0}", newWeapon - 1), "Weapon1_1"});
    return lesson;
}

/// The next monster brings that level.
Lesson LevelLesson(std::string name, Tip teaches, Tip later, int level) {
    Lesson lesson = LateLesson(std::move(name), teaches, later, level - 1, 7);
    lesson.save.Scene("Exp", 1'000'000).Scene("Chapter", 2);
    return lesson;
}

std::vector<Lesson> AllLessons() {
    const Tip afterWeapon6 = Tip::Weapon1_7 | Tip::PopupRate;
    const Tip afterWeapon5 = Tip::PlayerHead | afterWeapon6;
    const Tip platform2 = Tip::PlayerLv5 | Tip::DragToPlatform2;
    Lesson boss = LateLesson("Boss", Tip::SlideAttck, platform2 | kLateLevelTips, 3, 7);
    boss.save.Scene("Stage", 9);
    Lesson boxes = WeaponLesson("ShopAndBoxes", kShopAndBoxTips, Tip::Weapon1_5 | afterWeapon5, 4);
    boxes.save.Scene("IsGetAnyGacha", false);
    // The portrait's lesson waits for the shop and the free box, and the walk after weapon 5 finds it.
    Lesson daily = WeaponLesson("DailyAndPortrait", Tip::Weapon1_5 | Tip::PlayerHead, afterWeapon6, 5);
    daily.save.Root("GotTodayReward", false);
    return {
        {"Opening", SaveBuilder(), kOpeningTips},
        boss,
        boxes,
        daily,
        WeaponLesson("Weapon7", Tip::Weapon1_7, Tip::PopupRate, 7),
        WeaponLesson("Rating", Tip::PopupRate, Tip::None, 12),
        LevelLesson("Level3", Tip::PlayerLv3, platform2 | kLateLevelTips, 3),
        LevelLesson("SecondPlatform", platform2, kLateLevelTips, 5),
        LevelLesson("Level7", Tip::PlayerLv7, kLateLevelTips, 7),
        LevelLesson("Level10", Tip::PlayerLv10, Tip::PlayerLv12 | Tip::PlayerLv15, 10),
        LevelLesson("Level12", Tip::PlayerLv12, Tip::PlayerLv15, 12),
        LevelLesson("Level15", Tip::PlayerLv15, Tip::None, 15),
    };
}

TutorialSystem& Tutorial() {
    return TutorialSystem::Instance();
}

class LessonsTest : public GameTest {
protected:
    /// Lets the bot play until those tips are done and the screen is the player's again.
    [[nodiscard]] bool Finish(Tip tips) {
        const auto isOver = [tips] {
            return Tutorial().HadTip(tips) && !Tutorial().IsTeaching() && !UIStation::HaveAnyPopupOpen();
        };
        return Bot(Game()).PlayUntil(isOver, 600);
    }

    /// Nothing is left dimmed, lifted, locked or held.
    void ExpectFreePlay() {
        // The guide takes a moment to leave, and a level-up may begin the next lesson meanwhile.
        do {
            ASSERT_TRUE(Finish(Tip::None));
            Game().Wait(0.5);
        } while (Tutorial().IsTeaching() || UIStation::HaveAnyPopupOpen());
        for (const playtest::ScreenNode& node : Game().Tree()) {
            if (node.path.starts_with("Theater/DamageParent")) continue;
            EXPECT_FALSE(node.path.starts_with("Theater") || node.path.starts_with("Finger")) << node.path;
        }
        GameSystem& game = GameSystem::Instance();
        EXPECT_TRUE(game.CameraMain->IsRaycasterEnabled());
        EXPECT_EQ(game.CameraMain->EventMask() & Usefull::LAYERMASK_Normal, Usefull::LAYERMASK_Normal);
        EXPECT_TRUE(FindNode("CanvasMain").Get<Canvas>()->IsRaycasterEnabled());
        for (const Weapon* weapon : game.WeaponGroup().Weapons()) {
            EXPECT_EQ(weapon->GetNode().Layer(), Usefull::Layer_Game);
            EXPECT_NE(weapon->WeaponStateNow, eWeaponStateNow::TutorialIdle);
        }
        for (int number = 1; number <= Tutorial().NumOfUnlockPlatform(); ++number) {
            const ePlatformStateNow state = game.PlatformGroup().GetPlatform(number).PlatformStateNow;
            EXPECT_NE(state, ePlatformStateNow::Locked);
            EXPECT_NE(state, ePlatformStateNow::TutorialAttack);
        }
        Game().Key("Escape");
        EXPECT_TRUE(Game().WaitFor("PopupQuit", 1));
    }

    void ExpectAnotherVictory() {
        PlayerDataSystem& player = PlayerDataSystem::Instance();
        const auto place = [&] { return std::pair(player.GetChapter(), player.GetStage()); };
        const auto before = place();
        EXPECT_TRUE(Bot(Game()).PlayUntil([&] { return place() != before; }, 90));
    }
};

class ScreenShapeLessonsTest : public LessonsTest, public testing::WithParamInterface<int> {};

// The bot touches exactly where the hand does, so a hand that points beside its target stalls the lesson.
TEST_P(ScreenShapeLessonsTest, HandLeadsThroughEveryLessonAndStaysInSight) {
    settings.size = {540, GetParam()};
    std::set<std::string> rowsWithHand;
    for (const Lesson& lesson : AllLessons()) {
        SCOPED_TRACE(lesson.name);
        Start(lesson.save);
        int framesShown = 0;
        const auto watch = Game().afterFrame.Add([&] {
            const std::string& row = Tutorial().CurrentStep().Step;
            framesShown = playtest::IsHandShowing() ? framesShown + 1 : 0;
            // By then the guide's bubble has opened, and the bot has not yet answered.
            if (framesShown != 12) return;
            rowsWithHand.insert(row);
            const Rect window{{}, Game().WindowSize()};
            EXPECT_TRUE(window.Contains(Game().Locate("Finger/Hand"))) << row;
            const std::optional<playtest::ScreenNode> line = Game().Find("Theater/dialog");
            ASSERT_TRUE(line) << row;
            EXPECT_TRUE(window.Contains(line->rect.min) && window.Contains(line->rect.max) && !line->overflows) << row;
        });
        EXPECT_TRUE(Finish(lesson.teaches)) << "stuck at row " << Tutorial().CurrentStep().Step;
        Game().afterFrame.Remove(watch);
        ExpectFreePlay();
        Game().Crash();
        Game().Start();
    }
    for (const char* row : {"d3", "m5", "c3", "s5", "b2", "w6c", "i2", "f2", "h2", "t5"}) {
        EXPECT_TRUE(rowsWithHand.contains(row)) << row;
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, ScreenShapeLessonsTest, testing::Values(720, 864, 960, 1080, 1170, 1260));

TEST_F(LessonsTest, NewPlayerIsFreeWithinTwoMinutesAndBeatsTheFirstBoss) {
    Bot bot(Game());
    ASSERT_TRUE(bot.PlayUntil([] { return Tutorial().IsUnforce(); }, 120));
    ASSERT_TRUE(bot.PlayUntil([] { return PlayerDataSystem::Instance().GetChapter() == 2; }, 300));
    EXPECT_TRUE(Tutorial().HadTip(kOpeningTips | Tip::SlideAttck));
}

// Before the shop's lesson came with weapon 4, a save could have had the boxes' lessons and not the shop's.
TEST_F(LessonsTest, SaveThatMissedOnlyTheShopGetsTheShopsLessonAndNoOtherAgain) {
    const Tip had = kOpeningTips | Tip::SlideAttck | Tip::Weapon1_4 | Tip::Weapon1_5 | Tip::IAP | Tip::FreeGacha;
    Start(SaveBuilder::Veteran()
              .Tips(static_cast<int>(had))
              .Scene("Level", 2)
              .OwnedUpTo(5)
              .Platforms({"Weapon1_5"})
              .Field({"Weapon1_1", "Weapon1_2"}));
    std::set<std::string> rows;
    const auto watch = Game().afterFrame.Add([&] { rows.insert(Tutorial().CurrentStep().Step); });
    EXPECT_TRUE(Finish(Tip::Weapon1_6 | Tip::PlayerHead)) << "stuck at row " << Tutorial().CurrentStep().Step;
    Game().afterFrame.Remove(watch);
    EXPECT_TRUE(rows.contains("w6c"));
    EXPECT_FALSE(rows.contains("i1") || rows.contains("i2"));
    ExpectFreePlay();
}

class EachLessonTest : public LessonsTest, public testing::WithParamInterface<Lesson> {};

// A kill leaves nothing but the stored save, so every save that the lesson passes through stands for one.
TEST_P(EachLessonTest, SurvivesAKillAtEveryStep) {
    struct Moment {
        std::string save;
        std::string row;
        std::int64_t worth = 0;
    };
    std::map<std::string, Moment> moments;
    Start(GetParam().save);
    std::string lastSave;
    const auto watch = Game().afterFrame.Add([&] {
        const std::string save = Game().GetDevice().Preferences().GetString("GameSave1");
        if (std::exchange(lastSave, save) == save) return;
        const Json root = Json::Parse(save);
        const Json& scene = root["SceneDatas"]["1"];
        const std::string key = Format("{0} {1} {2} {3} {4}", root["FeatureTip"].Dump(), scene["MaxWeapon"].Dump(),
                                       scene["Level"].Dump(), scene["Stage"].Dump(), Tutorial().CurrentStep().Step);
        // The opening's weapons are gifts that a restart gives again; the test of the end counts those.
        const bool isOwned = Tutorial().HadTip(kOpeningTips) && GetParam().teaches != kOpeningTips;
        moments.try_emplace(key, Moment{save, Tutorial().CurrentStep().Step, isOwned ? WeaponsWorth() : 0});
    });
    ASSERT_TRUE(Finish(GetParam().teaches));
    Game().afterFrame.Remove(watch);
    ASSERT_GE(moments.size(), 2u);

    for (const auto& [key, moment] : moments) {
        SCOPED_TRACE("killed at " + key);
        Game().Crash();
        Game().Start();
        WriteSave(moment.save);
        Start();
        EXPECT_GE(WeaponsWorth(), moment.worth);
        ASSERT_TRUE(Finish(GetParam().teaches)) << "stuck at row " << Tutorial().CurrentStep().Step;
        EXPECT_GE(WeaponsWorth(), 4);
        ExpectFreePlay();
        ExpectAnotherVictory();
    }
}

TEST_P(EachLessonTest, SurvivesAPlayerWhoTouchesTheWrongThings) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        SCOPED_TRACE(seed);
        Start(GetParam().save);
        RandomStream dice(seed);
        // Half of the touches land on a weapon or a platform, where they can do most harm.
        const auto anywhere = [&] {
            std::vector<Vec2> pieces;
            for (const Weapon* weapon : GameSystem::Weapon_Group().Weapons()) pieces.push_back(weapon->Position());
            for (const Platform* p : GameSystem::Instance().PlatformGroup().Platforms) pieces.push_back(p->Postion());
            const int pick = dice.Range(0, 2 * static_cast<int>(pieces.size()));
            if (pick < std::ssize(pieces)) return Game().WorldToWindow(pieces[pick]);
            return Game().WindowSize() * Vec2{dice.Range(0.f, 1.f), dice.Range(0.f, 1.f)};
        };
        Bot bot(Game());
        for (int round = 0; round < 200 && !Tutorial().HadTip(GetParam().teaches); ++round) {
            for (int touch = 0; touch < 8; ++touch) {
                const std::int64_t worth = WeaponsWorth();
                const Vec2 from = anywhere();
                touch % 2 == 0 ? Game().Tap(from) : Game().Drag(from, anywhere());
                ASSERT_GE(WeaponsWorth(), worth);
            }
            bot.Play(0.1);
        }
        ASSERT_TRUE(Finish(GetParam().teaches)) << "stuck at row " << Tutorial().CurrentStep().Step;
        ExpectFreePlay();
        ExpectAnotherVictory();
        Game().Crash();
        Game().Start();
    }
}

INSTANTIATE_TEST_SUITE_P(Tips, EachLessonTest, testing::ValuesIn(AllLessons()), testing::PrintToStringParamName());

}  // namespace
}  // namespace game
