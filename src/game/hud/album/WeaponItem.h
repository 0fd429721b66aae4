#pragma once

#include <string>

#include "game/foundation/Prelude.h"

namespace game {

struct WeaponScriptableObject;

/// A cell of the weapon collection. A weapon that was never owned is a silhouette; a new one carries a mark that pays
/// gems once; an owned one opens its share card.
class WeaponItem final : public Component {
public:
    static constexpr int UNCLOCK_REWARD_GEM = 10;
    static constexpr int kEmpty = -1;

    /// `num` is the weapon's index from 0, or `kEmpty`.
    void SetData(int num);

    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;
    void SetMark(bool isNew);
    void RecoverMark();
    void GetGem();
    void OpenShare();

    Image* photo = nullptr;
    Label* number = nullptr;
    Node* newMark = nullptr;
    std::string weaponID;
    const WeaponScriptableObject* weaponScriptableObject = nullptr;
};

}  // namespace game
