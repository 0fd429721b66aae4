#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/foundation/DpiSystem.h"

namespace game {

class TheaterTable;
struct TheaterData;

/// The tutorial's overlay: a curtain that dims the game and takes the touches that a lesson does not want, the guide
/// with her line, and holders for what is lifted above the curtain. It plays the acts of the theater table and keeps
/// showing whatever the last one set.
class TutorialTheater final : public Component, public IDpiObserver {
public:
    /// The opening: the curtain, with a sign that asks for a tap.
    void Obstruct();
    void DonStep(Node& tapped);
    /// A curtain that is switched off takes touches until it has faded.
    void SetCurtain(bool enanleCurtain, float curtainAlpha);
    /// An empty id hides the line.
    void Dialog(std::string_view dialogID);
    /// Plays the act after its delay, never inside the call, and then reports its id to the director.
    RoutineHandle Act(std::string id);

    void BlockingNone();
    void Blocking2D();
    void EnableGraphicRaycaster(bool enabled);
    Node& RectTransform() const { return *rectTransform; }

    void UpdateDPI(const DpiValue& dpiValue) override;
    void Describe(Fields& fields) override;

    /// The holders for the portrait, the boss lesson's damage numbers and the reward-box button.
    Node* PlayerGroup = nullptr;
    Node* DamageParent = nullptr;
    Node* PopupsParent = nullptr;

private:
    void OnCreated() override;
    void OnFirstFrame() override;
    /// The guide steps aside while a popup covers the lesson.
    void OnLateFrame() override;
    void Play(const TheaterData& act);

    Node* rectTransform = nullptr;
    Canvas* canvas = nullptr;
    Image* curtain = nullptr;
    Animator* subtitle = nullptr;
    Label* dialog = nullptr;
    Node* RectTransformFairy = nullptr;
    std::array<Vec2, 4> FairyPoses{};
    Animator* fairy = nullptr;
    Canvas* graphicRaycaster = nullptr;
    Node* tapToStart = nullptr;
    const TheaterTable* theaterTable = nullptr;
    std::string anima;
};

}  // namespace game
