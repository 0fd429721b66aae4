#pragma once

#include <string>
#include <string_view>

#include "engine/core/Signal.h"
#include "engine/input/PointerEvent.h"
#include "engine/scene/Component.h"

namespace engine {

class Label;

/// One line of typed text, shown in its label "Text". A click gives it the keyboard; Return or a press elsewhere ends
/// the editing.
class TextField final : public Component, public ClickHandler, public KeyboardHandler {
public:
    const std::string& Text() const { return text_; }
    void SetText(std::string text);

    Signal<const std::string&> onEndEdit;

    void Describe(Fields& fields) override;

private:
    void OnWired() override;
    void OnDisable() override;
    void OnPointerClick(PointerEvent& event) override;
    void OnText(std::string_view text) override;
    void OnKey(std::string_view key) override;
    void OnKeyboardLost() override;
    void Show();

    Label* label_ = nullptr;
    std::string text_;
    bool isEditing_ = false;
};

}  // namespace engine
