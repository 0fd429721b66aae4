#pragma once

#include <string_view>

#include "game/popups/PanelPopup.h"

namespace game {

/// A message box. It is shown directly, past the queue.
class PopupInformation final : public PanelPopup {
public:
    /// `actionAfterClose`, which may be empty, runs however the box is closed.
    void Show(std::string_view infoLocalizationID, Action actionAfterClose);
    void Hide() override;

    void Describe(Fields& fields) override;

    Label* TextInfo = nullptr;
    Button* ButtonClose = nullptr;
    Action ActionAfterClose;

private:
    using PanelPopup::Show;
    void OnCreate() override;
    void OnFirstFrame() override;
};

}  // namespace game
