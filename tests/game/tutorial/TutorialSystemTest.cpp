// The director's own rules, on small scripts written for the purpose.
#include "game/tutorial/TutorialSystem.h"

#include "engine/scene/Camera.h"
#include "game/battle/GameSystem.h"
#include "game/field/Platform.h"
#include "game/field/PlatformGroup.h"
#include "game/field/Weapon.h"
#include "game/field/WeaponGroup.h"
#include "game/foundation/ResourceStation.h"
#include "game/foundation/UIStation.h"
#include "game/foundation/Usefull.h"
#include "game/popups/PopupLevelUp.h"
#include "game/tutorial/Finger.h"
#include "support/GameTest.h"

namespace game {
namespace {

// Runs the tutorial director on scripts of a few JSON rows and reads its state between reports.
// Tips are bits: 4096 in a row's ID, TouchTip or HadTip is kFirst, 67108864 is kSecond and 524288
// is DragToPlatform2.
class TutorialSystemTest : public GameTest {
protected:
    static constexpr eFeatureTip kFirst = eFeatureTip::PlayerHead;
    static constexpr eFeatureTip kSecond = eFeatureTip::PopupRate;

    /// Starts with three tips open and with these rows in place of the game's script.
    void StartScript(std::string_view rows, SaveBuilder save = SaveBuilder::Veteran()) {
        // These bits are removed from the finished tips, as a lesson whose tip is done would not
        // start.
        const int open = static_cast<int>(kFirst | kSecond | eFeatureTip::DragToPlatform2);
        // Without the tips that they build on, none of the game's own lessons begins.
        Start(save.Tips(SaveBuilder::kAllTips & ~open &
                        ~static_cast<int>(eFeatureTip::FreeGacha | eFeatureTip::SlideAttck)));
        // Assigned through the reference that LoadJson returns, so the director finds these rows
        // at its next lookup. It comes after Start, with the check below making sure that no
        // lesson is still on a row of the replaced table.
        ResourceStation::LoadJson<TutorialTable>() = TutorialTable(Json::Parse(rows));
        ASSERT_FALSE(Director().IsTeaching());
        // What the start itself logged must not satisfy a later check.
        log.Clear();
    }

    static TutorialSystem& Director() { return TutorialSystem::Instance(); }
    static const std::string& Row() { return Director().CurrentStep().Step; }
    static WeaponGroup& Field() { return GameSystem::Weapon_Group(); }
    static Platform& SecondPlatform() { return GameSystem::Instance().PlatformGroup().GetPlatform(2); }
};

// Follows one chain by hand: rows move on by the report they wait for, and a link to a row that
// does not exist ends the chain with a log entry.
TEST_F(TutorialSystemTest, ChainWaitsForItsReportsAndSavesItsTip) {
    StartScript(R"({
        "a": {"ID": "00004096", "TouchCondition": "ClickWheel", "NextStep": "b"},
        "b": {"ID": "00004096", "TouchCondition": "CloseLevelUp", "TouchParameter1": "15", "TouchTip": "4096",
              "NextStep": "missing"}})");
    Director().ActiveTipTask("PlayerHead");
    EXPECT_FALSE(Director().CanEscape());

    // Just the first ClickWheel counts. The empty report and CloseLevelUp come while row a waits
    // for the wheel, and the second ClickWheel meets row b, which waits for something else. An
    // early report is not remembered, so b still needs its own below.
    for (const char* report : {"", "CloseLevelUp", "ClickWheel", "ClickWheel"}) Director().DoneStep(report);
    EXPECT_EQ(Row(), "b");
    Director().DoneStep("CloseLevelUp");
    EXPECT_FALSE(Director().IsTeaching());
    EXPECT_TRUE(log.Contains("Not ContainsKey : missing"));
    EXPECT_TRUE(log.Contains("TouchTip(PlayerHead) : GameOpening, MergeWeapon, "));
    // Looks at the stored save, so the tip would also be done after a restart.
    EXPECT_NE(StoredSave()["FeatureTip"].AsInt() & 4096, 0);

