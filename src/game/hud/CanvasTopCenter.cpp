/*
 * Drives the top bar: the counters for money, gems and experience, the portrait, the stage
 * display, and the hit points and timer of the current enemy. The counters follow ValueSystem,
 * with which the bar registers in its first frame. The stage display is instead recomputed from
 * the saved progress and the stage manager's state whenever StartBattle or Moving is called. Most
 * parts are hidden by colour and not by switching off their nodes. The portrait can be lent to the
 * tutorial and comes back when it is tapped.
 */
#include "game/hud/CanvasTopCenter.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/battle/GameSystem.h"
#include "game/battle/stage/StageManager.h"
#include "game/data/ExpTable.h"
#include "game/foundation/AtlasStation.h"
#include "game/foundation/EventTriggerListener.h"
#include "game/foundation/MusicSystem.h"
#include "game/foundation/ResourceStation.h"
#include "game/foundation/UIStation.h"
#include "game/foundation/Usefull.h"
#include "game/popups/PopupAlbum.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/progress/ValueSystem.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {

namespace {

constexpr int kChaptersPerLand = 10;
constexpr int kLandCount = 3;
constexpr int kTimesOfDay = 3;
constexpr int kEquipmentTab = 1;
constexpr float kExpFillSeconds = 0.5f;
/// From the portrait's pivot, which is near its left edge, to its middle.
constexpr Vec2 kHeadCenter{0.7f, 0};
/// The name holds an invisible character, here and in the animator.
constexpr std::string_view kStageTipIdle = "Stage\u206FIdle";

// Hides by making the graphics transparent; their nodes stay active and their texts can still be
// updated. Showing sets plain white, so a tint given to one of these graphics elsewhere is lost.
void ShowByColor(bool show, std::initializer_list<Graphic*> graphics) {
    for (Graphic* graphic : graphics) graphic->SetColor(show ? Color::White() : Color::Clear());
}

eStageStateNow CurrentStageState() {
    return GameSystem::Instance().StageManager().StageStateNow;
}

}  // namespace

REGISTER_COMPONENT(CanvasTopCenter);

void CanvasTopCenter::Describe(Fields& fields) {
    fields.Link("Character", Character);
    fields.Link("AnimatorCharacter", AnimatorCharacter);
    fields.Link("ImageHead", ImageHead);
    fields.Link("PlayerGroup", PlayerGroup);
    fields.Link("RectTransformMoney", RectTransformMoney);
    fields.Link("CanvasMoney", CanvasMoney);
    fields.Link("LabelMoney", LabelMoney);
    fields.Link("RectTransformCoins", RectTransformCoins);
    fields.Link("RectTransformGem", RectTransformGem);
    fields.Link("CanvasGem", CanvasGem);
    fields.Link("LabelGem", LabelGem);
    fields.Link("RectTransformGems", RectTransformGems);
    fields.Link("RectTransformLevel", RectTransformLevel);
    fields.Link("TextLevel", TextLevel);
    fields.Link("ImageBarExp", ImageBarExp);
    fields.Link("RectTransformExpStars", RectTransformExpStars);
    fields.Link("StageGroup", StageGroup);
    fields.Link("TextChapter", TextChapter);
    fields.Link("TextStage", TextStage);
    fields.Link("ImageMonsterIcon", ImageMonsterIcon);
    fields.Link("ImageBossIcon", ImageBossIcon);
    // SetChapterIcon fills four of these by index, so the list needs at least four entries.
    fields.Require("ImageStageIcons", ImageStageIcons);
    fields.Link("AnimatorStageTip", AnimatorStageTip);
    fields.Link("ImageSkipToBoss", ImageSkipToBoss);
    fields.Link("ImageSkipToBossBack", ImageSkipToBossBack);
    fields.Link("TextFightBoss", TextFightBoss);
    fields.Link("AnimatorSkipToBoss", AnimatorSkipToBoss);
    fields.Link("ImageNewChapter", ImageNewChapter);
    // Entry 0 is for an ordinary chapter and entry 1 for the first chapter of a land, so both must
    // be present.
    fields.Require("SpriteNewChapter", SpriteNewChapter);
    fields.Link("AnimatorNewChapter", AnimatorNewChapter);
    fields.Link("MonsterGroup", MonsterGroup);
    fields.Link("HPFull", HPFull);
    fields.Link("HPBack", HPBack);
    fields.Link("TextHP", TextHP);
    fields.Link("BossHPBack", BossHPBack);
    fields.Link("ImageTimerFill", ImageTimerFill);
    fields.Link("RectTransformTimerFill", RectTransformTimerFill);
    fields.Link("RectTransformTimerMax", RectTransformTimerMax);
    fields.Link("AnimatorBossShow", AnimatorBossShow);
    fields.Link("DamageGroup", DamageGroup);
}

