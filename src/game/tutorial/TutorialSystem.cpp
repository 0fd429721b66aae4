/*
 * Drives the tutorial through one current row, currStep, and one growing set of done tips,
 * featureTip. A starter picks the first row of a chain, StartChain makes it current, and
 * ScheduleTask runs its event a frame later through DoTask. The game then reports what the player
 * did to DoneStep, which pays the row, records its tip, moves to the next row and schedules that
 * one in turn. Initialize must run first, since it loads the table the other steps read and the
 * tips they test.
 */
#include "game/tutorial/TutorialSystem.h"

#include "game/battle/GameSystem.h"
#include "game/field/FieldCommon.h"
#include "game/foundation/ResourceStation.h"
#include "game/foundation/UIStation.h"
#include "game/foundation/Usefull.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/tutorial/Finger.h"
#include "game/tutorial/TutorialTheater.h"

namespace game {

void TutorialSystem::Initialize(eFeatureTip doneTips) {
    Log::Error("FeatureTip = {0}", FeatureTipNames(doneTips));
    featureTip = doneTips;
    tutorialTable = &ResourceStation::LoadJson<TutorialTable>();
    if (!IsUnforce()) GameSystem::Instance().SetEventMask(Usefull::LAYERMASK_Tutorial);
}

void TutorialSystem::TouchTip(eFeatureTip tip) {
    // None has no bits to miss and so counts as had, which makes TouchTip(None) do nothing.
    // DoneStep and CheckPreCondition rely on that when they fall back to None for a tip they can't
    // read.
    if (HadTip(tip)) return;
    featureTip = featureTip | tip;
    Log::Error("TouchTip({0}) : {1}", FeatureTipNames(tip), FeatureTipNames(featureTip));
    PlayerDataSystem::Instance().SetTip(featureTip);
}

void TutorialSystem::CheckTipReward() {
    for (const std::string& key : tutorialTable->TaskIDs()) {
        const std::optional<eFeatureTip> tip = ReadTip(key);
        if (!tip || !HadTip(*tip)) continue;
        for (const TutorialData& row : tutorialTable->Tasks().at(key)) GetStepReward(row);
    }
}

void TutorialSystem::ActiveTipTask() {
    if (!tutorialTable) return;
    for (const std::string& key : tutorialTable->TaskIDs()) {
        const std::optional<eFeatureTip> tip = ReadTip(key);
        const TutorialData& firstRow = tutorialTable->Tasks().at(key).front();
        if (tip && !HadTip(*tip) && !IsLessonHad(firstRow) && CheckPreCondition(firstRow)) return StartChain(firstRow);
    }
}

void TutorialSystem::ActiveTipTask(eFeatureTip tip) {
    if (!tutorialTable || HadTip(tip)) return;
    // Keys are the tip's number padded to eight digits: a tip of value 64 is looked up as
    // 00000064.
    const auto chain = tutorialTable->Tasks().find(Format("{0:D8}", tip));
    if (chain == tutorialTable->Tasks().end()) return;
    const TutorialData& firstRow = chain->second.front();
    // Rows of one chain share an ID, so this comparison holds off a restart at whichever row the
    // chain has reached.
    if (firstRow.ID != currStep.ID && !IsLessonHad(firstRow) && CheckPreCondition(firstRow)) StartChain(firstRow);
}

void TutorialSystem::ActiveTipTask(std::string_view tip) {
    if (const std::optional<eFeatureTip> member = ParseFeatureTip(tip)) ActiveTipTask(*member);
}

bool TutorialSystem::IsLessonHad(const TutorialData& row) const {
    if (row.TouchTip.empty()) return false;
    const std::optional<eFeatureTip> tip = ReadTip(row.TouchTip);
    return tip && HadTip(*tip);
}

void TutorialSystem::StartChain(const TutorialData& firstRow) {
    currStep = firstRow;
    ScheduleTask();
    // Comes last because it calls out to observers, which then find the new row already in
    // currStep.
    ReleaseReplacedChain();
}

void TutorialSystem::ReleaseReplacedChain() {
    pendingAct_.Stop();
    if (isInPlatformLesson_) {
        HideFinger();
        EndPlatformLesson();
    }
    if (isHoldingQueue_) {
        // The curtain lies above the popups that may now open.
        if (theater) theater->SetCurtain(false, 0);
        NotifyUIControlling(false);
    }
}

void TutorialSystem::DoneStep(std::string_view touchCondition) {
    if (!CheckDone(touchCondition)) return;
    pendingTask_.Stop();
    // A copy, because NextStep overwrites currStep while the finished row is still needed below.
    const TutorialData row = currStep;
    GetStepReward(row);
    if (!row.TouchTip.empty()) TouchTip(ReadTip(row.TouchTip).value_or(eFeatureTip::None));
    HideFinger();
    NextStep(row.NextStep);
    // A changed ID means the table has led into another chain. If that lesson is done already, the
    // row is dropped and the table is searched for a chain that may start.
    if (currStep.ID != row.ID && IsLessonHad(currStep)) {
        currStep = {};
        return ActiveTipTask();
    }
    // A row whose precondition fails stays current with no event run, and a matching report can
    // still complete it.
    if (IsTeaching() && CheckPreCondition(currStep)) ScheduleTask();
}

void TutorialSystem::NextStep(std::string nextStep) {
    // The lookup has to come before the move, which takes the key out of nextStep.
    currStep = tutorialTable->Data(nextStep);
    currStep.Step = std::move(nextStep);
}

bool TutorialSystem::CheckDone(std::string_view touchCondition) {
    // PassesTouchTest can move objects, so it comes last and runs only for the condition the
    // current row is waiting for.
    return IsTeaching() && touchCondition == currStep.TouchCondition && PassesTouchTest(currStep);
}

bool TutorialSystem::CheckPreCondition(const TutorialData& row) const {
    if (!row.HadTip.empty() && !HadTip(ReadTip(row.HadTip).value_or(eFeatureTip::None))) return false;
    return PlayerDataSystem::Instance().GetLevel() >= row.Level && PassesStartTest(row);
}

void TutorialSystem::ScheduleTask() {
    pendingTask_.Stop();
    pendingTask_ = Launch(DoTaskNextFrame());
}

Routine TutorialSystem::DoTaskNextFrame() {
    co_await NextFrame();
    co_await EndOfFrame();
    DoTask(currStep);
}

// Takes the row by value: DoneStep replaces currStep, and a reference into it would change under
// the call.
void TutorialSystem::DoTask(TutorialData row) {
    // A row with a TouchParameter2 may find its condition met already. It is then completed at
    // once and its event is skipped.
    if (!row.TouchParameter2.empty() && CheckDone(row.TouchCondition)) {
        DoneStep(row.TouchCondition);
    } else {
        RunEvent(row);
    }
}

int TutorialSystem::NumOfUnlockPlatform() const {
    if (HadTip(eFeatureTip::PlayerLv15)) return 4;
    if (HadTip(eFeatureTip::PlayerLv10)) return 3;
    return HadTip(eFeatureTip::PlayerLv5) ? 2 : 1;
}

bool TutorialSystem::IsLessonCovered() const {
    if (!UIStation::HaveAnyPopupOpen()) return false;
    // A chain that needs an open popup to start is about that popup.
    const auto chain = tutorialTable->Tasks().find(currStep.ID);
    return chain == tutorialTable->Tasks().end() || chain->second.front().PreCondition != "IsOpen";
}

void TutorialSystem::NotifyDailyTip() {
    dailyTipObservers_.Notify(&IDailyTipObserver::ApplyDailyTip, OpenDaily());
}

TutorialTheater& TutorialSystem::Theater() {
    if (!theater) theater = ResourceStation::LoadInstance(eBundle::tutorial, "Theater", nullptr).Get<TutorialTheater>();
    return *theater;
}

Node& TutorialSystem::TheaterRectTr() {
    return Theater().RectTransform();
}

Finger& TutorialSystem::CheckFinger() {
    if (!finger) finger = ResourceStation::LoadInstance(eBundle::tutorial, "Finger", nullptr).Get<Finger>();
    return *finger;
}

void TutorialSystem::HideFinger() {
    if (finger) finger->Hide();
}

void TutorialSystem::NotifyUIControlling(bool controlling) {
    // Remembered so that ReleaseReplacedChain releases the queue only if it is being held.
    isHoldingQueue_ = controlling;
    ctrlObservers.Notify(&IUIControllingObserver::ControllingObserver, controlling);
}

void TutorialSystem::SwitchObserver(bool haveAnyPopupOpen) {
    // An open popup ends the watch. The next call without one starts it again, and the IsRunning
    // test keeps a second watch from running beside the first.
    if (haveAnyPopupOpen || !IsTeaching()) {
        disposableDTP2.Stop();
    } else if (!disposableDTP2.IsRunning()) {
        disposableDTP2 = Launch(WatchForPlatformLesson());
    }
}

Routine TutorialSystem::WatchForPlatformLesson() {
    do {
        co_await NextFrame();
        if (HadTip(eFeatureTip::DragToPlatform2)) {
            UIStation::Instance().UnRegisterUIOpen(*this);
            // The player filled the platform unasked; nothing else would ever complete the waiting row.
            if (currStep.Event == "CheckToDragToPlatform2") currStep = {};
            co_return;
        }
        if (ReadTip(currStep.ID) == eFeatureTip::DragToPlatform2 && !UIStation::HaveAnyPopupOpen()) {
            DoneStep("");
            co_return;
        }
    } while (IsTeaching());
}

// An unknown key starts from the origin. For CloneWeapon each further weapon stands one unit
// higher: i = 2 asks for -2.5 + 2 = -0.5, before ClampIntoField is applied.
Vec2 TutorialSystem::CloneWeaponPos(std::string_view key, int total, int i) {
    constexpr float kSpacing = 3;
    constexpr float kLowRow = -2.5f;
    const auto place = [&]() -> Vec2 {
        if (key == "CloneWeapon") return {Usefull::Grid_X(total, i, kSpacing), kLowRow + static_cast<float>(i)};
        if (key == "Platform1EquippedWeapon") return {Usefull::Grid_X(2, 1, kSpacing), kLowRow + 1};
        if (key == "HaveWeapon") return {Usefull::Grid_X(2, 0, kSpacing), kLowRow};
        if (key == "HaveWeapon2") return {Usefull::Grid_X(3, 2, kSpacing), kLowRow};
        return {};
    };
    // The higher places lie above the field's top, where a weapon would cover the damage pill.
    return ClampIntoField(place());
}

std::optional<eFeatureTip> TutorialSystem::ReadTip(std::string_view text) {
    if (const std::optional<int> value = ParseInt(text)) return static_cast<eFeatureTip>(*value);
    Log::Error("tip id : {0} Try Parse error !!!", text);
    return std::nullopt;
}

}  // namespace game
