/*
 * Typed text collects in text_, and Show redraws the label from it after each change, with a
 * trailing bar while editing. A click takes the keyboard; OnKeyboardLost ends the editing, redraws
 * without the bar and then emits onEndEdit.
 */
#include "engine/ui/TextField.h"

#include "engine/core/Utf8.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/ui/Label.h"

namespace engine {

REGISTER_COMPONENT(TextField);

void TextField::Describe(Fields& fields) {
    fields.Link("Text", label_);
}

void TextField::OnWired() {
    if (auto* graphic = GetNode().Get<Graphic>()) graphic->SetTouchable(true);
    text_ = label_->Text();
}

void TextField::OnDisable() {
    if (isEditing_) World::Current().Events().SetKeyboardFocus(nullptr);
}

void TextField::SetText(std::string text) {
    text_ = std::move(text);
    Show();
}

void TextField::OnPointerClick(PointerEvent&) {
    // The flag is set after this call, so a loss of focus reported during it can't leave
    // isEditing_ false.
    World::Current().Events().SetKeyboardFocus(this);
    isEditing_ = true;
    Show();
}

void TextField::OnText(std::string_view text) {
    SetText(text_ + std::string(text));
}

void TextField::OnKey(std::string_view key) {
    if (key == "Backspace") {
        Utf8::PopBack(text_);
        Show();
    } else if (key == "Return" || key == "Keypad Enter" || key == "Escape") {
        // Only the focus is dropped here; isEditing_ is cleared in OnKeyboardLost.
        World::Current().Events().SetKeyboardFocus(nullptr);
    }
}

void TextField::OnKeyboardLost() {
    isEditing_ = false;
    Show();
    onEndEdit(text_);
}

void TextField::Show() {
    label_->SetText(isEditing_ ? text_ + "|" : text_);
}

}  // namespace engine
