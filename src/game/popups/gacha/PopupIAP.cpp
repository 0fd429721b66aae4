/*
 * Runs the gem shop: it fills the pack slots, swaps buttons as the two timers run, and draws
 * boxes. A draw first checks that the machine can fill the boxes, then asks `GachaSystem` for the
 * results and passes them through `OpenBoxes` to `PopupOpenBox`. Slots get fallback prices in
 * `OnCreate` and are then rebuilt from the store's products, at once or when the store answers.
 * During the tutorial the box panel is lent to another parent, and `FinishFreeLesson` ends that
 * loan.
 */
#include "game/popups/gacha/PopupIAP.h"

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/battle/GameSystem.h"
#include "game/battle/cooldown/AdsGachaSystem.h"
#include "game/battle/cooldown/DailyWheelSystem.h"
#include "game/data/ValueTable.h"
#include "game/field/PlatformGroup.h"
#include "game/foundation/ResourceStation.h"
#include "game/foundation/UIStation.h"
#include "game/foundation/Usefull.h"
#include "game/hud/album/Pagination.h"
#include "game/popups/PopupAlbum.h"
#include "game/popups/PopupDailyWheel.h"
#include "game/popups/PopupKit.h"
#include "game/popups/PopupNoBox.h"
#include "game/popups/PopupNoGem.h"
#include "game/popups/gacha/GachaSystem.h"
#include "game/popups/gacha/PopupOpenBox.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/progress/PlayerPrefsSystem.h"
#include "game/progress/ValueSystem.h"
#include "game/services/IAPSystem.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {

REGISTER_COMPONENT(PopupIAP);

namespace {

std::array<CoolDownSystem*, 2> GemShopTimers() {
    return {&GameSystem::DailyWheelSystem(), &GameSystem::AdsGachaSystem()};
}

// The first machine serves until `GetFree1_Paid_Gacha` or `Paid_Gacha` sets the flag. `Free_Gacha`
// does not set it here, so a gift alone leaves this choice to the flag as it was.
std::string GemShopMachine() {
    if (PlayerDataSystem::Instance().GetIsGetAnyGacha()) return GachaSystem::Gem_Machine_1_ID;
    Log::Info("Do Frist Gacha");
    return GachaSystem::First_Machine_ID;
}

void OpenBoxes(std::vector<GachaResult> results, bool isDoShowBack) {
    // New gear counts for the slash and the skills too, which go by the damage per second.
    GameSystem::Instance().PlatformGroup().RefreshDPS();
    UIStation::Canvas<PopupOpenBox>().Show(std::make_shared<std::vector<GachaResult>>(std::move(results)),
                                           isDoShowBack);
}

}  // namespace

void PopupIAP::Describe(Fields& fields) {
    PanelPopup::Describe(fields);
    fields.Link("TextGem", TextGem);
    fields.Link("close", close);
    fields.Link("ButtonWheel", ButtonWheel);
    fields.Link("ObjectWheelCD", ObjectWheelCD);
    fields.Link("TextWheelCD", TextWheelCD);
    fields.Link("ButtonDraw1", ButtonDraw1);
    fields.Link("TextCostDraw1", TextCostDraw1);
    fields.Link("ButtonFree", ButtonFree);
    fields.Link("TextFreeGachaCD", TextFreeGachaCD);
    fields.Link("boxImageBack", boxImageBack);
    fields.Require("IAPCompoments", IAPCompoments);
}

void PopupIAP::OnCreate() {
    PanelPopup::OnCreate();
    // First, so that the store's own prices stand once the packs are built.
    ShowDefaultPrices();
    // The store may already be initialized when the shop is built; its product map is then read
    // directly. Otherwise the packs wait for the callback, which holds `this`, so the popup must
    // still exist when it runs.
    if (IAPSystem& store = IAPSystem::Instance(); store.IsInitialized()) {
        BuildPacksFromDictionary();
    } else {
        store.InitializePurchasing([this](const IAPSystem::Products& products) { BuildPacksFromStore(products); });
    }
    // Chosen once: during the lesson of the free box the back key must not close the shop, although the lesson has
    // already marked itself done by then. The lesson hands the key over when it ends.
    if (TutorialSystem::Instance().Gachaed()) {
        Escape = [this] { Hide(); };
    } else {
        Escape = [] {};
    }
}