void CanvasTopCenter::OnFirstFrame() {
    ValueSystem& values = ValueSystem::Instance();
    values.RegisterMoney(*this);
    values.RegisterGem(*this);
    values.RegisterExp(*this);
    Character->onClick.Add([this] { OpenCharacter(); });
    // Reacts to the press itself, while the portrait above waits for a click.
    EventTriggerListener::Get(ImageSkipToBoss->GetNode()).onDown = [this](Node& touched) { SkipToBoss(touched); };
    TutorialSystem::Instance().RegisterDailyTip(*this);
}

void CanvasTopCenter::OnMoney(const BigValue& money) {
    LabelMoney->SetText(Usefull::BigNumberString(money));
}

void CanvasTopCenter::OnGem(int gem) {
    LabelGem->SetText(Usefull::BigNumberString(gem));
}

void CanvasTopCenter::OnExp(float exp) {
    // The label is set first, because its text is the key for the lookup in the table.
    TextLevel->SetText(ToText(ValueSystem::Instance().Level()));
    // The top level has no row in the table; its bar stays full.
    const int needed = ResourceStation::LoadJson<ExpTable>().Exp(TextLevel->Text());
    // `exp` is an amount and not a share: 30 of 120 needed fills the bar to 0.25. The test also
    // keeps a need of 0 from becoming a divisor.
    tween::Fill(*ImageBarExp, needed > 0 ? exp / static_cast<float>(needed) : 1, kExpFillSeconds);
}

void CanvasTopCenter::SetHP(float now, std::string nowHP) {
    HPFull->SetFillAmount(now);
    TextHP->SetText(std::move(nowHP));
}

void CanvasTopCenter::ShowHP(bool show, bool isBoss) {
    ShowByColor(show, {HPFull, HPBack, TextHP});
    // The scale is set even when hiding, so Moving, which passes false twice, also returns the
    // bars to the monster size. The text keeps its own size.
    for (Image* bar : {HPFull, HPBack}) bar->GetNode().SetLocalScale(isBoss ? BossHPScale : monsterHPScale);
}

void CanvasTopCenter::ShowTimer(bool show) {
    ShowByColor(show, {BossHPBack, ImageTimerFill});
}

void CanvasTopCenter::SetTimer(float fillAmount) {
    // The fill slides instead of shrinking: at 0 it stands at the position of the maximum marker,
    // at 0.25 at three quarters of it, and at 1 at the local origin.
    RectTransformTimerFill->SetLocalPosition(RectTransformTimerMax->LocalPosition() * (1 - fillAmount));
}

void CanvasTopCenter::ShowStageInfo() {
    MonsterGroup->Play("Show");
    StageGroup->Play("StageShow");
}

void CanvasTopCenter::StartBattle() {
    PlayerDataSystem& player = PlayerDataSystem::Instance();
    const bool isBoss = player.GetStage() == STAGE_PER_CHAPTER;
    const bool hasLost = player.GetIsLossBoss();
    SetChapterIcon();
    // Exactly one of the next three is shown: the boss icon on the boss stage, else the skip
    // button after a lost boss fight, else the stage counter.
    ShowSkipToBoss(!isBoss && hasLost);
    ShowStage(!isBoss && !hasLost);
    ShowBossIcon(isBoss);
    ShowChapter(false);
    ShowTimer(false);
}

