/*
 * Checks the waiting line of popups with plain callbacks in place of real popups. Queued callbacks
 * write their names into one list and the open/closed notices go into another, so a test can
 * compare the whole sequence. A queued entry first runs on a later step, while closing the entry
 * that is showing runs the next one inside the same call.
 */
#include "game/foundation/UIStation.h"
#include "game/tutorial/TutorialSystem.h"
#include "support/GameTest.h"

namespace game {
namespace {

class UiLineUpTest : public GameTest, public IUIOpenObserver {
protected:
    void SetUp() override { Start(SaveBuilder::Veteran()); }
    void SwitchObserver(bool haveAnyPopupOpen) override { heard.push_back(haveAnyPopupOpen); }

    void Queue(eUI ui, std::string name) {
        UIStation::Instance().AddToLine(ui, [this, name] { shown.push_back(name); });
    }
    static void Close(eUI ui) { UIStation::Instance().RemoveAction(ui); }
    static void Hold(bool isHeld) { TutorialSystem::Instance().NotifyUIControlling(isHeld); }
    void AwaitFixedStep() { Game().Frames(3); }

    using Names = std::vector<std::string>;
    Names shown;
    std::vector<bool> heard;
};

TEST_F(UiLineUpTest, ShowsOneAtATimeLowestFirst) {
    UIStation::Instance().RegisterUIOpen(*this);
    Queue(eUI::LevelUp, "level");
    Queue(eUI::LevelUp, "level again");
    Queue(eUI::NewWeapon, "weapon");
    EXPECT_TRUE(shown.empty());
    // Queuing alone shows nothing; the line has to be given a step to run.
    AwaitFixedStep();
    Queue(eUI::Quit, "quit");
    AwaitFixedStep();
    EXPECT_EQ(shown, Names{"weapon"});

    // The next entry runs within Close, so no frames are needed between these calls and the check.
    Close(eUI::NewWeapon);
    Close(eUI::Quit);
    EXPECT_EQ(shown, (Names{"weapon", "quit", "level"}));
    EXPECT_TRUE(UIStation::Instance().IsLiningUp(eUI::LevelUp));
    Close(eUI::LevelUp);
    // The first false arrives on registration, true with the first popup, and false when the line
    // is empty. Passing from one popup to the next sends no notice.
    EXPECT_EQ(heard, (std::vector{false, true, false}));
}

TEST_F(UiLineUpTest, ShowsNothingWhileTheTutorialHoldsIt) {
    Queue(eUI::Daily, "daily");
    Hold(true);
    AwaitFixedStep();
    // Removing an id that was not queued must not get round the tutorial's hold.
    Close(eUI::Shop);
    EXPECT_TRUE(shown.empty());
    Hold(false);
    EXPECT_EQ(shown, Names{"daily"});
}

TEST_F(UiLineUpTest, NothingRunsOverAPopupThatIsShowing) {
    Queue(eUI::Daily, "daily");
    Hold(false);
    Queue(eUI::Shop, "shop");
    AwaitFixedStep();
    // Both this call and the Close below could set the line going again; daily has not been
    // closed, so shop has to stay waiting.
    Hold(false);
    Close(eUI::Rate);
    EXPECT_EQ(shown, Names{"daily"});
}

}  // namespace
}  // namespace game
