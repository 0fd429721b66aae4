/*
 * Gathers the small steps that popups share: sounds, localized texts, fonts, gem effects and
 * adverts. The functions keep no state of their own; they pass the work to the game's systems and
 * look up texts and font names in the localization table on each call.
 */
#include "game/popups/PopupKit.h"

#include "engine/draw/Font.h"
#include "game/battle/GameSystem.h"
#include "game/data/LocalizationTable.h"
#include "game/foundation/MusicSystem.h"
#include "game/foundation/ParticleRecycler.h"
#include "game/foundation/PoolSystem.h"
#include "game/foundation/ResourceStation.h"
#include "game/hud/CanvasMain.h"
#include "game/hud/TextJump.h"
#include "game/progress/ValueSystem.h"
#include "game/services/AdsSystem.h"
#include "game/services/AnalyticsSystem.h"

namespace game::PopupKit {

void PlaySound(SoundName sound) {
    MusicSystem::Instance().PlaySound(sound, /*isUI=*/true);
}

std::string Text(std::string_view id) {
    return ResourceStation::LoadJson<LocalizationTable>().LocalizationText(id);
}

const Font* PlainFont() {
    return ResourceStation::LoadAsset<Font>(eBundle::font,
                                            ResourceStation::LoadJson<LocalizationTable>().DefaultFont());
}

const Font* SdfFont() {
    return ResourceStation::LoadSdfFont(ResourceStation::LoadJson<LocalizationTable>().SdfDefaultFont());
}

const Font* DigitFont() {
    return ResourceStation::LoadSdfFont(ResourceStation::LoadJson<LocalizationTable>().SdfFontNumBlack());
}

const Font* PlainDigitFont() {
    return ResourceStation::LoadAsset<Font>(eBundle::font, ResourceStation::LoadJson<LocalizationTable>().FontNum());
}

void GrantGems(int count) {
    ValueSystem& values = ValueSystem::Instance();
    values.AddFreeGem(count);
    // Must follow AddFreeGem, or the counter would be set to the total without the new gems.
    values.SetGemFake(values.TotalGem());
}

void BurstGems(Vec2 position) {
    auto* burst = PoolSystem::Instance().Get<ParticleRecycler>(eBundle::particle, "ParticleGem", nullptr);
    // A pooled burst may come back with the scale of its last use.
    burst->GetNode().SetLocalScale(1);
    burst->SetWorldPos(position);
}

void FloatAmount(const BigValue& amount, Vec2 position, Node& parent) {
    PoolSystem::Instance().Get<TextJump>(eBundle::element, "TextJump", &parent)->SetData(amount, position);
}

void FloatAmount(const BigValue& amount, Vec2 position) {
    // The main canvas is no part of the popup, so hiding the popup does not hide the number.
    FloatAmount(amount, position, GameSystem::Instance().CanvasMain().GetNode());
}

void WatchAdvert(const Action& asked, Action reward) {
    PlaySound(SoundName::ButtonYes);
    // Reports the press, before the video; popups report a finished advert in their own reward.
    AnalyticsSystem::SendAnalytics(asked);
    AdsRewardVideoCallBack callBack;
    // The reward is handed over as the close event and does not run here, so whatever it captures
    // must live until the video ends.
    callBack.CloseEvent = std::move(reward);
    AdsSystem::Instance().ShowRewardVideo(std::move(callBack));
}

}  // namespace game::PopupKit
