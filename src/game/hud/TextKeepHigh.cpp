/*
 * Plays a wave through a text by wrapping each letter in its own rich-text offset tag.
 * `PlayEffect` starts one tween per letter, and every tween step replaces that letter's entry in
 * `EffectElement` and joins all entries into the label again.
 */
#include "game/hud/TextKeepHigh.h"

#include "engine/core/Utf8.h"
#include "engine/ui/Label.h"

namespace game {

REGISTER_COMPONENT(TextKeepHigh);

void TextKeepHigh::Describe(Fields& fields) {
    fields.Link("LabelText", LabelText);
    fields.Read("AnimationCurve", AnimationCurve);
    fields.Read("TweenTime", TweenTime);
    fields.Read("Delay", Delay);
    fields.Read("MaxHeight", MaxHeight);
}

void TextKeepHigh::DoPlayEffect(std::string text, OnEndEffect onEndEffect) {
    if (!isPlaying_) Launch(PlayEffect(std::move(text), std::move(onEndEffect)));
}

Routine TextKeepHigh::PlayEffect(std::string text, OnEndEffect onEndEffect) {
    isPlaying_ = true;
    ResetData(std::move(text));
    const int count = static_cast<int>(letters_.size());
    for (int index = 0; index < count; ++index) {
        TweenVOffset(index);
        // With the defaults, three letters start at 0, 0.1 and 0.2 seconds and the routine ends at
        // 0.6, after the last has risen.
        co_await Seconds(index < count - 1 ? Delay : Delay + TweenTime);
    }
    // The flag is cleared before the callback, so the callback may start the next effect.
    isPlaying_ = false;
    if (onEndEffect) onEndEffect();
}

void TextKeepHigh::ResetData(std::string text) {
    // Old tweens write to `EffectElement` by index, so they must end before the list is rebuilt,
    // perhaps shorter.
    tween::Kill(*this);
    OriginalText = std::move(text);
    // Decoding gives whole code points, so a multi-byte character is never split between tags.
    letters_ = Utf8::Decode(OriginalText);
    EffectElement.clear();
    for (int index = 0; index < std::ssize(letters_); ++index) EffectElement.push_back(EfffectText(index, 0));
    ShowElements();
}

std::string TextKeepHigh::EfffectText(int index, float vOffset) const {
    return Format(EffectRichText, vOffset, Utf8::Encode(letters_.substr(index, 1)));
}

void TextKeepHigh::TweenVOffset(int index) {
    const auto raise = [this, index](float height) {
        EffectElement[index] = EfffectText(index, height);
        ShowElements();
    };
    tween::Value(0, MaxHeight, TweenTime, raise, this).SetEase(AnimationCurve);
}

void TextKeepHigh::ShowElements() {
    std::string text;
    for (const std::string& element : EffectElement) text += element;
    LabelText->SetText(std::move(text));
}

}  // namespace game