    // The same call that began the chain above now does nothing, because its tip is done.
    Director().ActiveTipTask(kFirst);
    EXPECT_FALSE(Director().IsTeaching());
}

// A link into a lesson that is over ends the chain, and the walk goes on to one that is not; the chain's own rows
// still play when their tip is done already.
TEST_F(TutorialSystemTest, FinishedLessonIsNeverEnteredAgain) {
    // The first row finishes tip 4096, yet ownAgain has the same ID and still gives its weapon.
    // Its link leads to tip 1024, which StartScript left finished, so the chain stops there and
    // the walk takes up next, whose tip is open.
    StartScript(R"({
        "own": {"ID": "00004096", "Event": "DoneStep", "TouchTip": "4096", "NextStep": "ownAgain"},
        "ownAgain": {"ID": "00004096", "Event": "CloneWeapon", "Parameter1": "Weapon1_3", "Parameter2": "1",
                     "TouchCondition": "HaveWeapon", "TouchParameter1": "Weapon1_3", "TouchParameter2": "1",
                     "TouchTip": "4096", "NextStep": "over"},
        "over": {"ID": "00001024", "Event": "CloneWeapon", "Parameter1": "Weapon1_4", "Parameter2": "1",
                 "TouchCondition": "HaveWeapon", "TouchParameter1": "Weapon1_4", "TouchParameter2": "1",
                 "TouchTip": "1024"},
        "next": {"ID": "67108864", "Event": "DoneStep", "TouchTip": "67108864"}})");
    Director().ActiveTipTask(kFirst);
    Game().Wait(4);
    // One Weapon1_3 shows that ownAgain ran, and the absence of Weapon1_4 that over did not.
    EXPECT_EQ(Field().GetWeapons("Weapon1_3").size(), 1u);
    EXPECT_TRUE(Field().GetWeapons("Weapon1_4").empty());
    EXPECT_TRUE(Director().HadTip(kSecond));
    EXPECT_FALSE(Director().IsTeaching());
}

TEST_F(TutorialSystemTest, StartTestsDecideWhetherARowMayBegin) {
    // The script stays empty, as the rows are tested directly. The save supplies what they ask
    // about: three kinds of weapon owned and two Weapon1_1 on the field.
    StartScript("{}", SaveBuilder::Veteran().OwnedUpTo(3).Field({"Weapon1_1", "Weapon1_1"}));
    // HadTip is a mask in which each bit must be done: 3 is 1 + 2 and passes, while 4097 is 4096 +
    // 1 and fails on the open 4096. A mask that is no number and an unknown condition do not hold
    // a row back, but a count that is no number does. Per3MaxWeapon fails for 0 like for 2.
    const std::pair<const char*, bool> cases[] = {
        {R"("HadTip": "3", "Level": 15, "PreCondition": "Unheard")", true},
        {R"("HadTip": "4097")", false},
        {R"("HadTip": "soon")", true},
        {R"("Level": 16)", false},
        {R"("PreCondition": "HaveWeapon", "PreParamet1": "Weapon1_1", "PreParamet2": "2")", true},
        {R"("PreCondition": "HaveWeapon", "PreParamet1": "Weapon1_1", "PreParamet2": "two")", false},
        {R"("PreCondition": "MaxWeapon", "PreParamet1": "Weapon1_5")", false},
        {R"("PreCondition": "Per3MaxWeapon", "PreParamet1": "3")", true},
        {R"("PreCondition": "Per3MaxWeapon", "PreParamet1": "2")", false},
        {R"("PreCondition": "Per3MaxWeapon", "PreParamet1": "0")", false},
        {R"("PreCondition": "IsOpen", "PreParamet1": "Nowhere")", false},
        {R"("PreCondition": "BossShow")", false},
    };
    for (const auto& [fields, passes] : cases) {
        // Doubled braces stand for single ones in Format, so the fields end up inside a table with
        // the one row a.
        const TutorialTable table(Json::Parse(Format(R"({{"a": {{{0}}}}})", fields)));
        // Asks about the row without starting it, so one case cannot influence the next.
        EXPECT_EQ(Director().CheckPreCondition(table.Data("a")), passes) << fields;
    }
    EXPECT_TRUE(log.Contains("tip id : soon Try Parse error !!!"));
}

TEST_F(TutorialSystemTest, GiftComesOnceWhenTwoChainsStartTogetherAndNotAtAllWhenOwned) {
    StartScript(R"({
        "a": {"ID": "00004096", "TouchCondition": "ClickWheel"},
        "b": {"ID": "67108864", "Event": "CloneWeapon", "Parameter1": "Weapon1_3", "Parameter2": "3",
              "TouchCondition": "HaveWeapon", "TouchParameter1": "Weapon1_3", "TouchParameter2": "3"}})");
    // Neither row has a TouchTip, so both chains can start again in the second round. By then the
    // three gifts are owned, HaveWeapon is met from the start, and no further weapon may appear.
    for (int time = 0; time < 2; ++time) {
        Director().ActiveTipTask(kFirst);
        // Started in the same frame as the first chain, which it replaces. That is why nothing is
        // left waiting for the wheel afterwards, though nobody clicked it.
        Director().ActiveTipTask(kSecond);
        Game().Wait(4);
        EXPECT_FALSE(Director().IsTeaching());
        std::vector<Vec2> places;
        for (const Weapon* gift : Field().GetWeapons("Weapon1_3")) places.push_back(gift->Position());
        // The later gifts' rows lie above the field, and are kept at its top, clear of the damage pill.
        const float top = GameSystem::Instance().WeaponPlaceBounds().max.y;
        // The same three places in both rounds, which also rules out a fourth weapon.
        EXPECT_EQ(places, (std::vector<Vec2>{{-3, -2.5f}, {0, top}, {3, top}}));
    }
}

