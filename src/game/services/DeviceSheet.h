#pragma once

#include <functional>

#include "engine/input/PointerEvent.h"
#include "game/foundation/Prelude.h"

namespace game {

/// A screen that stands in for one of a phone's own, such as the store's. It lies above the whole game and is no popup:
/// the queue and the tutorial know nothing of it. While it is open it takes every touch and key, and it ends with one
/// answer, yes or no.
class DeviceSheet : public Component, public KeyboardHandler {
public:
    using Answer = std::function<void(bool)>;

    void Describe(Fields& fields) override;

protected:
    bool IsOpen() const { return answer_ != nullptr; }
    void Open(Answer answer);
    void Close(bool isYes);
    /// Its answer to the back key.
    virtual void Dismiss() { Close(false); }

private:
    void OnFrame() override;
    void OnKey(std::string_view key) override;
    void OnText(std::string_view) override {}
    void OnKeyboardLost() override {}

    Node* screen_ = nullptr;
    Answer answer_;
};

}  // namespace game
