/*
 * Creates the popups below its own node and keeps one for each eUI value in `collection`. Popup
 * loads a template on the first request and returns the same object from then on; IsOpen and Hide
 * check the collection first, so that asking about a popup never creates it. The station also
 * passes resolution changes to its canvas, sends the escape action to an open popup and tells
 * observers whether a popup is open.
 */
#include "game/foundation/UIStation.h"

#include "device/Device.h"
#include "engine/core/ContentError.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/ResourceStation.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {

REGISTER_COMPONENT(UIStation);

void UIStation::Describe(Fields& fields) {
    fields.Read("AppVertion", AppVertion);
    fields.Link("Disable", disableCanvas);
}

void UIStation::OnCreated() {
    // A version set in the scene data wins; otherwise a device version of "1.2" becomes "v1.2".
    if (AppVertion.empty()) AppVertion = "v" + device::Device::AppVersion();
    enableCanvas = &GetNode();
    if (!disableCanvas) disableCanvas = &Node::Create("Disable", enableCanvas);
    canvasScaler = GetNode().Get<engine::Canvas>();
    DpiSystem::Instance().Register(*this);
    uiLineUp.emplace();
}

void UIStation::OnDestroy() {
    DpiSystem::Instance().UnRegister(*this);
    // `uiLineUp` is filled in OnCreated, so it is tested before it is unregistered.
    if (uiLineUp) TutorialSystem::Instance().UnRegisterUIControlling(*uiLineUp);
}

void UIStation::UpdateDPI(const DpiValue& dpiValue) {
    if (canvasScaler) canvasScaler->SetReferenceResolution(dpiValue.Resolutions);
}

GUIBase& UIStation::Popup(eUI ui) {
    if (const auto found = collection.find(ui); found != collection.end()) return *found->second;
    const std::string name = aUIAttribute::GetFileName(ui);
    auto* popup = LoadHere(name).Get<GUIBase>();
    if (!popup) throw ContentError(Format("the template {0} lacks its popup component", name));
    // The popup gets both canvas nodes before it is stored or returned, so no caller meets one
    // without them.
    popup->SetAbleCanvas(*enableCanvas, *disableCanvas);
    collection.emplace(ui, popup);
    return *popup;
}

bool UIStation::IsExist(eUI uiType) {
    return Instance().collection.contains(uiType);
}

bool UIStation::IsOpen(eUI uiType) {
    // The IsExist test keeps Popup from loading a template just to report that it is closed.
    return IsExist(uiType) && Instance().Popup(uiType).IsOpen();
}

void UIStation::Hide(eUI uiType) {
    if (IsOpen(uiType)) {
        Instance().Popup(uiType).Hide();
    } else if (IsExist(uiType)) {
        // The popup exists but is not open. One that was never created gets past both branches,
        // and nothing happens.
        Instance().RemoveAction(uiType);
    }
}

bool UIStation::HaveAnyPopupOpen() {
    // One child is not counted, which allows for the "Disable" node that OnCreated makes here when
    // none is linked. With that node and one popup the count is 2, so the answer is true.
    return Instance().GetNode().ChildCount() > 1;
}

bool UIStation::EscapeDo() {
    const std::vector<GUIBase*> popups = GetNode().GetAllBelow<GUIBase>();
    // Searches from the back, so of several open popups the last in node order gets the action,
    // and only that one.
    const auto top = std::find_if(popups.rbegin(), popups.rend(),
                                  [](const GUIBase* popup) { return popup->GetNode().IsActive() && popup->IsOpen(); });
    // False tells the caller that no popup took the action.
    if (top == popups.rend()) return false;
    (*top)->EscapeDo();
    return true;
}

void UIStation::RegisterUIOpen(IUIOpenObserver& newObserver) {
    observer.Add(newObserver);
    // The newcomer learns the present state at once. The call goes to the whole list, so earlier
    // observers hear it again.
    NotifyUIOpen(HaveAnyPopupOpen());
}

void UIStation::NotifyUIOpen(bool haveAnyPopupOpen) {
    observer.Notify(&IUIOpenObserver::SwitchObserver, haveAnyPopupOpen);
}

Node* UIStation::Find(const Node* root, std::string_view path) {
    if (!root) Log::Error("Find root id null");
    // A null root is logged, but a path that finds nothing is not; FindOrLog reports both.
    return root ? root->Find(path) : nullptr;
}

const Node* UIStation::FindOrLog(const Node* root, std::string_view path, std::string_view typeName) {
    if (!root) {
        Log::Error("Find<{0}> root is null", typeName);
        return nullptr;
    }
    const Node* node = root->Find(path);
    if (!node) Log::Error("{0} is null", path);
    return node;
}

Node& UIStation::LoadHere(std::string_view name) {
    // The station's node as parent is what lets HaveAnyPopupOpen count the popup and EscapeDo find
    // it.
    return ResourceStation::LoadInstance(eBundle::ui, name, &GetNode());
}

Node& UIStation::LoadElement(std::string_view name, Node* parent) {
    return ResourceStation::LoadInstance(eBundle::element, name, parent);
}

}  // namespace game
