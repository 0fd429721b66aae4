#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/DpiSystem.h"
#include "game/foundation/GUIBase.h"
#include "game/foundation/IUIOpenObserver.h"
#include "game/foundation/SingletonMono.h"
#include "game/foundation/UiLineUp.h"
#include "game/foundation/eUI.h"

namespace game {

/// The canvas of the popups. Its node is the open layer and its child "Disable" the hidden one; any other child counts
/// as an open popup. It makes each popup on first use, routes the back key and holds the popup queue.
///
///     UIStation::Canvas<PopupNoGem>().Show();
///     UIStation::Instance().AddToLine(eUI::LevelUp, [level] { PopupLevelUp::PopShow(level); });
class UIStation final : public SingletonMono<UIStation>, public IDpiObserver, public IUIOpenSubject {
public:
    /// Shown in the settings: the program's version, unless the template gives another text.
    std::string AppVertion;

    /// The member of `eUI` that a popup class is named after, or `None`.
    template <class T>
    static constexpr eUI GetUIClassType() {
        constexpr std::string_view prefix = "Popup";
        constexpr std::string_view name = TypeName<T>();
        return name.starts_with(prefix) ? ParseEnum<eUI>(name.substr(prefix.size())).value_or(eUI::None) : eUI::None;
    }

    /// The one popup of class `T`. A new one is in the open layer already, so show or hide it at once.
    template <std::derived_from<GUIBase> T>
    static T& Canvas() {
        constexpr eUI ui = GetUIClassType<T>();
        static_assert(ui != eUI::None, "a popup class needs its member of eUI");
        return dynamic_cast<T&>(Instance().Popup(ui));
    }

    static bool IsExist(eUI uiType);
    static bool IsOpen(eUI uiType);
    /// Hides an open popup; of one that exists but is hidden it withdraws the request.
    static void Hide(eUI uiType);
    static bool HaveAnyPopupOpen();

    /// Hands the back key to the popup on top. False when none is open.
    bool EscapeDo();

    /// The queue; see `UiLineUp`. The action carries its arguments with it.
    void AddToLine(eUI ui, Action action) { uiLineUp->AddToLine(ui, std::move(action)); }
    void RemoveAction(eUI ui) { uiLineUp->RemoveAction(ui); }
    bool IsLiningUp(eUI ui) const { return uiLineUp->IsLiningUp(ui); }

    void UpdateDPI(const DpiValue& dpiValue) override;
    /// Also tells all observers whether a popup is open now.
    void RegisterUIOpen(IUIOpenObserver& newObserver) override;
    void UnRegisterUIOpen(IUIOpenObserver& oldObserver) override { observer.Remove(oldObserver); }
    void NotifyUIOpen(bool haveAnyPopupOpen) override;

    /// The descendant at a path of child names, or null.
    static Node* Find(const Node* root, std::string_view path);
    /// Its component; a missing descendant is logged.
    template <class T>
    static T* Find(const Node* root, std::string_view path) {
        const Node* node = FindOrLog(root, path, TypeName<T>());
        return node ? node->Get<T>() : nullptr;
    }
    /// Every `T` at and below it.
    template <class T>
    static std::vector<T*> FindChildrens(const Node* root, std::string_view path) {
        const Node* node = FindOrLog(root, path, TypeName<T>());
        return node ? node->GetAllBelow<T>() : std::vector<T*>{};
    }

    /// A new instance of a `ui` template, under the station.
    template <class T>
    static T* Load(std::string_view name) {
        return Instance().LoadHere(name).Get<T>();
    }
    /// A new instance of an `element` template.
    static Node& LoadElement(std::string_view name, Node* parent);
    template <class T>
    static T* LoadElement(std::string_view name, Node* parent) {
        return LoadElement(name, parent).Get<T>();
    }

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnDestroy() override;
    GUIBase& Popup(eUI ui);
    Node& LoadHere(std::string_view name);
    static const Node* FindOrLog(const Node* root, std::string_view path, std::string_view typeName);

    std::map<eUI, GUIBase*> collection;
    engine::Canvas* canvasScaler = nullptr;
    Node* enableCanvas = nullptr;
    Node* disableCanvas = nullptr;
    std::optional<UiLineUp> uiLineUp;
    ObserverList<IUIOpenObserver> observer;
};

}  // namespace game
