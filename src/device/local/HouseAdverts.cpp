/*
 * Serves rewarded adverts through a local presenter. `Load` returns an advert at once and posts
 * its outcome; `Show` uses the advert up and posts the attempt, which `Present` turns into a card
 * if no other is on screen.
 */
#include "device/local/HouseAdverts.h"

#include <utility>

namespace device {

class HouseAdverts::Advert final : public RewardedAdvert {
public:
    Advert(HouseAdverts& owner, AdvertEvents events) : owner_(owner), events_(std::move(events)) {}

    bool IsLoaded() const override { return isLoaded_; }

    void Show() override {
        // Cleared now and not in the answer, so a second `Show` fails even while the first still
        // waits.
        const bool wasLoaded = std::exchange(isLoaded_, false);
        owner_.answers_.Post(owner_.faults_.advertShow, [&owner = owner_, events = events_, wasLoaded](bool fail) {
            if (!wasLoaded) return Tell(events.failedToShow, "The advert is not loaded");
            if (owner.isShowing_) return Tell(events.failedToShow, "Another advert is on screen");
            if (fail || !owner.presenter_) return Tell(events.failedToShow, "The advert cannot be shown");
            owner.Present(events);
        });
    }

    void FinishLoading(bool fail) {
        isLoaded_ = !fail;
        if (fail) return Tell(events_.failedToLoad, "No advert is available");
        Tell(events_.loaded);
    }

private:
    HouseAdverts& owner_;
    AdvertEvents events_;
    bool isLoaded_ = false;
};

std::shared_ptr<RewardedAdvert> HouseAdverts::Load(const std::string& unitId, AdvertEvents events) {
    auto advert = std::make_shared<Advert>(*this, std::move(events));
    const bool hasAccount = !appId_.empty() && !unitId.empty();
    // Held weakly, so an advert dropped before the answer hears nothing.
    answers_.Post(faults_.advertLoad, [loading = std::weak_ptr(advert), hasAccount](bool fail) {
        if (const auto wanted = loading.lock()) wanted->FinishLoading(fail || !hasAccount);
    });
    return advert;
}

void HouseAdverts::Present(const AdvertEvents& events) {
    constexpr float CardSeconds = 5;
    // Copies of this function share the flag, so only the first close counts and no reward is
    // given twice.
    const std::function close = [this, events, isClosed = std::make_shared<bool>(false)](bool watched) {
        if (std::exchange(*isClosed, true)) return;
        isShowing_ = false;
        answers_.Post([events, watched] {
            if (watched) Tell(events.rewarded);
            Tell(events.closed);
        });
    };
    // Set before the presenter runs, since a presenter that closes at once must have the last
    // word.
    isShowing_ = true;
    Tell(events.opened);
    Tell(presenter_, CardSeconds, close);
}

}  // namespace device
