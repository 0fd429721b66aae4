#include "game/tutorial/states/TutorialPlatformStates.h"

#include "game/battle/GameSystem.h"
#include "game/field/WeaponGroup.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {

void TutorialPlatformAttack::StateStart() {
    PlatformCommonAttack::StateStart();
    pause = PlayerDataSystem::Instance().GetStage() == SceneData::BossStage &&
            !TutorialSystem::Instance().HadTip(eFeatureTip::SlideAttck);
}

void TutorialPlatformIdle::StateEnd() {
    TutorialSystem& tutorial = TutorialSystem::Instance();
    if (!tutorial.IsUnforce()) return;
    tutorial.DoneStep("Platform2EquippedWeapon");
    tutorial.TouchTip(eFeatureTip::DragToPlatform2);
    // The row that would give the game back to the player may no longer be waiting for that report.
    GameSystem::Instance().Platform2EquippedWeapon();
    GameSystem::Weapon_Group().EndLesson();
}

}  // namespace game
