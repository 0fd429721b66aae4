#pragma once

#include "game/services/DeviceSheet.h"

namespace game {

/// The game's own advert, shown in place of a rewarded video. It counts as watched once its countdown has run out,
/// however it is closed then; closing it earlier earns nothing.
class HouseAdvertCard final : public DeviceSheet {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnDestroy() override;
    void Dismiss() override { Close(isWatched_); }
    void Present(float seconds, Answer close);
    Routine CountDown(float seconds);
    void SetWatched(bool isWatched);

    Node* waiting_ = nullptr;
    Label* secondsLeft_ = nullptr;
    Slider* progress_ = nullptr;
    Button* close_ = nullptr;
    Button* collect_ = nullptr;
    bool isWatched_ = false;
};

}  // namespace game
