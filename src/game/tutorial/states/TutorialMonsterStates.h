// The first monster of the game: it announces its arrival, and stands in a state in which only the tutorial can hurt
// it.
#pragma once

#include "game/battle/monster/MonsterStates.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {

class MonsterTutorialShow final : public MonsterCommonShow {
public:
    explicit MonsterTutorialShow(game::Monster& owner) : MonsterCommonShow(owner, eMonsterStateNow::TutorialShow) {}

    void StateStart() override {
        MonsterCommonShow::StateStart();
        TutorialSystem::Instance().DoneStep("MonsterShow");
    }

private:
    eMonsterStateNow NextState() const override { return eMonsterStateNow::TutorialIdle; }
};

class MonsterTutorialIdle final : public MonsterCommonIdle {
public:
    explicit MonsterTutorialIdle(game::Monster& owner) : MonsterCommonIdle(owner, eMonsterStateNow::TutorialIdle) {}
};

}  // namespace game
