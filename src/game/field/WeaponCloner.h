#pragma once

#include "game/field/IWeaponClonerState.h"
#include "game/field/WeaponObservers.h"
#include "game/foundation/UpdateSystem.h"

namespace game {

class ParticleRecycler;

/// The anvil under the field. It makes a free weapon whenever its timer runs out and there is room; each tap takes a
/// second off. It is out of sight and has no state until `Show`.
class WeaponCloner final : public Component, public IUpdateMono, public IWeaponClonerObserver {
public:
    void Show();
    /// Enters the state that fits the tutorial's progress and the field.
    void CheckState();
    void StartToCountDown();
    void SetState(eWeaponClonerStateNow state);
    void DoFull(bool isFull) override;

    /// The period in seconds, shortened by the equipment.
    float MAX_TIMER() const;
    float CloneTimer() const { return clonetimer; }
    /// Never below 0; also updates the ring and the text.
    void SetCloneTimer(float seconds);

    void OnDownEvent(Node& pressed);
    void OnUpEvent(Node& released);
    bool IsDown() const { return isDown; }
    void SetInteractable(bool interactable);

    Vec2 Position2() const { return GetNode().Position(); }
    /// Moves the cloner together with the node that holds it.
    void SetParent(Node* parent);
    void Particle();

    void UpdateDo() override;
    bool IsEnable() const override { return IsEnabled(); }
    bool IsActive() const override { return GetNode().IsActive(); }

    void Describe(Fields& fields) override;

    Image* ImageClone = nullptr;
    Button* ButtonImageCloneBack = nullptr;
    Label* CloneCDTime = nullptr;
    Animator* AnimatorHammer = nullptr;
    Animator* AnimatorShow = nullptr;
    eWeaponClonerStateNow WeaponClonerStateNow = eWeaponClonerStateNow::None;

private:
    void OnCreated() override;
    void OnFirstFrame() override;

    float max_timer = 10;
    float clonetimer = 0;
    game::WeaponClonerStateContext WeaponClonerStateContext;
    bool isDown = false;
    ParticleRecycler* showParticle = nullptr;
    Node* shade_ = nullptr;
};

}  // namespace game
