/*
 * Moves the weapon cloner between its states for the opening: one that waits, one that makes a
 * weapon at a fixed place, and one for a full field. The last two are left through DoFull, whose
 * argument says whether the field has room. When the forced part is over, the idle state's check
 * hands over to the normal Clone state.
 */
#include "game/tutorial/states/TutorialClonerStates.h"

#include "game/battle/GameSystem.h"
#include "game/field/FieldCommon.h"
#include "game/field/WeaponCloner.h"
#include "game/field/WeaponGroup.h"
#include "game/foundation/MusicSystem.h"
#include "game/hud/CanvasMain.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {

// A full field is tested first, so this check goes to the normal Full state even in the forced
// part; TutorialFull is entered through DoFull alone.
void ClonerTutorialIdle::CheckWeapon() {
    if (GameSystem::Weapon_Group().IsFull()) return WeaponCloner.SetState(eWeaponClonerStateNow::Full);
    WeaponCloner.SetState(TutorialSystem::Instance().IsUnforce() ? eWeaponClonerStateNow::Clone
                                                                 : eWeaponClonerStateNow::TutorialClone);
}

void ClonerTutorialIdle::DoFull(bool full) {
    if (full) WeaponCloner.SetState(eWeaponClonerStateNow::TutorialFull);
}

void WeaponTutorialClone::StateStart() {
    MusicSystem::Instance().PlaySound(SoundName::ClickCloneShow, /*isUI=*/false);
    WeaponGroup& weapons = GameSystem::Weapon_Group();
    const std::string id = ClonedWeaponID();
    const Vec2 position =
        TutorialSystem::CloneWeaponPos(weapons.HaveWeapon("Weapon1_2", 1) ? "HaveWeapon2" : "HaveWeapon");
    weapons.CloneWeapon(position, id, eWeaponStateNow::TutorialIdle);
    PlayerDataSystem::Instance().SetWeaponOld(id);
    WeaponCloner.SetParent(&GameSystem::Instance().CanvasMain().MainBottomTran());
}

void WeaponTutorialClone::DoFull(bool full) {
    WeaponCloner.SetState(full ? eWeaponClonerStateNow::TutorialFull : eWeaponClonerStateNow::TutorialIdle);
}

void WeaponTutorialFull::DoFull(bool full) {
    if (!full) WeaponCloner.SetState(eWeaponClonerStateNow::TutorialIdle);
}

}  // namespace game