void PopupIAP::OnFirstFrame() {
    for (CoolDownSystem* timer : GemShopTimers()) {
        timer->RegisterCD(*this);
        timer->RegisterCDTime(*this);
    }
    ValueSystem::Instance().RegisterGem(*this);

    close->onClick.Add([this] { DoClose(); });
    ButtonWheel->onClick.Add([] {
        PopupKit::PlaySound(SoundName::ButtonYes);
        UIStation::Canvas<PopupDailyWheel>().Show();
    });
    ButtonDraw1->onClick.Add([] {
        PopupKit::PlaySound(SoundName::ButtonYes);
        // The machine is chosen at each click, not when the listener is added, since the first
        // draw changes the answer.
        Paid_Gacha(GemShopMachine(), 1, /*isDoShowBack=*/true);
        Log::Info("===============================");
    });
    ButtonFree->onClick.Add([] {
        PopupKit::PlaySound(SoundName::ButtonYes);
        GetFree1_Paid_Gacha(GemShopMachine(), 1);
        Log::Info("===============================");
    });

    for (Label* label : {TextGem, TextWheelCD, TextCostDraw1}) label->SetFont(PopupKit::DigitFont());
    TextFreeGachaCD->SetFont(PopupKit::PlainDigitFont());
    TextCostDraw1->SetText(ToText(ResourceStation::LoadJson<ValueTable>().GemGacha_Cost()));
    // The label starts from the displayed amount, `GemFake`, while `Paid_Gacha` checks the price
    // against `TotalGem`.
    OnGem(ValueSystem::Instance().GemFake());
}

// A lifted panel lies above every popup, so it must come down when another one, such as the wheel, covers the shop.
void PopupIAP::OnFrame() {
    // `machine` is set only while the panel is lifted. The shop is topmost when it is its parent's
    // last child: with five children, at index 4.
    if (machine && GetNode().SiblingIndex() != GetNode().Parent()->ChildCount() - 1) PutPanelBack();
}

void PopupIAP::ShowDefaultPrices() {
    const auto& table = ResourceStation::LoadJson<IAPProduct>();
    const std::vector<std::string> ids = table.ListIAP_Gem();
    const std::array stored{PlayerPrefsSystem::IAP_Prcie_gem1kel(), PlayerPrefsSystem::IAP_Prcie_gem2kel(),
                            PlayerPrefsSystem::IAP_Prcie_gem3kel()};
    // Stops at the shortest of the three lists: four ids and three slots fill slots 0 to 2. A
    // stored price wins over the table's, and a slot without a label is skipped.
    for (std::size_t i = 0; i < std::min({stored.size(), ids.size(), IAPCompoments.size()}); ++i) {
        const sIAPProductData& product = table.Data(ids[i]);
        if (Label* price = IAPCompoments[i].TextPrice)
            price->SetText(stored[i].empty() ? product.PriceText : stored[i]);
        if (Label* count = IAPCompoments[i].TextCount) count->SetText(ToText(product.Count));
    }
}

// A slot keeps the index of its id in the table, so with three ids of which the second is not
// listed, slots 0 and 2 are sold and slot 1 stays hidden. `at` throws if a listed id has no slot.
void PopupIAP::BuildPacksFromDictionary() {
    HidePacks();
    const IAPSystem::ProductMap& listed = IAPSystem::Instance().IAPproducts();
    const std::vector<std::string> ids = ResourceStation::LoadJson<IAPProduct>().ListIAP_Gem();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (const auto found = listed.find(ids[i]); found != listed.end())
            Sell(IAPCompoments.at(i), ids[i], found->second);
    }
}

