#pragma once

#include <string>

#include "game/foundation/Prelude.h"
#include "game/foundation/eLanguage.h"

namespace game {

/// Gives the label on its node a text of the text table, in the font of the player's language, on its first frame.
class TextLocalization : public Component {
public:
    std::string LocalizationID;
    eLanguage Language = eLanguage::EN;

    Label& GetLabel() const { return *label_; }

    /// Rejects a text id that the table lacks.
    void Describe(Fields& fields) override;

protected:
    void OnFirstFrame() override;
    void Assign(const Font* font) const;

private:
    Label* label_ = nullptr;
};

/// The same with the language's outline font. A label whose text is set by code turns `IsAutoAssign` off.
class SdfTextLocalization final : public TextLocalization {
public:
    bool IsAutoAssign = true;

    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;
};

}  // namespace game
