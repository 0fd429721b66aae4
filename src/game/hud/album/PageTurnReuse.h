#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/input/PointerEvent.h"
#include "game/hud/album/PageTurnStates.h"

namespace engine {
class Template;
}

namespace game {

/// The content of a sheet, which can show any page of the book.
class iPage {
public:
    virtual void Initialize(int totalPage) = 0;
    virtual void Refresh(int contentPageNum) = 0;

protected:
    ~iPage() = default;
};

/// A book of any number of pages that is turned by dragging sideways. It has at most three sheets ("entity pages"): the
/// next one at the bottom, the current one, and the previous one standing edge-on above them. They are bound to their
/// pages anew when a drag begins, so turning creates nothing.
class PageTurnReuse final : public Component, public DragHandler {
public:
    /// Binds a sheet to a page.
    using Recall = std::function<void(int pageNum)>;

    static constexpr int MAX_ENTITYPAGE_COUNT = 3;
    static constexpr float DEFAULT_X = -100000000.f;
    /// The turn about the hinge, in degrees, at which a sheet is edge-on.
    static constexpr float UPRIGHT = 90;

    /// Makes the sheets from a template whose root has an `iPage`. Follow it with `SetState(Idle)`.
    void Initialize(int totalPageNum, const Template& obj);
    void SetState(ePageNowState state);
    void RefreshEntityPage();
    /// Shows another page at once, ending any turn.
    void TurnToPage(int num);

    /// The drag, in screen pixels, that stands a sheet upright.
    float LimitTotalX() const { return limitTotalX; }
    int NumEntityPages() const { return std::min(numOfContentPages, MAX_ENTITYPAGE_COUNT); }
    bool HasNextPage() const { return currPage < numOfContentPages - 1; }
    bool HasPrevPage() const { return currPage > 0; }
    /// These four wrap round.
    int PrevEntityIdx() const { return NowEntityPage > 0 ? NowEntityPage - 1 : NumEntityPages() - 1; }
    int NextEntityIdx() const { return NowEntityPage + 1 < NumEntityPages() ? NowEntityPage + 1 : 0; }
    int PrevContentPage() const { return HasPrevPage() ? currPage - 1 : numOfContentPages - 1; }
    int NextContentPage() const { return HasNextPage() ? currPage + 1 : 0; }

    // What the states do, for either hinge: follow the drag, and finish the turn after it.
    void LeftDirect(float nowX, float rate);
    void RightDirect(float nowX, float rate);
    void LeftDirect() { Release(/*isForward=*/OnDownX >= OnUpX); }
    void RightDirect() { Release(/*isForward=*/OnDownX <= OnUpX); }
    void StopTurn() { turn_.Kill(); }

    void Describe(Fields& fields) override;

    eNextPageDirect NextPageDirect = eNextPageDirect::Left;
    int currPage = 0;
    /// The sheet that shows the current page.
    int NowEntityPage = 0;
    /// Written by the states.
    ePageNowState PageNowState = ePageNowState::Idle;
    float OnDownX = DEFAULT_X;
    float OnUpX = DEFAULT_X;

private:
    void OnBeginDrag(PointerEvent&) override { pageTurnStateContext.Call(&aPageTurnState::StateBeginDrag); }
    void OnDrag(PointerEvent&) override { pageTurnStateContext.Call(&aPageTurnState::StateDrag); }
    void OnEndDrag(PointerEvent&) override { pageTurnStateContext.Call(&aPageTurnState::StateEndDrag); }

    void AddPage(Node& rectTransformPage, Recall recall);
    void AddPage(Node& rectTransformPage);
    void SetEntityPage(int entityPage, float rotation, int contenPage);
    void PageRecall(int entityPageNum, int contentPageNum);
    void SetRotation(int entityPageNum, float rotation);
    void LiftCurrent(float rate);
    void Release(bool isForward);
    void RotateToNext();
    void RotateToPrevious();
    void NextPage();
    void PreviousPage();

    float limitTotalX = 200;
    Node* RectTransformRoot = nullptr;
    std::vector<Node*> rectTransformsPages;
    std::vector<std::pair<Node*, Recall>> kvp;
    PageTurnState pageTurnStateContext;
    int numOfContentPages = 0;
    Tween turn_;
};

}  // namespace game
