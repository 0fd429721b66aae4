#pragma once

#include <string>

#include "game/foundation/DpiSystem.h"
#include "game/foundation/Prelude.h"

namespace game {

class BonusFairy;
class CanvasTopCenter;
class MainBottom;
class SideMenu;
enum class eDamage;

/// The root of the main screen, and the only door to it: the battle, the popups and the tutorial call this, and it
/// passes the call on to the top bar, the bottom bar or the side menu. All positions are world positions.
class CanvasMain final : public Component, public IDpiObserver {
public:
    /// `now` is the share of the hit points that is left.
    void SetHP(float now, std::string nowHP);
    void ShowHP(bool show, bool isBoss);
    void SetDamageGroupPosition(Vec2 pos);
    void SetDamage(const BigValue& damage, bool isCritical, eDamage damageType);
    void ShowTimer(bool show);
    /// `fillAmount` is the share of the time that has passed.
    void SetTimer(float fillAmount);

    /// The portrait's reactions.
    void PlaySkill();
    void PlayDefeat();

    /// The stage display.
    void PlayChapterChange();
    void StartBattle();
    void SetChapterIcon();
    void Moving();
    void ShowBoss();
    void ShowNewChapter();

    /// Rewards on their way to the counters. A radius is in pixels of the canvas.
    void MoneyBeat();
    void GemBeat();
    void LevelBeat();
    void CreateExpStars(Vec2 monsterPos, bool isBoss);
    void CreateCoins(Vec2 startPos, int coinsCount, float radius);
    void CreateGems(Vec2 startPos, int gemsCount, float radius);
    /// Draws the counter above the popups, for as long as one pays into it.
    void OverrideCanvasMoney(bool doOverride);
    void OverrideCanvasGem(bool doOverride);
    Vec2 MoneyIconPosition() const;
    Vec2 GemIconPosition() const;

    /// The tutorial reveals the screen piece by piece.
    void ShowPlayerHead();
    void ShowTopBottomSideMenu();
    void ShowWeapon();
    void WeaponLv4Reward();
    void ShowIAPAndAchieve();
    void ShowDaily();
    void ShowShop();
    void ShowSkill1Btn();
    void ShowSkill2Btn();
    void ShowSkill3Btn();

    /// What the tutorial points at, and lifts above its curtain until it is tapped.
    void SetHead(Node& parent);
    Vec2 HeadPosition() const;
    void WaitRichBoxIdle();
    Vec2 RichBoxPos() const;
    Vec2 ShopPos() const;
    Node& MainBottomTran() const;
    void EnableGraphicRaycaster(bool enable);

    void InitFairy();
    /// Sends the fairy in at once, if she has been unlocked.
    void ActiveFairy();

    void UpdateDPI(const DpiValue& dpiValue) override;
    void Describe(Fields& fields) override;

    CanvasTopCenter* TopCenter = nullptr;
    game::MainBottom* MainBottom = nullptr;
    game::SideMenu* SideMenu = nullptr;
    /// Where the battle's drops fly to. They stand in the world, outside the canvas, so the scene supplies them.
    Node* AnchorMoneyIcon = nullptr;
    Node* AnchorGemIcon = nullptr;
    Canvas* CanvasScaler = nullptr;
    /// Null until `InitFairy`.
    game::BonusFairy* BonusFairy = nullptr;

private:
    void OnCreated() override;
};

}  // namespace game
