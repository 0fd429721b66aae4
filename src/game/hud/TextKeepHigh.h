#pragma once

#include <string>
#include <vector>

#include "game/foundation/Prelude.h"

namespace game {

/// Lifts the letters of a label one after another, and leaves them up.
class TextKeepHigh final : public Component {
public:
    using OnEndEffect = Action;

    /// Ignored while the last effect still plays.
    void DoPlayEffect(std::string text, OnEndEffect onEndEffect = {});
    bool IsPlaying() const { return isPlaying_; }

    void Describe(Fields& fields) override;

    Label* LabelText = nullptr;
    Curve AnimationCurve;
    /// The seconds that one letter takes to rise, and those between two letters.
    float TweenTime = 0.3f;
    float Delay = 0.1f;
    /// In em.
    float MaxHeight = 0.5f;
    std::string EffectRichText = "<voffset={0}em>{1}</voffset>";
    std::string OriginalText;
    std::vector<std::string> EffectElement;

private:
    Routine PlayEffect(std::string text, OnEndEffect onEndEffect);
    void ResetData(std::string text);
    std::string EfffectText(int index, float vOffset) const;
    void TweenVOffset(int index);
    void ShowElements();

    std::u32string letters_;
    bool isPlaying_ = false;
};

}  // namespace game
