// Rewarded video adverts.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace device {

/// A showing is `failedToShow` alone, or `opened`, then `rewarded` if it was watched to the end, then `closed`. Any of
/// these may be left empty.
struct AdvertEvents {
    std::function<void()> loaded;
    std::function<void(const std::string& message)> failedToLoad;
    std::function<void()> opened;
    std::function<void(const std::string& message)> failedToShow;
    std::function<void()> rewarded;
    std::function<void()> closed;
};

/// One advert, good for one attempt to show it. Dropping it while it loads silences it; a showing runs to its end.
class RewardedAdvert {
public:
    virtual ~RewardedAdvert() = default;

    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

/// Shows the advert's card with a countdown of `seconds`, and calls `close` once when the card goes away.
using AdvertPresenter = std::function<void(float seconds, std::function<void(bool watched)> close)>;

class Adverts {
public:
    virtual ~Adverts() = default;

    /// Without a presenter every showing fails.
    virtual void SetPresenter(AdvertPresenter presenter) = 0;

    virtual void Initialize(const std::string& appId) = 0;
    /// Makes an advert and starts loading it.
    virtual std::shared_ptr<RewardedAdvert> Load(const std::string& unitId, AdvertEvents events) = 0;
    /// From the moment an advert's card goes up until it goes away. It covers the game, which is paused meanwhile.
    virtual bool IsShowing() const = 0;
};

}  // namespace device
