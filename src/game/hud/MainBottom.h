#pragma once

#include "game/battle/cooldown/CoolDownObserver.h"
#include "game/foundation/DpiSystem.h"
#include "game/progress/ValueObservers.h"
#include "game/tutorial/IDailyTipObserver.h"

namespace game {

class PopupButtons;

/// The player's controls: the column of skills, the weapon counter with its sort button, and the row of main buttons.
/// It listens to all the timers and keeps no state of its own. Once the daily tip is done, the first two slots hold
/// the stronger skills and the third comes alive.
class MainBottom final : public Component,
                         public ICoolDownObserver,
                         public ICoolDownTimeObserver,
                         public IWeaponCountObserver,
                         public IDpiObserver,
                         public IDailyTipObserver {
public:
    void OnCD(bool isCD, std::type_index type) override;
    void OnCDTime(double second, std::type_index type) override;
    void RefreshWeaponCount() override;
    void UpdateDPI(const DpiValue& dpiValue) override;
    void ApplyDailyTip(bool isOpen) override;

    void ShowWeapon();
    void Show2XAndBookBtns();
    void ShowRichBoxBtn();
    void ShowShop();
    void ShowSkill1Btn();
    void ShowSkill2Btn();
    void ShowSkill3Btn();
    Vec2 RichBoxPos() const;
    Vec2 ShopPos() const;
    void WaitRichBoxIdle();

    void Describe(Fields& fields) override;

    game::PopupButtons* PopupButtons = nullptr;

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    // A skill that is counting takes no touches, so these need not ask.
    void ThunderAttack();
    void DotAttack();
    void DoubleStrike();
    void TripleStrike();
    void ProfitsUp();
    void SortWeapon();

    Node* weapon = nullptr;
    Button* sort = nullptr;
    Label* count = nullptr;
    Node* SkillGroup = nullptr;
    Animator* AnimatorSkillGroup = nullptr;

    Image* ThunderIcon = nullptr;
    Label* TextThunderCD = nullptr;
    Node* BackLightThunder = nullptr;
    Node* CDThunder = nullptr;

    Image* DotIcon = nullptr;
    Label* TextDotCD = nullptr;
    Node* BackLightDot = nullptr;
    Node* CDDot = nullptr;

    Image* DoubleStrikeIcon = nullptr;
    Label* TextDoubleStrikeCD = nullptr;
    Node* BackLightDoubleStrike = nullptr;
    Node* CDDoubleStrike = nullptr;

    Image* TripleStrikeIcon = nullptr;
    Label* TextTripleStrikeCD = nullptr;
    Node* BackLightTripleStrike = nullptr;
    Node* CDTripleStrike = nullptr;
    Node* DoubleStrikeLocked = nullptr;

    Image* ProfitsUpIcon = nullptr;
    Label* TextProfitsUpCD = nullptr;
    Node* BackLightProfitsUp = nullptr;
    Node* CDProfitsUp = nullptr;
    Node* ProfitsUpLocked = nullptr;
};

}  // namespace game
