#pragma once

#include "game/data/TableBase.h"

namespace game {

struct TheaterData {
    /// Whether the screen is dimmed.
    bool EnanleCurtain = false;
    float CurtainAlpha = 0;
    /// The text id of the fairy's line.
    std::string DialogID;
    bool ShowFairy = false;
    int FairyPos = 0;
    float DelayTime = 0;

    void Describe(Fields& fields);
};

/// The scenes of the tutorial's theater, by id.
class TheaterTable final : public TableBase<TheaterData> {
public:
    using TableBase::TableBase;
};

}  // namespace game
