/*
 * Turns a book by rotating a few reusable sheets about their hinge. Pointer events reach the
 * current state object, which calls back here to pose a sheet or to finish the turn with a tween;
 * the tween's completion moves `currPage` and `NowEntityPage` together and returns to Idle. One
 * index addresses a sheet in both `rectTransformsPages` and `kvp`. Sheets are bound to their pages
 * as an idle state ends, so the page numbers must be set before the state changes.
 */
#include "game/hud/album/PageTurnReuse.h"

#include "engine/scene/Template.h"

namespace game {

REGISTER_COMPONENT(PageTurnReuse);

namespace {

constexpr float kSheetFlat = 0;
constexpr float kSheetTurnSeconds = 0.25f;

}  // namespace

void PageTurnReuse::Describe(Fields& fields) {
    fields.Link("RectTransformRoot", RectTransformRoot);
    fields.Read("NextPageDirect", NextPageDirect);
}

void PageTurnReuse::Initialize(int totalPageNum, const Template& obj) {
    numOfContentPages = totalPageNum;
    for (int i = 0; i < NumEntityPages(); ++i) {
        Node& sheet = obj.Instantiate(RectTransformRoot);
        sheet.SetName(Format("Page {0}", i));
        iPage* page = sheet.Get<iPage>();
        page->Initialize(totalPageNum);
        AddPage(sheet, [page](int pageNum) { page->Refresh(pageNum); });
    }
}

void PageTurnReuse::AddPage(Node& rectTransformPage, Recall recall) {
    AddPage(rectTransformPage);
    kvp.emplace_back(&rectTransformPage, std::move(recall));
}

void PageTurnReuse::AddPage(Node& rectTransformPage) {
    rectTransformsPages.push_back(&rectTransformPage);
    rectTransformPage.SetParent(RectTransformRoot, Keep::Local);
    // The pivot sits on the hinged edge, and a shift of half the width makes up for it: a sheet
    // 400 wide goes to -200 with the hinge on the left and to 200 with it on the right.
    const float hinge = NextPageDirect == eNextPageDirect::Right ? 1 : 0;
    rectTransformPage.SetPivot({hinge, 0.5f});
    rectTransformPage.SetAnchoredPosition({rectTransformPage.SizeDelta().x * (hinge - 0.5f), 0});
    rectTransformPage.SetAsFirstSibling();
}

void PageTurnReuse::SetState(ePageNowState state) {
    switch (state) {
        case ePageNowState::Idle: return pageTurnStateContext.SetState(std::make_unique<PageTurnReuseIdle>(*this));
        case ePageNowState::DragPage:
            return pageTurnStateContext.SetState(std::make_unique<PageTurnReuseDragPage>(*this, NextPageDirect));
        case ePageNowState::Turnning:
            return pageTurnStateContext.SetState(std::make_unique<PageTurnReuseTurning>(*this, NextPageDirect));
    }
}

void PageTurnReuse::RefreshEntityPage() {
    if (kvp.empty()) return;
    // Of two sheets, the spare one serves whichever neighbour exists.
    const bool hasAllSheets = NumEntityPages() == MAX_ENTITYPAGE_COUNT;
    // Each call lays its sheet on top of the earlier ones, so this order is the stacking order.
    // With two sheets both neighbours are the same one: on page 0 it lies flat as page 1, on page
    // 1 it stands upright as page 0. With three, a neighbour beyond either end is bound to the
    // page at the other end, but the drag and release checks never turn to it.
    if (hasAllSheets || HasNextPage()) SetEntityPage(NextEntityIdx(), kSheetFlat, NextContentPage());
    SetEntityPage(NowEntityPage, kSheetFlat, currPage);
    if (hasAllSheets || HasPrevPage()) SetEntityPage(PrevEntityIdx(), UPRIGHT, PrevContentPage());
}

void PageTurnReuse::SetEntityPage(int entityPage, float rotation, int contenPage) {
    rectTransformsPages[entityPage]->SetAsLastSibling();
    SetRotation(entityPage, rotation);
    PageRecall(entityPage, contenPage);
}

void PageTurnReuse::PageRecall(int entityPageNum, int contentPageNum) {
    if (const Recall& recall = kvp[entityPageNum].second) recall(contentPageNum);
}

void PageTurnReuse::SetRotation(int entityPageNum, float rotation) {
    rectTransformsPages[entityPageNum]->SetYaw(rotation);
}

void PageTurnReuse::TurnToPage(int num) {
    if (num == currPage) return;
    // Read first, because building the new state overwrites `PageNowState`.
    const bool wasIdle = PageNowState == ePageNowState::Idle;
    NowEntityPage = 0;
    currPage = num;
    SetState(ePageNowState::Idle);
    // Only the end of the idle state binds the sheets by itself.
    if (!wasIdle) RefreshEntityPage();
}

// With the hinge on the left, a drag to the left lifts the current sheet and a drag to the right
// lays the previous one down: a rate of 0.25 gives 22.5 degrees in the first case and 67.5 in the
// second.
void PageTurnReuse::LeftDirect(float nowX, float rate) {
    if (nowX <= OnDownX && HasNextPage()) {
        LiftCurrent(rate);
    } else if (nowX > OnDownX && HasPrevPage()) {
        SetRotation(PrevEntityIdx(), UPRIGHT * (1 - rate));
    }
}

void PageTurnReuse::RightDirect(float nowX, float rate) {
    if (nowX >= OnDownX && HasNextPage()) {
        LiftCurrent(rate);
    } else if (nowX < OnDownX && HasPrevPage()) {
        SetRotation(PrevEntityIdx(), UPRIGHT * (1 - rate));
        if (HasNextPage()) SetRotation(NowEntityPage, kSheetFlat);
    }
}

void PageTurnReuse::LiftCurrent(float rate) {
    SetRotation(NowEntityPage, UPRIGHT * rate);
    // The same drag may have begun to lay the previous sheet down before it reversed.
    if (HasPrevPage()) SetRotation(PrevEntityIdx(), UPRIGHT);
}

// Only the direction counts, not the distance: a short drag towards an existing page completes the
// turn too.
void PageTurnReuse::Release(bool isForward) {
    if (isForward && HasNextPage()) return RotateToNext();
    if (!isForward && HasPrevPage()) return RotateToPrevious();
    // A drag that changed its mind has left a sheet ajar.
    RefreshEntityPage();
    SetState(ePageNowState::Idle);
}

void PageTurnReuse::RotateToNext() {
    turn_ =
        tween::Yaw(*rectTransformsPages[NowEntityPage], UPRIGHT, kSheetTurnSeconds).OnComplete([this] { NextPage(); });
}

void PageTurnReuse::RotateToPrevious() {
    turn_ = tween::Yaw(*rectTransformsPages[PrevEntityIdx()], kSheetFlat, kSheetTurnSeconds).OnComplete([this] {
        PreviousPage();
    });
}

// The sheet that turned stays upright and becomes the previous one; with three sheets the index
// runs 0, 1, 2, 0. The others keep their old pages until the next drag begins.
void PageTurnReuse::NextPage() {
    ++currPage;
    NowEntityPage = NextEntityIdx();
    SetState(ePageNowState::Idle);
}

void PageTurnReuse::PreviousPage() {
    --currPage;
    NowEntityPage = PrevEntityIdx();
    SetState(ePageNowState::Idle);
}

}  // namespace game
