#include "game/popups/PopupDefeatBoss.h"

#include "engine/ui/Image.h"
#include "game/battle/GameSystem.h"
#include "game/battle/stage/StageManager.h"
#include "game/data/ChapterTable.h"
#include "game/data/MonsterScriptableObject.h"
#include "game/foundation/ResourceStation.h"
#include "game/foundation/UIStation.h"

namespace game {

REGISTER_COMPONENT(PopupDefeatBoss);

void PopupDefeatBoss::PopShow() {
    UIStation::Canvas<PopupDefeatBoss>().Show();
}

void PopupDefeatBoss::Describe(Fields& fields) {
    NoticePopup::Describe(fields);
    fields.Link("Picture", Picture);
}

void PopupDefeatBoss::Show() {
    // A lost fight leaves the player in the boss's chapter, so its boss is the one that got away.
    const std::string boss =
        ResourceStation::LoadJson<ChapterTable>().Boss(GameSystem::Instance().StageManager().nowStage());
    if (const auto* data = ResourceStation::LoadAsset<MonsterScriptableObject>(eBundle::monster, boss)) {
        Picture->SetSprite(data->SpriteMonsterStrip);
    }
    NoticePopup::Show();
}

void PopupDefeatBoss::Hide() {
    NoticePopup::Hide();
    UIStation::Instance().RemoveAction(eUI::DefeatBoss);
}

}  // namespace game
