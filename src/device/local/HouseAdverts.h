#pragma once

#include "device/Adverts.h"
#include "device/local/Answers.h"

namespace device {

/// Adverts that need no network: each is the game's own card with a five-second countdown, one on screen at a time.
class HouseAdverts final : public Adverts {
public:
    HouseAdverts(Answers& answers, const Faults& faults) : answers_(answers), faults_(faults) {}

    void SetPresenter(AdvertPresenter presenter) override { presenter_ = std::move(presenter); }
    void Initialize(const std::string& appId) override { appId_ = appId; }
    std::shared_ptr<RewardedAdvert> Load(const std::string& unitId, AdvertEvents events) override;
    bool IsShowing() const override { return isShowing_; }

private:
    class Advert;

    void Present(const AdvertEvents& events);

    Answers& answers_;
    const Faults& faults_;
    AdvertPresenter presenter_;
    std::string appId_;
    bool isShowing_ = false;
};

}  // namespace device
