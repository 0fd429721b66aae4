#pragma once

#include <array>
#include <deque>
#include <string>

#include "game/battle/Hit.h"
#include "game/progress/ValueObservers.h"
#include "game/tutorial/IDailyTipObserver.h"

namespace game {

/// The top bar: the portrait and level, the two counters, the way through the chapter, and the target's hit points. It
/// keeps no copy of what it shows; each call reads the progress afresh. Its pictures are hidden by colour, so their
/// nodes stay active. The numbers, flyers and beats are in CanvasTopCenterFeedback.cpp.
class CanvasTopCenter final : public Component,
                              public IMoneyObserver,
                              public IGemObserver,
                              public IExpObserver,
                              public IDailyTipObserver {
public:
    static constexpr int STAGE_PER_CHAPTER = 10;

    /// The sprites of the last chapter, this one and the next two.
    static std::array<std::string, 4> StageIconNames(int chapter);

    void OnMoney(const BigValue& money) override;
    void OnGem(int gem) override;
    void OnExp(float exp) override;
    void ApplyDailyTip(bool isOpen) override;

    void SetHP(float now, std::string nowHP);
    void ShowHP(bool show, bool isBoss);
    void ShowTimer(bool show);
    void SetTimer(float fillAmount);

    void ShowStageInfo();
    void StartBattle();
    void Moving();
    void SetChapterIcon();
    void PlayChapterChange();
    void ShowBoss();
    /// The banner waits until no popup is open.
    void ShowNewChapter();
    void ShowSkipToBoss(bool show);
    void ShowChapter(bool show);
    void ShowBossIcon(bool show);
    void ShowStage(bool show);
    void SkipToBoss(Node& touched);
    /// The player is staying on the stage that repeats after a lost boss fight.
    bool Is_INFINITE_STAGE() const;
    /// The stage count would say nothing new: the boss is being faced again, or has just been beaten.
    bool IsRepeatedly() const;

    void ShowPlayerHead();
    void PlaySkill();
    void PlayDefeat();
    void OpenCharacter();
    /// Lends the portrait to `parent` until it is tapped, when `Back` fetches it.
    void SetHead(Node& parent);
    void Back();
    Vec2 HeadPosition() const;

    void SetDamageGroupPosition(Vec2 pos);
    /// Numbers appear a tenth of a second apart; those that find the queue full are not shown.
    void SetDamage(const BigValue& damage, bool isCritical, eDamage damageType);
    /// The level is checked when the last star lands.
    void CreateExpStars(Vec2 monsterPos, bool isBoss);
    /// At least one flies, and the first to land brings the counter up to the balance.
    void CreateCoins(Vec2 startPos, int coinsCount, float radius);
    void CreateGems(Vec2 startPos, int gemsCount, float radius);
    void MoneyBeat();
    void GemBeat();
    void LevelBeat();
    void OverrideCanvasMoney(bool doOverride);
    void OverrideCanvasGem(bool doOverride);

    void Describe(Fields& fields) override;

private:
    struct PreparedDamage {
        BigValue Damage;
        bool IsCritical = false;
        eDamage DamageType = eDamage::Normal;
    };

    static constexpr Vec2 BossHPScale{1, 1};
    static constexpr Vec2 monsterHPScale{0.75f, 1};

    void OnFirstFrame() override;
    Routine WaitToShowNewChapter();
    Routine ShowDamage();

    Button* Character = nullptr;
    Animator* AnimatorCharacter = nullptr;
    Node* ImageHead = nullptr;
    Animator* PlayerGroup = nullptr;

    Node* RectTransformMoney = nullptr;
    Canvas* CanvasMoney = nullptr;
    Label* LabelMoney = nullptr;
    Node* RectTransformCoins = nullptr;
    Node* RectTransformGem = nullptr;
    Canvas* CanvasGem = nullptr;
    Label* LabelGem = nullptr;
    Node* RectTransformGems = nullptr;

    Node* RectTransformLevel = nullptr;
    Label* TextLevel = nullptr;
    Image* ImageBarExp = nullptr;
    Node* RectTransformExpStars = nullptr;

    Animator* StageGroup = nullptr;
    Label* TextChapter = nullptr;
    Label* TextStage = nullptr;
    Image* ImageMonsterIcon = nullptr;
    Image* ImageBossIcon = nullptr;
    std::array<Image*, 4> ImageStageIcons{};
    Animator* AnimatorStageTip = nullptr;

    Image* ImageSkipToBoss = nullptr;
    Image* ImageSkipToBossBack = nullptr;
    Label* TextFightBoss = nullptr;
    Animator* AnimatorSkipToBoss = nullptr;

    Image* ImageNewChapter = nullptr;
    /// For any chapter, and for the first of a new land.
    std::array<const Sprite*, 2> SpriteNewChapter{};
    Animator* AnimatorNewChapter = nullptr;

    Animator* MonsterGroup = nullptr;
    Image* HPFull = nullptr;
    Image* HPBack = nullptr;
    Label* TextHP = nullptr;
    Image* BossHPBack = nullptr;
    Image* ImageTimerFill = nullptr;
    Node* RectTransformTimerFill = nullptr;
    /// Where the fill ends with all the time left; it slides from there to the origin of its track.
    Node* RectTransformTimerMax = nullptr;
    Animator* AnimatorBossShow = nullptr;
    Node* DamageGroup = nullptr;

    std::deque<PreparedDamage> preparedDamages;
    RoutineHandle EnumeratorShowDamage;
    Tween TweenerMoney;
    Tween TweenerGem;
    Tween TweenerLevel;
    Signal<>::Id backListener_ = 0;
};

}  // namespace game
