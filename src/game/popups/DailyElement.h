#pragma once

#include "game/data/DailyTable.h"
#include "game/foundation/Prelude.h"
#include "game/tutorial/IDailyTipObserver.h"

namespace game {

/// One day of the calendar: its reward, and the stamp that lands on it when it is collected.
class DailyElement final : public Component, public IDailyTipObserver {
public:
    static constexpr Vec2 ORIGIN_POS{-400, 160};
    static constexpr float SPACE_X = 200;
    static constexpr float SPACE_Y = 340;

    /// What a day pays: twice its count once the daily tip is done.
    static int Amount(const sDailyData& dayData);

    /// `idx` is its place in the calendar, five to a row.
    void SetData(int idx, const sDailyData& dayData);
    void Refresh();
    /// Makes it today's cell. `action` runs when its stamp has landed, which a collected day plays again.
    void SetAction(Action action);
    void GetReward(bool gotReward);
    void ParticleShow();
    void ApplyDailyTip(bool isOpen) override;

    void Describe(Fields& fields) override;

    Node* imageBack = nullptr;
    Node* got = nullptr;
    Label* day = nullptr;
    Image* icon = nullptr;
    Label* TextAmount = nullptr;
    Animator* AnimatorIcon = nullptr;

private:
    void OnCreated() override;

    sDailyData data;
};

}  // namespace game