TEST_F(TutorialSystemTest, BoxButtonCanBeTaughtThroughTheCurtain) {
    // The rows first lower the curtain and wait for the equip report, then wait until the box
    // button is idle, then point the hand at it. BreakChain follows once the shop has opened.
    StartScript(R"({
        "dim": {"ID": "00004096", "Event": "Theater", "Parameter1": "equip", "TouchCondition": "equip", "NextStep": "lift"},
        "lift": {"ID": "00004096", "Event": "WaitIAPBtn", "TouchCondition": "ButtonIdle", "NextStep": "point"},
        "point": {"ID": "00004096", "Event": "FingerIAP", "TouchCondition": "PopupIAP", "NextStep": "free"},
        "free": {"ID": "00004096", "Event": "BreakChain"}})");
    Director().ActiveTipTask(kFirst);
    // The hand belongs to the third row, so its appearance means that the two before it are done.
    ASSERT_TRUE(Game().WaitFor("Finger", 5));
    EXPECT_TRUE(Director().ChainTeaching());
    // Another button stays blocked, so the tap below gets through because the box was singled out
    // and not because the curtain has gone.
    EXPECT_FALSE(Game().Find("PopupButtons/album").value().touchable);

    Tap("richBox");
    EXPECT_TRUE(Game().WaitFor("PopupIAP", 1));
    // The chain lets go as soon as the shop is open; the player must not need to close it first.
    EXPECT_FALSE(Director().ChainTeaching());
    EXPECT_FALSE(IsOnScreen("Finger"));
    EXPECT_FALSE(IsOnScreen("Theater/dialog")) << "the guide's line lies over the shop";
}

TEST_F(TutorialSystemTest, KeywordsThatTheScriptLeavesUnusedStillWork) {
    // The save owns weapons up to the third, which is what the first four rows ask about, twice
    // with a match and twice without. The number written as a word must fail and not count as some
    // level.
    StartScript(R"({
        "max": {"ID": "00004096", "TouchCondition": "MaxWeapon", "TouchParameter1": "Weapon1_3"},
        "notMax": {"ID": "00004096", "TouchCondition": "MaxWeapon", "TouchParameter1": "Weapon1_2"},
        "level": {"ID": "00004096", "TouchCondition": "LastMaxWeapon", "TouchParameter1": "3"},
        "notLevel": {"ID": "00004096", "TouchCondition": "LastMaxWeapon", "TouchParameter1": "three"},
        "quit": {"ID": "00524288", "Event": "AddToLine", "Parameter1": "Quit", "TouchCondition": "LastLevel"},
        "rate": {"ID": "67108864", "Event": "ShowRateUI", "TouchCondition": "LastLevel"}})",
                SaveBuilder::Veteran().OwnedUpTo(3));
    const std::pair<const char*, bool> rows[] = {
        {"max", true}, {"notMax", false}, {"level", true}, {"notLevel", false}};
    for (const auto& [row, passes] : rows) {
        // Enters the row by name, past its tip and start tests, so that CheckDone can be asked
        // about its condition.
        Director().NextStep(row);
        EXPECT_EQ(Director().CheckDone(Director().CurrentStep().TouchCondition), passes) << row;
    }
    // Leaves the last row, which is not met and would otherwise stay the current one.
    Director().NextStep("");

    // Neither queues anything: the quit popup is no lesson's, and the rate popup follows a level-up.
    Director().ActiveTipTask(eFeatureTip::DragToPlatform2);
    Game().Wait(1);
    // The row has started and is still waiting, so the missing popup is not due to a lesson that
    // did not begin.
    EXPECT_EQ(Row(), "quit");
    Director().ActiveTipTask(kSecond);
    Game().Wait(1);
    EXPECT_FALSE(UIStation::HaveAnyPopupOpen());

    // Creates the level-up popup, the one difference from the round before. The same two calls now
    // bring up the rate popup.
    UIStation::Canvas<PopupLevelUp>();
    Director().ActiveTipTask(eFeatureTip::DragToPlatform2);
    Director().ActiveTipTask(kSecond);
    EXPECT_TRUE(Game().WaitFor("PopupRate", 1));
    Tap("PopupRate/close");
    EXPECT_FALSE(Director().IsTeaching());
}

