#pragma once

#include <string>
#include <string_view>

#include "game/foundation/Prelude.h"
#include "game/foundation/SoundName.h"

/// What nearly every popup does: its sounds, texts and fonts, and the ways in which it pays and shows a reward.
namespace game::PopupKit {

/// On the interface source, which an open popup does not turn down.
void PlaySound(SoundName sound);

std::string Text(std::string_view id);
/// The language's two fonts, and the two for numbers.
const Font* PlainFont();
const Font* SdfFont();
const Font* DigitFont();
const Font* PlainDigitFont();

/// Adds free gems and rolls the counter up to them.
void GrantGems(int count);
/// The burst of gems at a world position.
void BurstGems(Vec2 position);
/// Floats "+amount" up from a world position. It hangs under `parent`, and is hidden with it.
void FloatAmount(const BigValue& amount, Vec2 position, Node& parent);
/// The same for a popup that is about to close: the number stays in view.
void FloatAmount(const BigValue& amount, Vec2 position);

/// The press of an advert button: the sound, the analytics event `asked`, and the video. `reward` runs only if it was
/// earned.
void WatchAdvert(const Action& asked, Action reward);

}  // namespace game::PopupKit
