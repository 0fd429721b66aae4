// The bubbles that explain a slot of the equipment page.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/data/EquipTable.h"

namespace game {

class PropertyItem;

/// What both bubbles show: the piece's name, its rank in stars, and the copies collected towards the next rank.
class SlotHint : public Component {
public:
    static constexpr const char* GRAY = "575757";
    static constexpr const char* YELLOW = "F0F32F";

    void Hide() { GetNode().SetActive(false); }
    /// The page that the bubble must not run past, whatever slot it stands on.
    void KeepWithin(const Node& frame) { frame_ = &frame; }

    void Describe(Fields& fields) override;

protected:
    void ShowProgress(const sEquipData& equipData);
    void HideOnTap(Node& node);
    /// Slides the bubble sideways into the frame, once it stands on its slot. The tail stays on the slot.
    void KeepInside();

    Label* exp = nullptr;
    Node* bubble_ = nullptr;
    Node* tail_ = nullptr;

private:
    Label* title = nullptr;
    std::vector<Image*> stars;
    Image* expBar = nullptr;
    const Node* frame_ = nullptr;
    /// Between the bubble and the frame's edge.
    float margin_ = 0;
};

/// For gear: a line for each bonus.
class EquipHint final : public SlotHint {
public:
    void Show(const sEquipData& equipData);
    /// Stands it on that slot, in front of all the others.
    void SetParentAndLocaPos(Node& parent);

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void ShowProperty(const std::string& name, float value);

    Node* thisTran = nullptr;
    Node* content = nullptr;
    std::map<std::string, PropertyItem*> propertys;
    /// From a slot higher than this the bubble hangs down, so that it leaves the album's buttons free.
    float hangsAboveY_ = 0;
};

/// For artifacts: the bonus in words.
class ArtifactHint final : public SlotHint {
public:
    void Show(const sEquipData& equipData);
    void SetTarget(const Node& target);

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;

    Node* PropertyTran = nullptr;
    Label* depiction = nullptr;
};

}  // namespace game
