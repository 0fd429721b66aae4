/*
 * Runs a drag as a cycle: Idle notes where it began, DragPage turns its distance into a share of a
 * full lift, and Turning starts the tween whose completion leads back to Idle. The book holds the
 * positions that the states share.
 */
#include "game/hud/album/PageTurnStates.h"

#include <cmath>

#include "engine/input/EventSystem.h"
#include "game/hud/album/PageTurnReuse.h"

namespace game {

namespace {

float PagePointerX() {
    return World::Current().Events().Pointer().position.x;
}

}  // namespace

aPageTurnState::aPageTurnState(PageTurnReuse& widget, ePageNowState state) : pageTurnReuse(widget) {
    // Set on construction, so it already names the new state while the old one is being ended.
    widget.PageNowState = state;
}

void PageTurnReuseIdle::StateStart() {
    pageTurnReuse.OnDownX = PageTurnReuse::DEFAULT_X;
    pageTurnReuse.OnUpX = PageTurnReuse::DEFAULT_X;
}

void PageTurnReuseIdle::StateEnd() {
    pageTurnReuse.RefreshEntityPage();
}

void PageTurnReuseIdle::StateBeginDrag() {
    pageTurnReuse.OnDownX = PagePointerX();
    pageTurnReuse.SetState(ePageNowState::DragPage);
}

void PageTurnReuseDragPage::StateDrag() {
    const float x = PagePointerX();
    // With a limit of 200, a move of 50 pixels gives 0.25; anything beyond 200 is clamped to 1.
    const float share = std::abs(x - pageTurnReuse.OnDownX) / pageTurnReuse.LimitTotalX();
    if (std::isnan(share)) return;
    if (NextPageDirect == eNextPageDirect::Left) {
        pageTurnReuse.LeftDirect(x, Clamp01(share));
    } else {
        pageTurnReuse.RightDirect(x, Clamp01(share));
    }
}

void PageTurnReuseDragPage::StateEndDrag() {
    // Must precede the state change, because the turning state compares both positions as it
    // starts; equal ones count as forward.
    pageTurnReuse.OnUpX = PagePointerX();
    pageTurnReuse.SetState(ePageNowState::Turnning);
}

void PageTurnReuseTurning::StateStart() {
    if (NextPageDirect == eNextPageDirect::Left) {
        pageTurnReuse.LeftDirect();
    } else {
        pageTurnReuse.RightDirect();
    }
}

void PageTurnReuseTurning::StateEnd() {
    pageTurnReuse.StopTurn();
}

}  // namespace game
