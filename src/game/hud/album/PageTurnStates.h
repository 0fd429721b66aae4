// What a drag means to a book of pages: it begins a turn, bends the sheet, or is ignored while the sheet falls.
#pragma once

#include "game/foundation/StateContext.h"

namespace game {

class PageTurnReuse;

/// The side of the hinge.
enum class eNextPageDirect { Left, Right };
enum class ePageNowState { Idle, DragPage, Turnning };

class aPageTurnState {
public:
    virtual ~aPageTurnState() = default;
    virtual void StateStart() = 0;
    virtual void StateEnd() = 0;
    virtual void StateBeginDrag() {}
    virtual void StateDrag() {}
    virtual void StateEndDrag() {}

protected:
    aPageTurnState(PageTurnReuse& widget, ePageNowState state);

    PageTurnReuse& pageTurnReuse;
};

using PageTurnState = StateContext<aPageTurnState>;

class PageTurnReuseIdle final : public aPageTurnState {
public:
    explicit PageTurnReuseIdle(PageTurnReuse& widget) : aPageTurnState(widget, ePageNowState::Idle) {}
    void StateStart() override;
    void StateEnd() override;
    void StateBeginDrag() override;
};

class PageTurnReuseDragPage final : public aPageTurnState {
public:
    PageTurnReuseDragPage(PageTurnReuse& widget, eNextPageDirect direct)
        : aPageTurnState(widget, ePageNowState::DragPage), NextPageDirect(direct) {}
    void StateStart() override {}
    void StateEnd() override {}
    void StateDrag() override;
    void StateEndDrag() override;

private:
    eNextPageDirect NextPageDirect;
};

class PageTurnReuseTurning final : public aPageTurnState {
public:
    PageTurnReuseTurning(PageTurnReuse& widget, eNextPageDirect direct)
        : aPageTurnState(widget, ePageNowState::Turnning), NextPageDirect(direct) {}
    void StateStart() override;
    /// A turn that is cut short never counts.
    void StateEnd() override;

private:
    eNextPageDirect NextPageDirect;
};

}  // namespace game
