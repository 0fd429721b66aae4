/*
 * Passes the subclass's `Page()` to its `Initialize` on the first `Show`, before the canvas is
 * turned on.
 */
#include "game/hud/album/Pagination.h"

#include "engine/ui/Canvas.h"

namespace game {

void Pagination::Describe(Fields& fields) {
    fields.Link("canvas", canvas);
}

void Pagination::Show() {
    if (!initialized) Initialize(Page());
    initialized = true;
    canvas->SetEnabled(true);
}

void Pagination::Hide() {
    canvas->SetEnabled(false);
}

}  // namespace game
