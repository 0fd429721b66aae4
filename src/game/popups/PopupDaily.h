#pragma once

#include <map>

#include "game/popups/PanelPopup.h"

namespace game {

class DailyElement;
struct sDailyData;

/// The calendar of daily rewards. It is current whenever it shows, and can be closed only once today's reward is taken.
class PopupDaily final : public PanelPopup {
public:
    static void PopupShow();
    /// Pays a box day, or its gems when the boxes have too little left.
    static void DailyGacha(const sDailyData& data);

    void Show() override;
    void Hide() override;
    void EscapeDo() override;

    /// Makes the cells.
    void DailyElements();
    void Refresh();
    void ShowClose();
    void GetReward();
    Vec2 RewardBtnPos() const;

    void Describe(Fields& fields) override;

    Button* get = nullptr;
    Button* close = nullptr;

private:
    void OnCreate() override;
    void OnFirstFrame() override;

    std::map<int, DailyElement*> elements;
    DailyElement* todayElement = nullptr;
};

}  // namespace game