// Sets the display for the walk between fights. The skip button and the stage counter are never
// shown together, and both stay hidden when IsRepeatedly holds. The boss warning plays only if the
// stage ahead is the boss's.
void CanvasTopCenter::Moving() {
    const bool isInfinite = Is_INFINITE_STAGE();
    ShowSkipToBoss(isInfinite);
    ShowStage(!isInfinite && !IsRepeatedly());
    ShowChapter(false);
    ShowBossIcon(false);
    ShowTimer(false);
    ShowHP(false, false);
    if (PlayerDataSystem::Instance().GetStage() == STAGE_PER_CHAPTER) ShowBoss();
}

bool CanvasTopCenter::Is_INFINITE_STAGE() const {
    PlayerDataSystem& player = PlayerDataSystem::Instance();
    // This is the stage number just past the boss's, after a lost boss fight. The state SkipToBoss
    // is left out, so that Moving hides the button once the skip is under way.
    return player.GetStage() == STAGE_PER_CHAPTER + 1 && player.GetIsLossBoss() &&
           CurrentStageState() != eStageStateNow::SkipToBoss;
}

bool CanvasTopCenter::IsRepeatedly() const {
    PlayerDataSystem& player = PlayerDataSystem::Instance();
    // Covers a return to the boss after a loss and the walk to the next chapter; Moving leaves the
    // stage counter out in both.
    return (player.GetStage() == STAGE_PER_CHAPTER && player.GetIsLossBoss()) ||
           CurrentStageState() == eStageStateNow::MoveNextChapter;
}

// Names the four icons of the stage strip as land and time of day. Chapter 5 gives 01_1, 01_2,
// 01_3, 01_1, and chapter 10 gives 01_3, 01_1, 02_1, 02_2.
std::array<std::string, 4> CanvasTopCenter::StageIconNames(int chapter) {
    const int inLand = chapter % kChaptersPerLand;
    // Chapters 1 to 10 are land 1, 11 to 20 land 2, and all later ones land 3. A multiple of ten
    // closes its land, so it gets no extra one: 10 is still land 1, 11 is land 2.
    const int land = std::min(chapter / kChaptersPerLand + (inLand != 0 ? 1 : 0), kLandCount);
    const int nextLand = std::min(land + 1, kLandCount);
    const auto name = [](int iconLand, int timeOfDay) { return Format("0{0}_{1}", iconLand, timeOfDay); };

    std::array<std::string, 4> names;
    for (int index = 0; index < std::ssize(names); ++index) {
        // The first chapter of a land starts the strip with that land's first icon. For chapter 1
        // the general rule would give (1 - 1 + 0) % 3 = 0, hence time 3.
        if (index == 0 && inLand == 1) {
            names[index] = name(land, 1);
        } else if (index == 3 && inLand == kChaptersPerLand - 1) {
            // In the ninth chapter of a land only the last icon reaches into the next land; in the
            // tenth, the last two do, with times 1 and 2.
            names[index] = name(nextLand, 1);
        } else if (index >= 2 && inLand == 0) {
            names[index] = name(nextLand, index - 1);
        } else {
            // Times run from 1 to 3, so a remainder of 0 stands for 3: chapter 5, index 2 gives 6
            // % 3 = 0, hence 3.
            const int timeOfDay = (chapter - 1 + index) % kTimesOfDay;
            names[index] = name(land, timeOfDay != 0 ? timeOfDay : kTimesOfDay);
        }
    }
    return names;
}

void CanvasTopCenter::SetChapterIcon() {
    const auto names = StageIconNames(PlayerDataSystem::Instance().GetChapter());
    for (std::size_t index = 0; index < names.size(); ++index) {
        ImageStageIcons[index]->SetSprite(
            AtlasStation::Instance().GetSprite(eBundle::backgroundiconatlas, names[index]));
    }
    // Takes the strip out of the animation that PlayChapterChange started, now that the icons
    // match the current chapter.
    AnimatorStageTip->Play(kStageTipIdle);
}

void CanvasTopCenter::PlayChapterChange() {
    AnimatorStageTip->Play("StageShow");
}

void CanvasTopCenter::ShowBoss() {
    MusicSystem::Instance().PlaySound(SoundName::BossWarning, /*isUI=*/false);
    AnimatorBossShow->Play("Show", 0);
}

