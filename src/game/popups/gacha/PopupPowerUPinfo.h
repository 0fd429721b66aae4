#pragma once

#include <array>

#include "game/foundation/GUIBase.h"
#include "game/popups/gacha/GachaResult.h"
#include "game/popups/gacha/PowerUpStates.h"

namespace game {

struct EquipScriptableObject;

/// Presents the first result of a draw: the item rises from the box, its bar fills by one, it levels up if that was
/// enough, and its bonus shows. Then the result leaves the list and the player goes on to the next box, buys another or
/// closes. Hiding it ends the presentation wherever it is.
class PopupPowerUPinfo final : public GUIBase {
public:
    using PowerUP_AddCount_CallBack = Action;

    static constexpr const char* Star_Wait = "Star_Wait";
    static constexpr const char* Star_Show = "Star_Show";
    static constexpr const char* Star_Loop = "Star_Loop";
    static constexpr const char* Popup_Wait = "Wait";
    static constexpr const char* Popup_Show = "Show";
    static constexpr const char* Popup_Show_2 = "Show_2";
    static constexpr const char* Popup_Loop = "Loop";
    static constexpr const char* Grid_Wait = "Grid_Wait";
    static constexpr const char* Grid_Show = "Grid_Show";
    static constexpr const char* Grid_Loop = "Grid_Loop";
    static constexpr const char* New_Wait = "New_Wait";
    static constexpr const char* New_Show = "New_Show";
    static constexpr const char* New_Loop = "New_Loop";
    static constexpr float LevelSpacing = 100;
    static constexpr Vec2 StarY{0, 536};

    using GUIBase::Show;
    /// With nothing to present it closes, and the box with it.
    void Show(SharedGachaResults gachaResults);
    void Hide() override;
    void SetState(ePowerUpStateNow state);

    void Close();
    void Next();
    void Again();

    /// What the presented box changed. It stays valid after its result has left the list.
    const GachaCompare& Presented() const { return presented_.GachaCompare; }

    // What the states do.
    void ShowLevel(bool show);
    /// Collapses the info group, for `TweenerInfoScale` to grow.
    void ShowInfo();
    Tween TweenerInfoScale();
    void ShowButton(bool show);
    Tween AddCount(PowerUP_AddCount_CallBack callBack);
    void LevelUp();

    void Describe(Fields& fields) override;

    /// Written by the states.
    ePowerUpStateNow PowerUpStateNow = ePowerUpStateNow::Idle;
    SharedGachaResults GachaResults = std::make_shared<std::vector<GachaResult>>();
    Animator* AnimatorPopupGroup = nullptr;
    Animator* AnimatorItemGrid = nullptr;
    Animator* AnimatorNewItem = nullptr;

private:
    static constexpr int kStarCount = 5;

    void OnCreate() override;
    void OnFirstFrame() override;
    void SetEquipScriptableObject();
    void SetData();
    void SetStarPos(int oldLevel);
    void MoveStarPos(int newLevel);
    void ShowCount(float count);

    Image* ImageOldLevelItem = nullptr;
    Image* ImageOldLevelItem2 = nullptr;
    Image* ImageNewLevelItem = nullptr;
    Image* ImageIconGrid_Old = nullptr;
    Image* ImageIconGrid_New = nullptr;
    Node* ObjectLevelGroup = nullptr;
    Slider* SliderLvBar = nullptr;
    std::array<Node*, kStarCount> RectTransformsLevelStar{};
    /// By level; level 0 has no star.
    std::array<Animator*, kStarCount + 1> AnimatorsLevelStar{};
    Label* TextCountL = nullptr;
    Label* TextCountR = nullptr;
    Label* TextCountC = nullptr;
    Label* LabelName = nullptr;
    Label* LabelInfo = nullptr;
    Node* RectTransformInfoGroup = nullptr;
    Curve AnimationCurveInfoScale;
    Node* ObjectButtonGroup = nullptr;
    Button* ButtonAgain = nullptr;
    Button* ButtonNext = nullptr;
    Button* ButtonX = nullptr;
    Label* LabelCostGem = nullptr;

    const EquipScriptableObject* EquipScriptableObjectOld = nullptr;
    const EquipScriptableObject* EquipScriptableObjectNew = nullptr;
    game::PowerUpStateContext PowerUpStateContext;
    GachaResult presented_;
};

}  // namespace game