// Fills the slots in the order of the store's answer and without gaps, unlike the build from the
// dictionary. Products outside the gem list use up no slot.
void PopupIAP::BuildPacksFromStore(const std::vector<device::Product>& products) {
    HidePacks();
    const auto& table = ResourceStation::LoadJson<IAPProduct>();
    const std::vector<std::string> ids = table.ListIAP_Gem();
    std::size_t slot = 0;
    for (const device::Product& product : products) {
        if (std::ranges::find(ids, product.id) == ids.end()) continue;
        // A copy, so that the store's price replaces the text for this slot only; the rest still
        // comes from the table.
        sIAPProductData data = table.Data(product.id);
        data.PriceText = IAPSystem::ShortPrice(product.priceText);
        Sell(IAPCompoments.at(slot++), product.id, data);
    }
}

// Every slot must have its button, and only `Sell` turns one on again, so a slot without a product
// stays out of sight.
void PopupIAP::HidePacks() {
    for (const sIAPCompoment& slot : IAPCompoments) slot.ButtonIAP->GetNode().SetActive(false);
}

void PopupIAP::Sell(sIAPCompoment& slot, const std::string& productID, const sIAPProductData& data) {
    // The slot is filled before `ProductBuyGem` is built from it; `packs_` then owns the button's
    // logic.
    slot.ProductID = productID;
    slot.Data = data;
    slot.ButtonIAP->GetNode().SetActive(true);
    packs_.push_back(std::make_unique<ProductBuyGem>(slot));
}

void PopupIAP::PopShow() {
    UIStation::Canvas<PopupIAP>().Show();
}

void PopupIAP::Show(bool isOpenByEquip) {
    IsOpenByEquip = isOpenByEquip;
    Show();
}

void PopupIAP::Show() {
    ShowThen([] { TutorialSystem::Instance().ActiveTipTask(eFeatureTip::FreeGacha); });
    // Sets the buttons from the timers at each showing, without waiting for their next notice.
    for (const CoolDownSystem* timer : GemShopTimers()) OnCD(timer->IsCD(), timer->Type());
}

void PopupIAP::Hide() {
    // Comes first, so that a lifted panel is back under its own parent before the shop hides. It
    // does not call `Hide`, so nothing recurses.
    if (lessonListener_) FinishFreeLesson();
    PanelPopup::Hide();
    // Reading the flag also clears it, so an opening by the equipment page counts for one closing
    // only. The other branch releases the queued action, which that page's opening went past.
    if (std::exchange(IsOpenByEquip, false)) {
        UIStation::Canvas<PopupAlbum>().curr->Refrersh();
    } else {
        UIStation::Instance().RemoveAction(eUI::IAP);
    }
    // The tip is raised when at least one of the wheel and the free box is not cooling down.
    if (!std::ranges::all_of(GemShopTimers(), &CoolDownSystem::IsCD)) GameSystem::Instance().NotifyTip(eUI::IAP, true);
    TutorialSystem::Instance().DoneStep("CloseIAP");
}

void PopupIAP::EscapeDo() {
    // A copy, since closing may replace it.
    const Action escape = Escape;
    escape();
}

// One callback serves both timers, told apart by type. The free and the paid button exclude each
// other: the paid one shows only while the free box cools down.
void PopupIAP::OnCD(bool isCD, CoolDownType type) {
    if (type == typeid(DailyWheelSystem)) {
        ButtonWheel->GetNode().SetActive(!isCD);
        ObjectWheelCD->SetActive(isCD);
    } else if (type == typeid(AdsGachaSystem)) {
        ButtonFree->GetNode().SetActive(!isCD);
        ButtonDraw1->GetNode().SetActive(isCD);
        // Drops the text of an earlier wait until `OnCDTime` writes the new one.
        if (isCD) TextFreeGachaCD->SetText("");
    }
}

