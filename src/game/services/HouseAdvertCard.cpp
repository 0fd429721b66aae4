/*
 * Puts the device's adverts on screen as a card with a countdown. From OnCreated to OnDestroy the
 * card is the advert service's presenter, so the service reaches it through Present with a length
 * in seconds and an answer to give back. CountDown sets isWatched_ when the time is up, and both
 * buttons end in Dismiss, which closes with that flag.
 */
#include "game/services/HouseAdvertCard.h"

#include <cmath>

#include "device/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

namespace game {

REGISTER_COMPONENT(HouseAdvertCard);

void HouseAdvertCard::Describe(Fields& fields) {
    DeviceSheet::Describe(fields);
    fields.Link("Waiting", waiting_);
    fields.Link("SecondsLeft", secondsLeft_);
    fields.Link("Progress", progress_);
    fields.Link("AdvertClose", close_);
    fields.Link("AdvertCollect", collect_);
}

void HouseAdvertCard::OnCreated() {
    // The game is paused while the card is up, as for any advert; the card itself goes on.
    GetNode().SetRunsWhilePaused(true);
    close_->onClick.Add([this] { Dismiss(); });
    collect_->onClick.Add([this] { Dismiss(); });
    device::Device::Current().Adverts().SetPresenter(std::bind_front(&HouseAdvertCard::Present, this));
}

void HouseAdvertCard::OnDestroy() {
    // The presenter is bound to this card's address, so it has to be withdrawn before the card
    // goes.
    device::Device::Current().Adverts().SetPresenter({});
}

void HouseAdvertCard::Present(float seconds, Answer close) {
    SetWatched(false);
    Open(std::move(close));
    // A countdown left from an earlier showing would mark the new one as watched too soon.
    StopAllRoutines();
    StartRoutine(CountDown(seconds));
}

Routine HouseAdvertCard::CountDown(float seconds) {
    for (float left = seconds; left > 0; left -= DeltaTime()) {
        // Rounded up: 4.2 seconds left reads 5, and 0 is not shown because the loop ends there.
        secondsLeft_->SetText(ToText(static_cast<int>(std::ceil(left))));
        progress_->SetValue(1 - left / seconds);
        co_await NextFrame();
    }
    SetWatched(true);
}

void HouseAdvertCard::SetWatched(bool isWatched) {
    isWatched_ = isWatched;
    waiting_->SetActive(!isWatched);
    collect_->GetNode().SetActive(isWatched);
}

}  // namespace game
