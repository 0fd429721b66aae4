#include "game/popups/PopupNoSave.h"

#include "engine/ui/Label.h"
#include "game/foundation/UIStation.h"
#include "game/popups/PopupKit.h"

namespace game {

REGISTER_COMPONENT(PopupNoSave);

namespace {

/// How long a closed notice stays away while saving goes on failing.
constexpr double kReturnSeconds = 5 * 60;

std::string_view ReasonText(device::SaveFailure failure) {
    switch (failure) {
        case device::SaveFailure::DiskFull: return "Info_NoSave_DiskFull";
        case device::SaveFailure::CannotWrite: return "Info_NoSave_CannotWrite";
    }
    return {};
}

}  // namespace

void PopupNoSave::Tell(std::optional<device::SaveFailure> failure) {
    if (!failure && !UIStation::IsExist(eUI::NoSave)) return;
    PopupNoSave& popup = UIStation::Canvas<PopupNoSave>();
    const std::optional<device::SaveFailure> former = std::exchange(popup.failure_, failure);
    if (!failure) {
        if (popup.IsOpen()) popup.Hide();
        return;
    }
    if (failure != former) popup.TextInfo->SetText(PopupKit::Text(ReasonText(*failure)));
    // The player who closed it has read it, but what is played from then on is lost too.
    const double now = World::Current().RealTime();
    if (!popup.IsOpen() && (!former || now >= popup.returnsAt_)) popup.Show();
    if (popup.IsOpen()) popup.returnsAt_ = now + kReturnSeconds;
}

void PopupNoSave::Describe(Fields& fields) {
    NoticePopup::Describe(fields);
    fields.Link("TextInfo", TextInfo);
}

void PopupNoSave::OnCreate() {
    NoticePopup::OnCreate();
    TextInfo->SetFont(PopupKit::SdfFont());
}

void PopupNoSave::OnLateFrame() {
    Node& node = GetNode();
    if (IsOpen() && node.SiblingIndex() != node.Parent()->ChildCount() - 1) node.SetAsLastSibling();
}

}  // namespace game