void PopupIAP::OnCDTime(double second, CoolDownType type) {
    // Cuts the fraction off: 59.9 seconds show as 59.
    const int whole = static_cast<int>(second);
    if (type == typeid(DailyWheelSystem)) {
        TextWheelCD->SetText(Usefull::TimeString(whole));
    } else if (type == typeid(AdsGachaSystem)) {
        TextFreeGachaCD->SetText("Free In " + Usefull::TimeStringHMS(whole));
    }
}

void PopupIAP::OnGem(int gem) {
    TextGem->SetText(Usefull::BigNumberString(gem));
}

bool PopupIAP::Free_Gacha(const std::string& machineID, int count) {
    if (!GachaSystem::IsEnoughItemCount(machineID, count)) return false;
    OpenBoxes(GachaSystem::Gacha(machineID, count), /*isDoShowBack=*/true);
    return true;
}

void PopupIAP::GetFree1_Paid_Gacha(const std::string& machineID, int count) {
    if (!GachaSystem::IsEnoughItemCount(machineID, count)) return UIStation::Canvas<PopupNoBox>().Show();
    // Starts the wait only after the machine check, so an empty machine does not cost the player
    // the free draw.
    GameSystem::AdsGachaSystem().GetFreeGacha();
    std::vector<GachaResult> results = GachaSystem::Gacha(machineID, count);
    PlayerDataSystem::Instance().SetIsGetAnyGacha(true);
    OpenBoxes(std::move(results), /*isDoShowBack=*/true);
}

void PopupIAP::Paid_Gacha(const std::string& machineID, int count, bool isDoShowBack) {
    ValueSystem& values = ValueSystem::Instance();
    // At a price of 100, three boxes cost 300. Both checks come before the draw, and with too few
    // gems as well as too few boxes only the gem popup appears.
    const int cost = count * ResourceStation::LoadJson<ValueTable>().GemGacha_Cost();
    if (values.TotalGem() < cost) return UIStation::Canvas<PopupNoGem>().Show();
    if (!GachaSystem::IsEnoughItemCount(machineID, count)) return UIStation::Canvas<PopupNoBox>().Show();
    std::vector<GachaResult> results = GachaSystem::Gacha(machineID, count);
    // Paid once the results exist; the displayed amount is then set to the new total.
    values.MinusGem(cost);
    values.SetGemFake(values.TotalGem());
    PlayerDataSystem::Instance().SetIsGetAnyGacha(true);
    OpenBoxes(std::move(results), isDoShowBack);
}

Vec2 PopupIAP::FreeGachaPos() const {
    return ButtonFree->GetNode().Position();
}

void PopupIAP::TakeOutFreeButton(Node& parent) {
    // A second call would store the tutorial's node as the panel's own parent, and `PutPanelBack`
    // could not restore it.
    if (lessonListener_) return;
    // A quick player has already drawn the box or left.
    if (!IsOpen() || !ButtonFree->GetNode().IsActiveSelf()) {
        // Delayed a frame, so that the step is reported done only after this call has returned to
        // its caller.
        OnNextFrame([this] { FinishFreeLesson(); });
        return;
    }
    machine = boxImageBack->Parent();
    boxImageBack->SetParent(&parent);
    lessonListener_ = ButtonFree->onClick.Add([this] { FinishFreeLesson(); });
}

void PopupIAP::PutPanelBack() {
    if (!machine) return;
    boxImageBack->SetParent(std::exchange(machine, nullptr));
    // The panel's place under its own parent is the origin at scale 1; this clears what the other
    // parent left.
    boxImageBack->SetLocalPosition({});
    boxImageBack->SetLocalScale(1);
}

// Reached from the free button, from `Hide`, or a frame after a lesson that came too late. The id
// is zeroed before anything else, so a later `Hide` does not finish the lesson again.
void PopupIAP::FinishFreeLesson() {
    ButtonFree->onClick.Remove(std::exchange(lessonListener_, 0));
    PutPanelBack();
    TutorialSystem::Instance().DoneStep("FreeGacha");
    Escape = [this] { Hide(); };
}

}  // namespace game