void CanvasTopCenter::ShowNewChapter() {
    Launch(WaitToShowNewChapter());
}

// Holds the announcement back, looking once a frame, until no popup is open.
Routine CanvasTopCenter::WaitToShowNewChapter() {
    while (UIStation::HaveAnyPopupOpen()) co_await NextFrame();
    // The chapter is read after the wait, so it is the one current when the banner appears.
    // Chapters 1, 11 and 21 count as the start of a land.
    const bool isNewLand = PlayerDataSystem::Instance().GetChapter() % kChaptersPerLand == 1;
    ImageNewChapter->SetSprite(SpriteNewChapter[isNewLand ? 1 : 0]);
    AnimatorNewChapter->Play("Show", 0);
}

void CanvasTopCenter::ShowSkipToBoss(bool show) {
    AnimatorSkipToBoss->SetEnabled(show);
    ShowByColor(show, {ImageSkipToBoss, ImageSkipToBossBack, TextFightBoss});
    // Touch is switched separately, since ShowByColor changes nothing but the colour.
    ImageSkipToBoss->SetTouchable(show);
}

void CanvasTopCenter::ShowChapter(bool) {
    TextChapter->SetText(ToText(PlayerDataSystem::Instance().GetChapter()));
}

void CanvasTopCenter::ShowBossIcon(bool show) {
    ShowByColor(show, {ImageBossIcon});
}

void CanvasTopCenter::ShowStage(bool show) {
    ShowByColor(show, {TextStage, ImageMonsterIcon});
    // Counts the stages already behind the player: stage 4 reads "3/9". The text is refreshed even
    // while it is hidden.
    TextStage->SetText(Format("{0}/9", PlayerDataSystem::Instance().GetStage() - 1));
}

void CanvasTopCenter::SkipToBoss(Node&) {
    // Changes only the stage manager's state; the button's look follows when Moving next asks
    // Is_INFINITE_STAGE.
    GameSystem::Instance().StageManager().SetState(eStageStateNow::SkipToBoss);
}

void CanvasTopCenter::ShowPlayerHead() {
    PlayerGroup->Play("PlayerShow");
}

void CanvasTopCenter::ApplyDailyTip(bool isOpen) {
    // The states ending in 02 go with an open daily tip and those in 01 with none. PlaySkill and
    // PlayDefeat choose their states in the same way.
    AnimatorCharacter->Play(isOpen ? "Nothing02" : "Nothing01");
}

void CanvasTopCenter::PlaySkill() {
    AnimatorCharacter->Play(TutorialSystem::Instance().OpenDaily() ? "Skill02" : "Skill01");
}

void CanvasTopCenter::PlayDefeat() {
    AnimatorCharacter->Play(TutorialSystem::Instance().OpenDaily() ? "Lose02" : "Lose01");
}

void CanvasTopCenter::OpenCharacter() {
    // Goes through the queue, so the album may wait behind another popup, and further taps while
    // its request is queued add nothing.
    UIStation::Instance().AddToLine(eUI::Album, [] { PopupAlbum::PopShow(kEquipmentTab); });
}

void CanvasTopCenter::SetHead(Node& parent) {
    ImageHead->SetParent(&parent);
    // A handle of 0 means that no listener is set. A second call before the tap moves the portrait
    // again but does not add another listener, so Back runs once.
    if (backListener_ == 0) backListener_ = Character->onClick.Add([this] { Back(); });
}

void CanvasTopCenter::Back() {
    // Clearing the handle lets a later SetHead listen again. The listener is removed and the
    // portrait put back before the tutorial hears of the step, so whatever it does next finds both
    // in order.
    Character->onClick.Remove(std::exchange(backListener_, 0));
    ImageHead->SetParent(&PlayerGroup->GetNode());
    TutorialSystem::Instance().DoneStep("PopupPlayer");
}

Vec2 CanvasTopCenter::HeadPosition() const {
    // Follows the portrait wherever it hangs, including under a parent given by SetHead.
    return ImageHead->Position() + kHeadCenter;
}

}  // namespace game
