#pragma once

#include <string_view>
#include <vector>

#include "game/battle/cooldown/CoolDownObserver.h"
#include "game/field/IPlatformState.h"

namespace game {

class Weapon;
struct PlatformStateData;

/// The row of platforms: it unlocks, restores and saves them, finds the one under a dropped weapon, and sums their
/// damage per second for the display, the manual slash and the offline earnings. Platform numbers count from 1.
class PlatformGroup final : public Component, public ICoolDownObserver, public ICoolDownTimeObserver {
public:
    void Init();
    void TutorialCheck();
    void RecoverState();
    /// Opens the first `count` platforms in `state` and locks the rest. One that holds a weapon is left alone.
    void UnlockPlatForm(int count, bool isplay, ePlatformStateNow state);
    void RefreshDPS();

    void OnCD(bool isCD, CoolDownType type) override;
    void OnCDTime(double second, CoolDownType type) override;
    bool IsSpeedUp() const { return isSpeedUp_; }
    bool IsDoubleStrike() const { return isDoubleStrike_; }
    bool IsTripleStrike() const { return isTripleStrike_; }

    /// The nearest open platform under a field weapon, or under another platform's weapon; null when there is none.
    Platform* IsTrigger_TheClosest_Equip(const Weapon& weapon) const;
    Platform* IsTrigger_TheClosest_Equip(const Platform& platform) const;
    void ShowSameLevel(const Weapon& weapon);
    void ShowSameLevel(const Platform& platform);
    void CancelShowShiny();
    /// Rings that platform alone; null rings none.
    void ShowDropTarget(const Platform* target);

    std::vector<PlatformStateData> CurrPlatformStateDatas() const;
    void SavePlatform();
    /// Writes the platforms into the record and leaves the saving to the caller.
    void SetPlatforms();

    bool EquippedWeapon(std::string_view weaponID) const;
    bool EquippedWeapon(int num) const;
    Vec2 PlatformPos(int num) const;
    Platform& GetPlatform(int num) const { return *Platforms.at(num - 1); }

    void SetPlatformsAttack();
    void SetPlatformsTutorialAttack();
    /// Makes an empty platform wait for the tutorial's weapon.
    void SetPlatformsIdle(int num);

    void Describe(Fields& fields) override;

    std::vector<Platform*> Platforms;
    Animator* AnimatorDPS = nullptr;
    Label* DPS = nullptr;
    Image* IconDPS = nullptr;
    /// The sum over the attacking platforms, and the same with the running boosts.
    BigValue dps;
    BigValue showdps;
    BigValue manualdamage;
    /// Offline coins a minute, before the bonus.
    BigValue MagicNumberX;

private:
    void OnFirstFrame() override;
    void SwitchStates(ePlatformStateNow from, ePlatformStateNow to);
    void NoteStrike(bool& known, bool isRunning);

    bool isSpeedUp_ = false;
    bool isDoubleStrike_ = false;
    bool isTripleStrike_ = false;
};

}  // namespace game
