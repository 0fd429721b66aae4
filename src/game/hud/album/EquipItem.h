#pragma once

#include <string>

#include "game/foundation/Prelude.h"

namespace game {

struct EquipScriptableObject;

/// A cell that shows one piece of equipment by its icon and its `LocalName`.
class EquipItem final : public Component {
public:
    /// Hides the cell when there is no piece, or one of no kind.
    void SetData(const EquipScriptableObject* equip);
    /// Equipment has no share card.
    void OpenShare() {}

    void Describe(Fields& fields) override;

    std::string equipID;
    const EquipScriptableObject* equipScriptableObject = nullptr;

private:
    Image* photo = nullptr;
    Label* number = nullptr;
};

}  // namespace game
