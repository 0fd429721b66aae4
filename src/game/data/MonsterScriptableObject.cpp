/*
 * Builds a monster asset by copying its row of `MonsterTable` and finding its two sprites by name.
 * `NamesIn` lists the table's own ids, so each listed name has a row here.
 */
#include "game/data/MonsterScriptableObject.h"

#include "engine/assets/Sprite.h"
#include "game/data/MonsterTable.h"
#include "game/foundation/ResourceStation.h"

namespace game {

MonsterScriptableObject::MonsterScriptableObject(const std::string& name) : Asset(name) {
    const auto& table = ResourceStation::LoadJson<MonsterTable>();
    SpriteMonster = Assets::Current().Find<Sprite>(table.Asset(name));
    // The trimmed picture goes by suffix: an Asset of "Slime" asks for "Slime_Strip".
    SpriteMonsterStrip = Assets::Current().Find<Sprite>(table.Asset(name) + "_Strip");
    ShadowSize = table.ShadowSize(name);
    AnimationShow = table.AnimationShow(name);
    // Without a row, HP, Profit and Exp become "1" and Damage "0".
    HP = table.HP(name);
    Profit = table.Profit(name);
    Exp = table.Exp(name);
    Damage = table.Damage(name);
    WeakPoint1 = table.WeakPoint1(name);
    WeakPoint2 = table.WeakPoint2(name);
    WeakPoint3 = table.WeakPoint3(name);
}

std::vector<std::string> MonsterScriptableObject::NamesIn(eBundle bundle) {
    if (bundle != eBundle::monster) return {};
    return ResourceStation::LoadJson<MonsterTable>().GetListID();
}

}  // namespace game
