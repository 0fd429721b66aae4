/*
 * Puts a localized text and its font on a label. Describe finds the label and checks the text id
 * against the JSON file, and OnFirstFrame later takes text and font from the built table through
 * Assign. The outline variant changes only the font source and may skip the assignment.
 */
#include "game/foundation/TextLocalization.h"

#include "engine/ui/Label.h"
#include "game/data/LocalizationTable.h"
#include "game/foundation/ResourceStation.h"

namespace game {

REGISTER_COMPONENT(TextLocalization);
REGISTER_COMPONENT(SdfTextLocalization);

void TextLocalization::Describe(Fields& fields) {
    fields.Read("LocalizationID", LocalizationID);
    fields.Read("Language", Language);
    label_ = GetNode().Get<Label>();
    if (!label_) fields.Fail("LocalizationID", "needs a Label on the same node");
    // The file and not the table, which must not be built before the language is chosen.
    const Json& texts = ResourceStation::DataFile(eBundle::table, TypeName<LocalizationTable>());
    // An empty id passes, as for a label whose text comes from code.
    if (!LocalizationID.empty() && !texts.Find(LocalizationID)) {
        fields.Fail("LocalizationID", Format("names the unknown text \"{0}\"", LocalizationID));
    }
}

void TextLocalization::OnFirstFrame() {
    Assign(
        ResourceStation::LoadAsset<Font>(eBundle::font, ResourceStation::LoadJson<LocalizationTable>().DefaultFont()));
}

void TextLocalization::Assign(const Font* font) const {
    label_->SetText(ResourceStation::LoadJson<LocalizationTable>().LocalizationText(LocalizationID));
    label_->SetFont(font);
}

void SdfTextLocalization::Describe(Fields& fields) {
    // The base call must stay: it sets the label that Assign writes to.
    TextLocalization::Describe(fields);
    fields.Read("IsAutoAssign", IsAutoAssign);
}

// Does not call the base version, so with `IsAutoAssign` off neither text nor font is touched.
void SdfTextLocalization::OnFirstFrame() {
    if (IsAutoAssign)
        Assign(ResourceStation::LoadSdfFont(ResourceStation::LoadJson<LocalizationTable>().SdfDefaultFont()));
}

}  // namespace game
