/*
 * Shows a localized message and runs a stored action when it closes. Hide closes the panel before
 * it runs the action, so an action that shows another message opens the box after this closing is
 * done.
 */
#include "game/popups/PopupInformation.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/popups/PopupKit.h"

namespace game {

REGISTER_COMPONENT(PopupInformation);

void PopupInformation::Describe(Fields& fields) {
    PanelPopup::Describe(fields);
    fields.Link("TextInfo", TextInfo);
    fields.Link("ButtonClose", ButtonClose);
}

void PopupInformation::OnCreate() {
    PanelPopup::OnCreate();
    TextInfo->SetFont(PopupKit::PlainFont());
}

void PopupInformation::OnFirstFrame() {
    ButtonClose->onClick.Add([this] { Hide(); });
}

void PopupInformation::Show(std::string_view infoLocalizationID, Action actionAfterClose) {
    // Replaces the action of the last message, so passing an empty one leaves nothing to run.
    ActionAfterClose = std::move(actionAfterClose);
    TextInfo->SetText(PopupKit::Text(infoLocalizationID));
    Show();
}

void PopupInformation::Hide() {
    PanelPopup::Hide();
    // A copy, since the action may show the next message.
    if (const Action action = ActionAfterClose) action();
}

}  // namespace game