// The first row claims control of the popups and, having no condition, passes on to drag, which
// waits for a weapon on the second platform. The row other belongs to a different tip and serves
// to replace that lesson midway.
constexpr std::string_view kPlatformScript = R"({
    "hold": {"ID": "00524288", "Event": "NotifyUIControlling", "Parameter1": "TRUE", "NextStep": "drag"},
    "drag": {"ID": "00524288", "Event": "DragToPlatform2", "Parameter1": "2",
             "TouchCondition": "Platform2EquippedWeapon"},
    "other": {"ID": "67108864", "Event": "AddToLine", "Parameter1": "Rate", "TouchCondition": "LastLevel"}})";

TEST_F(TutorialSystemTest, ReplacedPlatformLessonGivesBackTheScreenAndThePopups) {
    StartScript(kPlatformScript, SaveBuilder::Veteran().Platforms({"Weapon1_1"}).Field({"Weapon1_3", "Weapon1_2"}));
    // Puts the higher weapon in the middle of a merge, so the lesson has to take Weapon1_2 as its
    // pupil.
    Field().GetWeapon("Weapon1_3")->SetState(eWeaponStateNow::AutoMerge);
    Director().ActiveTipTask(eFeatureTip::DragToPlatform2);
    Game().Wait(1.5);
    const Weapon& pupil = *Field().GetWeapon("Weapon1_2");
    // Confirms that the lesson has really taken hold; otherwise the checks for giving things back
    // would pass without proving much.
    ASSERT_EQ(pupil.WeaponStateNow, eWeaponStateNow::TutorialIdle);
    ASSERT_TRUE(IsOnScreen("Finger"));

    // Replaces the lesson while its weapon is not yet on the platform, so its own ending is not
    // reached.
    Director().ActiveTipTask(kSecond);
    EXPECT_TRUE(Game().WaitFor("PopupRate", 1));
    EXPECT_FALSE(IsOnScreen("Finger"));
    // What the lesson had changed must be back as it was: the camera's mask, the weapon's layer,
    // the second platform's place outside the theatre, and the first platform's attack. Anything
    // forgotten would leave the player with a screen that does not respond.
    EXPECT_EQ(GameSystem::Instance().CameraMain->EventMask(), Usefull::LAYERMASK_Normal);
    EXPECT_EQ(pupil.GetNode().Layer(), Usefull::Layer_Game);
    EXPECT_FALSE(SecondPlatform().GetNode().IsWithin(Director().TheaterRectTr()));
    EXPECT_EQ(GameSystem::Instance().PlatformGroup().GetPlatform(1).PlatformStateNow, ePlatformStateNow::Attack);
}

TEST_F(TutorialSystemTest, PlatformLessonCountsAsDoneWhenThePlatformIsTaken) {
    // The second platform already carries Weapon1_4, so there is nothing left to drag.
    StartScript(kPlatformScript, SaveBuilder::Veteran().Platforms({"Weapon1_1", "Weapon1_4"}));
    Director().ActiveTipTask(eFeatureTip::DragToPlatform2);
    Game().Wait(0.5);
    // None of the rows names a TouchTip, so it is the platform lesson itself that marks the tip.
    EXPECT_TRUE(Director().HadTip(eFeatureTip::DragToPlatform2));
    EXPECT_FALSE(Director().IsTeaching());
    // The weapon found there must stay, and its platform must be fighting again.
    EXPECT_EQ(SecondPlatform().WeaponID, "Weapon1_4");
    EXPECT_EQ(SecondPlatform().PlatformStateNow, ePlatformStateNow::Attack);
}

TEST_F(TutorialSystemTest, NewLoopOfTheHandStopsTheOneBefore) {
    StartScript("{}", SaveBuilder::Veteran().Field({"Weapon1_1", "Weapon1_1", "Weapon1_2", "Weapon1_2"}));
    Finger& hand = Director().CheckFinger();
    // Two loops are asked for in a row, each over its own pair of weapons and on behalf of its own
    // tip.
    hand.FingerMove(kFirst, "Weapon1_1", 0);
    hand.FingerMove(kSecond, "Weapon1_2", 0);
    const Vec2 end = Field().GetWeapons("Weapon1_2")[1]->Position();
    // Reaching the second Weapon1_2 exactly shows that the hand follows the later loop.
    EXPECT_TRUE(Game().WaitUntil([&] { return hand.Position2() == end; }, 1));

    // Finishing the tip of the replaced loop must not take away the hand, which now belongs to
    // kSecond. Finishing that one does.
    Director().TouchTip(kFirst);
    Game().Wait(2);
    EXPECT_TRUE(IsOnScreen("Finger"));
    Director().TouchTip(kSecond);
    Game().Wait(1);
    EXPECT_FALSE(IsOnScreen("Finger"));
}

}  // namespace
}  // namespace game
