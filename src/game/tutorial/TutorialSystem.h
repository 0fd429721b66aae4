#pragma once

#include <string>
#include <string_view>

#include "game/data/TutorialTable.h"
#include "game/foundation/IUIControllingObserver.h"
#include "game/foundation/IUIOpenObserver.h"
#include "game/foundation/ObserverList.h"
#include "game/foundation/Singleton.h"
#include "game/tutorial/IDailyTipObserver.h"
#include "game/tutorial/eFeatureTip.h"

namespace game {

class Finger;
class TutorialTheater;

/// Directs the tutorial. Each tip has a chain of rows in the tutorial table: a row runs its event, waits until the game
/// reports its condition through `DoneStep`, pays its reward, sets its tip and leads to the next row. One chain runs
/// at a time and another may replace it. The set of done tips also tells the whole game which features are open.
/// The keywords of the rows are in TutorialKeywords.cpp and described in docs/tutorial.md.
class TutorialSystem final : public Singleton<TutorialSystem>, public IUIControllingSubject, public IUIOpenObserver {
public:
    void Initialize(eFeatureTip doneTips);
    /// Whether every bit of `tip` is done.
    bool HadTip(eFeatureTip tip) const { return (featureTip & tip) == tip; }
    /// Marks it done and saves.
    void TouchTip(eFeatureTip tip);
    /// Pays the rewards of all finished chains again, which is how the opened features come back at every start.
    void CheckTipReward();

    /// Starts the first chain of the table that is not done and may start, even if it is running already.
    void ActiveTipTask();
    /// Starts that chain unless it is done, running or not allowed to start. Other texts than a tip's name do nothing.
    void ActiveTipTask(eFeatureTip tip);
    void ActiveTipTask(std::string_view tip);

    /// The game's reports. One that the current row is not waiting for changes nothing.
    void DoneStep(std::string_view touchCondition);
    void NextStep(std::string nextStep);
    /// Some conditions also put lifted objects back whenever they are tested.
    bool CheckDone(std::string_view touchCondition);
    bool CheckPreCondition(const TutorialData& row) const;
    /// Empty while no chain runs.
    const TutorialData& CurrentStep() const { return currStep; }

    /// The forced opening is over.
    bool IsUnforce() const { return HadTip(eFeatureTip::MergeWeapon2); }
    bool TeachAttack() const { return !HadTip(eFeatureTip::SlideAttck); }
    bool MergeOnPlatform1() const { return HadTip(eFeatureTip::MergeWeapon) && !IsUnforce(); }
    bool ChangeOnPlatform1() const { return MergeOnPlatform1(); }
    bool OpenOffline() const { return HadTip(eFeatureTip::Weapon1_4); }
    bool OpenIAP() const { return HadTip(eFeatureTip::Weapon1_4); }
    bool OpenAchieve() const { return HadTip(eFeatureTip::Weapon1_4); }
    bool OpenDaily() const { return HadTip(eFeatureTip::Weapon1_5); }
    bool OpenShop() const { return HadTip(eFeatureTip::Weapon1_6); }
    bool OpenSkill_Thunder() const { return HadTip(eFeatureTip::PlayerLv3); }
    bool OpenSkill_Double() const { return HadTip(eFeatureTip::PlayerLv7); }
    bool OpenSkill_Profit() const { return HadTip(eFeatureTip::PlayerLv12); }
    bool Gachaed() const { return HadTip(eFeatureTip::FreeGacha); }
    bool IsTeaching() const { return !currStep.ID.empty(); }
    /// Whether the back key may offer to quit.
    bool CanEscape() const { return IsUnforce() && !IsTeaching(); }
    /// While it holds, the boss lesson waits.
    bool ChainTeaching() const { return chainTeaching; }
    int NumOfUnlockPlatform() const;
    /// Whether a popup lies over what the lesson points at.
    bool IsLessonCovered() const;

    void RegisterDailyTip(IDailyTipObserver& observer) { dailyTipObservers_.Add(observer); }
    void NotifyDailyTip();

    /// The overlay and the hand are made on first use.
    TutorialTheater& Theater();
    /// What is lifted under this node shows, and takes touches, above the curtain.
    Node& TheaterRectTr();
    Finger& CheckFinger();
    bool IsFingerExist() const { return finger != nullptr; }
    bool IsNotFingerExist() const { return !IsFingerExist(); }
    void HideFinger();

    void RegisterUIControlling(IUIControllingObserver& observer) override { ctrlObservers.Add(observer); }
    void UnRegisterUIControlling(IUIControllingObserver& observer) override { ctrlObservers.Remove(observer); }
    /// True holds the popup queue and false releases it.
    void NotifyUIControlling(bool controlling) override;
    /// Waits for a moment without popups in which to begin the lesson of the second platform.
    void SwitchObserver(bool haveAnyPopupOpen) override;

    /// Where on the field the tutorial puts weapon `i` of `total`, kept inside the field.
    static Vec2 CloneWeaponPos(std::string_view key, int total = 0, int i = 0);

private:
    /// A tip's value as the table writes it; anything else is logged and gives nothing.
    static std::optional<eFeatureTip> ReadTip(std::string_view text);

    /// Whether the row would teach a tip that is done already. Such a lesson never comes back: neither a starter nor
    /// the walk nor another chain's row leads into it. A running chain still goes on to its own rows, whose tip the
    /// game or an earlier run may have set before they end what the chain began.
    bool IsLessonHad(const TutorialData& row) const;
    void StartChain(const TutorialData& firstRow);
    /// Gives back the screen and the popup queue, which a replaced chain will never do itself.
    void ReleaseReplacedChain();
    void ScheduleTask();
    Routine DoTaskNextFrame();
    void DoTask(TutorialData row);
    Routine WatchForPlatformLesson();

    // The keywords.
    static bool PassesStartTest(const TutorialData& row);
    bool PassesTouchTest(const TutorialData& row);
    void RunEvent(const TutorialData& row);
    /// Each answers whether the row's event is one of its kind. An instant event completes its own row.
    bool RunInstantEvent(const TutorialData& row);
    bool RunHandEvent(const TutorialData& row);
    void GetStepReward(const TutorialData& row);
    void BeginPlatformLesson(int platformNum);
    void EndPlatformLesson();

    eFeatureTip featureTip = eFeatureTip::None;
    const TutorialTable* tutorialTable = nullptr;
    Finger* finger = nullptr;
    TutorialTheater* theater = nullptr;
    bool chainTeaching = false;
    TutorialData currStep;
    RoutineHandle disposableDTP2;
    ObserverList<IUIControllingObserver> ctrlObservers;
    ObserverList<IDailyTipObserver> dailyTipObservers_;
    /// The current row's event, until it has run.
    RoutineHandle pendingTask_;
    RoutineHandle pendingAct_;
    bool isHoldingQueue_ = false;
    bool isInPlatformLesson_ = false;
};

}  // namespace game
