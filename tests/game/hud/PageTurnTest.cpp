/*
 * Turns the pages of a bare book by simulated drags, with the hinge on either side. The book
 * spreads its pages over a few reused sheets, and test sheets record the page number they were
 * last given, so a test can see which content is on top. A drag is built from Grab, Pull and
 * LetGo; distances are mirrored for the other hinge, so the same test bodies serve both.
 */
#include "engine/scene/Template.h"
#include "game/hud/album/PageTurnReuse.h"
#include "support/GameTest.h"

namespace game {
namespace {

class NumberedSheet final : public Component, public iPage {
public:
    void Initialize(int) override {}
    void Refresh(int contentPageNum) override { page = contentPageNum; }

    // Stays at -1 until the book has given the sheet a page, so an unfilled sheet cannot pass for
    // page 0.
    int page = -1;
};

// Registration lets the sheet template below name this component in its JSON.
REGISTER_COMPONENT(NumberedSheet);

/// A bare book that fills the screen, for either hinge. Distances are screen pixels in the direction that turns
/// forward.
class PageTurnTest : public GameTest, public testing::WithParamInterface<eNextPageDirect> {
protected:
    void Open(int pages) {
        settings.size = {1080, 1920};
        Start(SaveBuilder::Veteran());
        book = cover_.Instantiate(nullptr).Get<PageTurnReuse>();
        book->NextPageDirect = GetParam();
        book->Initialize(pages, sheet_);
        book->SetState(ePageNowState::Idle);
        book->RefreshEntityPage();
    }
    /// The drag begins where the pointer first leaves the place of its press.
    void Grab() {
        Game().Down({540, 900});
        // A pull of 0 still moves the pointer from y 900 to 960, which starts the drag without any
        // turn in it.
        Pull(0);
    }
    void Pull(float distance) {
        // With the hinge on the left, forward means moving left, so the sign is flipped.
        Game().Move({540 + (GetParam() == eNextPageDirect::Left ? -distance : distance), 960});
    }
    void LetGo() {
        Game().Up();
        Game().Wait(0.3);
    }
    void Swipe(float distance) {
        Grab();
        Pull(distance);
        LetGo();
    }
    const NumberedSheet& TopSheet() {
        std::vector<NumberedSheet*> sheets = book->GetNode().GetAllBelow<NumberedSheet>();
        // Sheets standing at UPRIGHT are left out and the last of the rest counts as the top one.
        // If none were left, at() would throw instead of reading past the end.
        std::erase_if(sheets, [](NumberedSheet* sheet) { return sheet->GetNode().Yaw() == PageTurnReuse::UPRIGHT; });
        return *sheets.at(sheets.size() - 1);
    }
    void ExpectAtRestOn(int page) {
        EXPECT_EQ(book->PageNowState, ePageNowState::Idle);
        EXPECT_EQ(book->currPage, page);
        EXPECT_EQ(TopSheet().page, page);
        EXPECT_EQ(TopSheet().GetNode().Yaw(), 0);
    }

    PageTurnReuse* book = nullptr;

private:
    Template cover_{"Book", Json::Parse(R"({"Canvas": {"reference": [1080, 1920], "sortingLayer": "Overlay"},
        "Image": {"touchable": true}, "PageTurnReuse": {"RectTransformRoot": "."}})")};
    Template sheet_{"Sheet", Json::Parse(R"({"size": [800, 1200], "NumberedSheet": {}})")};
};

TEST_P(PageTurnTest, ABookOfAnyLengthTurnsToItsEndAndBackOnAtMostThreeSheets) {
    for (const int pages : {1, 2, 3, 5}) {
        SCOPED_TRACE(pages);
        Open(pages);
        // One swipe more than there are pages to turn: with 3 pages the stops are 1, 2 and 2
        // again.
        for (int turn = 1; turn <= pages; ++turn) {
            Swipe(20);
            ExpectAtRestOn(std::min(turn, pages - 1));
        }
        // The way back also has one swipe too many, so 3 pages give 1, 0 and 0 again.
        for (int turn = pages - 2; turn >= -1; --turn) {
            Swipe(-20);
            ExpectAtRestOn(std::max(turn, 0));
        }
        book->TurnToPage(pages - 1);
        Swipe(-20);
        ExpectAtRestOn(std::max(pages - 2, 0));
        // However long the book, it holds no more than three sheets; shorter books get one for
        // each page.
        EXPECT_EQ(book->GetNode().ChildCount(), std::min(pages, 3));
        book->GetNode().Destroy();
    }
}

TEST_P(PageTurnTest, TheSheetFollowsTheDragAndOneThatChangesItsMindLeavesNoneAjar) {
    Open(5);
    Grab();
    Pull(20);
    // A pull of 20 pixels turns the sheet by 9 degrees, or 0.45 degrees a pixel.
    EXPECT_NEAR(TopSheet().GetNode().Yaw(), 9, 0.01);
    // The drag now points backward from the first page, where there is nothing to turn to, so the
    // half-raised sheet must lie down again.
    Pull(-50);
    LetGo();
    ExpectAtRestOn(0);

    book->TurnToPage(2);
    Grab();
    Pull(-100);
    EXPECT_EQ(TopSheet().page, 1);
    // The same drag swings from backward to forward. The page brought up for turning back has to
    // be put away, and the release goes on to page 3.
    Pull(50);
    LetGo();
    ExpectAtRestOn(3);
}

TEST_P(PageTurnTest, ATurnIgnoresDragsAndAJumpEndsIt) {
    Open(5);
    Grab();
    // Letting go right after the grab is enough to start a turn. The swipe that follows falls into
    // that turn and must not count, so the book ends on page 1 and not 2.
    Game().Up();
    Swipe(100);
    ExpectAtRestOn(1);

    Grab();
    Game().Up();
    book->TurnToPage(4);
    // Long enough for the interrupted turn to have finished, so a leftover step would show by
    // moving the book off page 4.
    Game().Wait(0.3);
    ExpectAtRestOn(4);
}

INSTANTIATE_TEST_SUITE_P(Hinge, PageTurnTest, testing::Values(eNextPageDirect::Left, eNextPageDirect::Right),
                         [](const auto& hinge) { return std::string(EnumName(hinge.param)); });

}  // namespace
}  // namespace game
