/*
 * Plays the acts of the theater table on an overlay above the game. Act waits out the delay, Play
 * sets curtain, line and guide together, and the act's id then goes to TutorialSystem::DoneStep,
 * which may lead to the next row. The opening goes the same way, with a tap on the curtain as its
 * report. Describe has to link the parts before OnCreated uses them.
 */
#include "game/tutorial/TutorialTheater.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/data/LocalizationTable.h"
#include "game/data/TheaterTable.h"
#include "game/foundation/EventTriggerListener.h"
#include "game/foundation/ResourceStation.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {

REGISTER_COMPONENT(TutorialTheater);

namespace {

constexpr float kOpeningCurtainAlpha = 0.5f;
constexpr float kCurtainFadeSeconds = 0.1f;

}  // namespace

void TutorialTheater::Describe(Fields& fields) {
    rectTransform = &GetNode();
    fields.Link("canvas", canvas);
    fields.Link("curtain", curtain);
    fields.Link("subtitle", subtitle);
    fields.Link("dialog", dialog);
    fields.Link("RectTransformFairy", RectTransformFairy);
    fields.Link("fairy", fairy);
    fields.Link("PlayerGroup", PlayerGroup);
    fields.Link("DamageParent", DamageParent);
    fields.Link("PopupsParent", PopupsParent);
}

void TutorialTheater::OnCreated() {
    graphicRaycaster = canvas;
    theaterTable = &ResourceStation::LoadJson<TheaterTable>();
    // The overlay is made in the middle of a lesson, which may lift something into it before its first frame.
    UpdateDPI(DpiSystem::GetDpiValue());
}

void TutorialTheater::OnFirstFrame() {
    graphicRaycaster->SetBlockedByColliders(true);
    dialog->SetFont(ResourceStation::LoadSdfFont(ResourceStation::LoadJson<LocalizationTable>().SdfDefaultFont()));
    DpiSystem::Instance().Register(*this);
}

void TutorialTheater::OnLateFrame() {
    // Opacity hides her without touching anima, so she returns with no entrance played again.
    RectTransformFairy->SetOpacity(TutorialSystem::Instance().IsLessonCovered() ? 0 : 1);
}

void TutorialTheater::UpdateDPI(const DpiValue& dpiValue) {
    canvas->SetReferenceResolution(dpiValue.Resolutions);
    // Slot 0 is the origin, so FairyPos counts the three DPI places from 1. A guide already on
    // screen moves only at the next act that shows her.
    FairyPoses = {Vec2{}, dpiValue.FairyPos1, dpiValue.FairyPos2, dpiValue.FairyPos3};
}

void TutorialTheater::Obstruct() {
    EventTriggerListener::Get(curtain->GetNode()).onClick = [this](Node& tapped) { DonStep(tapped); };
    SetCurtain(true, kOpeningCurtainAlpha);
    if (tapToStart) tapToStart->Destroy();
    tapToStart = &ResourceStation::LoadInstance(eBundle::tutorial, "TapToStart", rectTransform);
}

void TutorialTheater::DonStep(Node&) {
    // Cleared before the report, so a second tap can't report the opening again.
    EventTriggerListener::Get(curtain->GetNode()).onClick = nullptr;
    if (tapToStart) tapToStart->SetActive(false);
    TutorialSystem::Instance().DoneStep("GameOpening");
}

void TutorialTheater::SetCurtain(bool enanleCurtain, float curtainAlpha) {
    // Switching on comes before the fade so that it can be seen; switching off waits for the fade
    // to end.
    if (enanleCurtain) curtain->SetEnabled(true);
    // An earlier fade would otherwise switch the curtain off in the middle of this one.
    tween::Kill(*curtain);
    tween::Fade(*curtain, enanleCurtain ? curtainAlpha : 0, kCurtainFadeSeconds).OnComplete([this, enanleCurtain] {
        curtain->SetEnabled(enanleCurtain);
    });
}

void TutorialTheater::Dialog(std::string_view dialogID) {
    std::string text =
        dialogID.empty() ? "" : ResourceStation::LoadJson<LocalizationTable>().LocalizationText(dialogID);
    // An unchanged line returns early, so an act that repeats it doesn't replay the Show
    // animation.
    if (text == dialog->Text()) return;
    subtitle->Play(dialogID.empty() ? "Hide" : "Show", 0.f);
    dialog->SetText(std::move(text));
}

RoutineHandle TutorialTheater::Act(std::string id) {
    const TheaterData& act = theaterTable->Data(id);
    // The lambda owns the id, since Act has returned by the time the delay ends. Stopping the
    // handle before then drops both the act and its report.
    return After(act.DelayTime, [this, &act, id = std::move(id)] {
        Play(act);
        TutorialSystem::Instance().DoneStep(id);
    });
}

void TutorialTheater::Play(const TheaterData& act) {
    SetCurtain(act.EnanleCurtain, act.CurtainAlpha);
    Dialog(act.DialogID);
    const std::string_view state = act.ShowFairy ? "Show" : "Hide";
    // A guide that has never been seen has no exit to play.
    if (state != anima && (act.ShowFairy || !anima.empty())) fairy->Play(state);
    anima = state;
    // Set only when she is shown, so that her exit plays where she stands.
    if (act.ShowFairy) RectTransformFairy->SetLocalPosition(FairyPoses.at(act.FairyPos));
}

void TutorialTheater::BlockingNone() {
    // OnFirstFrame turns this on, so a call made before that frame does not last.
    graphicRaycaster->SetBlockedByColliders(false);
}

void TutorialTheater::Blocking2D() {
    graphicRaycaster->SetBlockedByColliders(true);
}

void TutorialTheater::EnableGraphicRaycaster(bool enabled) {
    graphicRaycaster->EnableRaycaster(enabled);
}

}  // namespace game
