#pragma once

#include <array>
#include <memory>

#include "game/battle/InitialObserver.h"
#include "game/battle/SpriteMaterial.h"
#include "game/battle/TipObserver.h"
#include "game/foundation/DpiSystem.h"
#include "game/foundation/ObserverList.h"
#include "game/foundation/SingletonMono.h"

namespace game {

class AchievementSystem;
class AdsGachaSystem;
class CanvasMain;
class CoolDownSystem;
class DailyWheelSystem;
class DoubleStrikeSystem;
class OfflineSystem;
class PlatformGroup;
class ProfitsUpSystem;
class SpeedUpSystem;
class StageManager;
class ThunderDotSystem;
class ThunderSkillSystem;
class TripleStrikeSystem;
class WeaponCloner;
class WeaponGroup;

/// The hub of the battle scene, through which everything else finds the scene's main objects and its timers. It starts
/// the scene in a fixed order and answers pause, resume, quit and the back key. Until start-up has loaded the
/// progress into the scene, pausing and quitting leave the save alone.
class GameSystem final : public SingletonMono<GameSystem>,
                         public IInitialSubject,
                         public ITipSubject,
                         public IDpiObserver {
public:
    GameSystem();
    ~GameSystem() override;

    /// The index of the open scene: the world's number in chapter keys and in the save, not the stage.
    static int NowStage();

    game::WeaponGroup& WeaponGroup() const { return *weapon_group; }
    game::PlatformGroup& PlatformGroup() const { return *platformGroup; }
    game::WeaponCloner& WeaponCloner() const { return *weapon_cloner; }
    game::StageManager& StageManager() const { return *stage_manager; }
    game::CanvasMain& CanvasMain() const { return *canvasMain; }
    static game::WeaponGroup& Weapon_Group() { return Instance().WeaponGroup(); }

    static game::SpeedUpSystem& SpeedUpSystem() { return *Instance().speedUpSystem; }
    static game::ThunderSkillSystem& ThunderSkillSystem() { return *Instance().thunderSkillSystem; }
    static game::ThunderDotSystem& ThunderDotSystem() { return *Instance().thunderDotSystem; }
    static game::ProfitsUpSystem& ProfitsUpSystem() { return *Instance().profitsUpSystem; }
    static game::DoubleStrikeSystem& DoubleStrikeSystem() { return *Instance().doubleStrikeSystem; }
    static game::TripleStrikeSystem& TripleStrikeSystem() { return *Instance().tripleStrikeSystem; }
    static game::AdsGachaSystem& AdsGachaSystem() { return *Instance().adsGachaSystem; }
    static game::AchievementSystem& AchievementSystem() { return *Instance().achievementSystem; }
    static game::DailyWheelSystem& DailyWheelSystem() { return *Instance().dailyWheelSystem; }
    static game::OfflineSystem& OfflineSystem() { return *Instance().offlineSystem; }
    /// All eight, in the order above.
    std::array<CoolDownSystem*, 8> Timers() const;
    /// Whether one of the five battle skills is counting; the speed-up is not one of them.
    bool HaveSkillCD() const;

    /// The damage per second of all equipped platforms, the same with the running boosts, and one slash by hand.
    BigValue EquipDPS() const;
    BigValue ShowDPS() const;
    BigValue ManualDamage() const;

    /// The field of weapons, in the world.
    Rect WeaponPlaceBounds() const;
    /// A random point of the field.
    Vec2 ClonePos() const;
    Vec2 FromPos(Vec2 worldPos) const;
    Vec2 RichBoxPos() const;
    Vec2 ShopPos() const;
    Vec2 HeadPosition() const;

    void Register(IInitialObserver& observer) override;
    void NotifyEnd() override;
    /// True from the moment the observers are told.
    bool HasStarted() const { return hasStarted_; }
    void RegisterTip(ITipObserver& observer) override;
    void NotifyTip(eUI ui, bool show) override;
    /// Marks the gem shop's button while the free box or the free wheel is ready.
    void CheckIAPTip();

    /// Which physics layers take touches: set, add, remove, toggle.
    void SetEventMask(int mask);
    void OnEventMask(int mask);
    void OffEventMask(int mask);
    void SwitchEventMask(int mask);
    void EnablePhysics2DRaycaster(bool enabled);

    /// Gives a graphic one of the three materials below in place of the one it had.
    void SetMaterial(SpriteGraphic& graphic, SpriteMaterial& material);
    /// Runs the shine over every graphic with `MaterialShinyDefault`, again and again until cancelled.
    void ShowShiny();
    void CancelShiny();
    void WeaponDragEnd();
    /// Shows the target in full at once, or fades it away over a second.
    void FadeIn();
    void FadeOut();

    /// The bonus hit for touching a weak point of the boss.
    void WeakPointAttacked();
    void UpdateDPI(const DpiValue& dpiValue) override;
    /// Queues the daily popup when today's reward is waiting.
    void CheckToDo();

    // What the tutorial asks for.
    void ShowStaff();
    void WeaponLv3Reward();
    void Unforce();
    void Platform2EquippedWeapon();
    void ReadyToBattleBoss();
    void TeachingBattleBoss();
    void TeachedBattleBoss();
    void SetPlatformAndWeapon();
    void WaitRichBox();
    void SetHead(Node& parent);

    void Describe(Fields& fields) override;

    Camera* CameraMain = nullptr;
    Node* TransformWeaponPlace = nullptr;
    SpriteRenderer* SpriteRendererWeaponPlace = nullptr;
    SpriteRenderer* SpriteRendererWeaponPlaceBeckground = nullptr;
    SpriteMaterial MaterialSpriteDefault;
    SpriteMaterial MaterialShinyDefault{[](SpriteGraphic& graphic, float at) { graphic.SetShine(at); }};
    SpriteMaterial MaterialSpriteFade{[](SpriteGraphic& graphic, float amount) { graphic.SetAlpha(1 - amount); }};

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnPause(bool isPaused) override;
    void OnFocus(bool hasFocus) override;
    void OnQuit() override;
    void OnDestroy() override;

    Routine StartUp();
    void Init();
    void Leave();
    void Resume();

    game::WeaponGroup* weapon_group = nullptr;
    game::PlatformGroup* platformGroup = nullptr;
    game::WeaponCloner* weapon_cloner = nullptr;
    game::StageManager* stage_manager = nullptr;
    game::CanvasMain* canvasMain = nullptr;

    std::unique_ptr<game::SpeedUpSystem> speedUpSystem;
    std::unique_ptr<game::ThunderSkillSystem> thunderSkillSystem;
    std::unique_ptr<game::ThunderDotSystem> thunderDotSystem;
    std::unique_ptr<game::ProfitsUpSystem> profitsUpSystem;
    std::unique_ptr<game::DoubleStrikeSystem> doubleStrikeSystem;
    std::unique_ptr<game::TripleStrikeSystem> tripleStrikeSystem;
    std::unique_ptr<game::AdsGachaSystem> adsGachaSystem;
    std::unique_ptr<game::AchievementSystem> achievementSystem;
    std::unique_ptr<game::DailyWheelSystem> dailyWheelSystem;
    std::unique_ptr<game::OfflineSystem> offlineSystem;
    ObserverList<IInitialObserver> iniObservers;
    ObserverList<ITipObserver> tipObservers;

    Tween TweenerShiny;
    Tween TweenerFadeOut;
    bool hasStarted_ = false;
};

}  // namespace game
