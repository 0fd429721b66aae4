/*
 * Joins the parts of the main screen and hands calls from the rest of the game to them. The
 * scene's links supply the three bars, so the forwarding methods use them without a test. What is
 * handled here is the canvas resolution, the two anchors that drops fly to, the touch switch for
 * all canvases and the bonus fairy. The fairy is made on demand, and until then her pointer is
 * null.
 */
#include "game/hud/CanvasMain.h"

#include "engine/ui/Canvas.h"
#include "game/battle/helpers/BonusFairy.h"
#include "game/foundation/ResourceStation.h"
#include "game/hud/CanvasTopCenter.h"
#include "game/hud/MainBottom.h"
#include "game/hud/SideMenu.h"

namespace game {

REGISTER_COMPONENT(CanvasMain);

void CanvasMain::Describe(Fields& fields) {
    fields.Link("TopCenter", TopCenter);
    fields.Link("MainBottom", MainBottom);
    fields.Link("SideMenu", SideMenu);
    // The anchors may be absent, unlike the three bars above, so code that uses them has to allow
    // for null or run only where the scene supplies them.
    fields.OptionalLink("AnchorMoneyIcon", AnchorMoneyIcon);
    fields.OptionalLink("AnchorGemIcon", AnchorGemIcon);
}

void CanvasMain::OnCreated() {
    // The canvas is fetched before registering, because UpdateDPI uses it without a null test.
    CanvasScaler = GetNode().Get<Canvas>();
    DpiSystem::Instance().Register(*this);
}

void CanvasMain::UpdateDPI(const DpiValue& dpiValue) {
    CanvasScaler->SetReferenceResolution(dpiValue.Resolutions);
    // The test of the money anchor stands for both, so a scene links the two together or leaves
    // both out. The resolution is set in either case.
    if (!AnchorMoneyIcon) return;
    AnchorGemIcon->SetLocalPosition(dpiValue.GemTarget);
    AnchorMoneyIcon->SetLocalPosition(dpiValue.MoneyTarget);
}

void CanvasMain::SetHP(float now, std::string nowHP) {
    TopCenter->SetHP(now, std::move(nowHP));
}

void CanvasMain::ShowHP(bool show, bool isBoss) {
    TopCenter->ShowHP(show, isBoss);
}

void CanvasMain::SetDamageGroupPosition(Vec2 pos) {
    TopCenter->SetDamageGroupPosition(pos);
}

void CanvasMain::SetDamage(const BigValue& damage, bool isCritical, eDamage damageType) {
    TopCenter->SetDamage(damage, isCritical, damageType);
}

void CanvasMain::ShowTimer(bool show) {
    TopCenter->ShowTimer(show);
}

void CanvasMain::SetTimer(float fillAmount) {
    TopCenter->SetTimer(fillAmount);
}

void CanvasMain::PlaySkill() {
    TopCenter->PlaySkill();
}

void CanvasMain::PlayDefeat() {
    TopCenter->PlayDefeat();
}

void CanvasMain::PlayChapterChange() {
    TopCenter->PlayChapterChange();
}

void CanvasMain::StartBattle() {
    TopCenter->StartBattle();
}

void CanvasMain::SetChapterIcon() {
    TopCenter->SetChapterIcon();
}

void CanvasMain::Moving() {
    TopCenter->Moving();
}

void CanvasMain::ShowBoss() {
    TopCenter->ShowBoss();
}

void CanvasMain::ShowNewChapter() {
    TopCenter->ShowNewChapter();
}

void CanvasMain::MoneyBeat() {
    TopCenter->MoneyBeat();
}

void CanvasMain::GemBeat() {
    TopCenter->GemBeat();
}

void CanvasMain::LevelBeat() {
    TopCenter->LevelBeat();
}

void CanvasMain::CreateExpStars(Vec2 monsterPos, bool isBoss) {
    TopCenter->CreateExpStars(monsterPos, isBoss);
}

void CanvasMain::CreateCoins(Vec2 startPos, int coinsCount, float radius) {
    TopCenter->CreateCoins(startPos, coinsCount, radius);
}

void CanvasMain::CreateGems(Vec2 startPos, int gemsCount, float radius) {
    TopCenter->CreateGems(startPos, gemsCount, radius);
}

void CanvasMain::OverrideCanvasMoney(bool doOverride) {
    TopCenter->OverrideCanvasMoney(doOverride);
}

void CanvasMain::OverrideCanvasGem(bool doOverride) {
    TopCenter->OverrideCanvasGem(doOverride);
}

Vec2 CanvasMain::MoneyIconPosition() const {
    // Needs the anchor to be linked. UpdateDPI moves it, so a position that was read before a
    // change of resolution may be out of date.
    return AnchorMoneyIcon->Position();
}

Vec2 CanvasMain::GemIconPosition() const {
    return AnchorGemIcon->Position();
}

void CanvasMain::ShowPlayerHead() {
    TopCenter->ShowPlayerHead();
}

void CanvasMain::ShowTopBottomSideMenu() {
    TopCenter->ShowStageInfo();
    MainBottom->Show2XAndBookBtns();
    SideMenu->Show();
}

void CanvasMain::ShowWeapon() {
    MainBottom->ShowWeapon();
}

// Adds the fairy to what ShowIAPAndAchieve reveals; that method can also be called alone, and then
// no fairy is made.
void CanvasMain::WeaponLv4Reward() {
    InitFairy();
    ShowIAPAndAchieve();
}

void CanvasMain::ShowIAPAndAchieve() {
    MainBottom->ShowRichBoxBtn();
    SideMenu->ShowAchieveBtn();
}

void CanvasMain::ShowDaily() {
    SideMenu->ShowDailyBtn();
}

void CanvasMain::ShowShop() {
    MainBottom->ShowShop();
}

void CanvasMain::ShowSkill1Btn() {
    MainBottom->ShowSkill1Btn();
}

void CanvasMain::ShowSkill2Btn() {
    MainBottom->ShowSkill2Btn();
}

void CanvasMain::ShowSkill3Btn() {
    MainBottom->ShowSkill3Btn();
}

void CanvasMain::SetHead(Node& parent) {
    TopCenter->SetHead(parent);
}

Vec2 CanvasMain::HeadPosition() const {
    return TopCenter->HeadPosition();
}

void CanvasMain::WaitRichBoxIdle() {
    MainBottom->WaitRichBoxIdle();
}

Vec2 CanvasMain::RichBoxPos() const {
    return MainBottom->RichBoxPos();
}

Vec2 CanvasMain::ShopPos() const {
    return MainBottom->ShopPos();
}

Node& CanvasMain::MainBottomTran() const {
    return MainBottom->GetNode();
}

// The search takes in this node's own canvas too, so one call switches touch for the whole screen.
// Canvases added below it later keep their own setting until the next call.
void CanvasMain::EnableGraphicRaycaster(bool enable) {
    // The counters and the side menu draw on canvases of their own, each with its own switch.
    for (Canvas* canvas : GetNode().GetAllBelow<Canvas>()) canvas->EnableRaycaster(enable);
}

void CanvasMain::InitFairy() {
    // Repeated calls keep the first fairy, so several reward steps may call this. The type needs
    // its namespace below because the member of the same name hides it.
    if (BonusFairy) return;
    BonusFairy = ResourceStation::LoadInstance(eBundle::element, "BonusFairy", &GetNode()).Get<game::BonusFairy>();
}

void CanvasMain::ActiveFairy() {
    // Before InitFairy this does nothing, and the request is not remembered for later.
    if (BonusFairy) BonusFairy->SetState(eBonusFairyStateNow::Show);
}

}  // namespace game
