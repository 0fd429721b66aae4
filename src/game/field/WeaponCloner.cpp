/*
 * Runs the button that makes new weapons, with its countdown, fill and hammer. Show picks the
 * state from the tutorial's progress and the room on the field, and from then on presses, updates
 * and the full signal go to that state. The states share clonetimer, which SetCloneTimer keeps in
 * line with the picture and the text.
 */
#include "game/field/WeaponCloner.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/battle/GameSystem.h"
#include "game/field/WeaponClonerStates.h"
#include "game/field/WeaponGroup.h"
#include "game/foundation/AnimationEventListener.h"
#include "game/foundation/EventTriggerListener.h"
#include "game/foundation/ParticleRecycler.h"
#include "game/foundation/PoolSystem.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/tutorial/TutorialSystem.h"
#include "game/tutorial/states/TutorialClonerStates.h"

namespace game {

REGISTER_COMPONENT(WeaponCloner);

void WeaponCloner::Describe(Fields& fields) {
    fields.Link("ImageClone", ImageClone);
    fields.Link("ButtonImageCloneBack", ButtonImageCloneBack);
    fields.Link("CloneCDTime", CloneCDTime);
    fields.Link("AnimatorHammer", AnimatorHammer);
    fields.Link("AnimatorShow", AnimatorShow);
    fields.Link("Shade", shade_);
}

void WeaponCloner::OnCreated() {
    GameSystem::Weapon_Group().RegisterWeaponCloner(*this);
    // Starts with the whole wait ahead, so the fill is empty.
    SetCloneTimer(MAX_TIMER());
}

void WeaponCloner::OnFirstFrame() {
    // The button reports press and release separately, which lets a state react to holding it
    // down.
    EventTriggerListener& listener = EventTriggerListener::Get(ButtonImageCloneBack->GetNode());
    listener.onDown = [this](Node& pressed) { OnDownEvent(pressed); };
    listener.onUp = [this](Node& released) { OnUpEvent(released); };
    UpdateSystem::Instance().AddToList(*this);
}

// CheckState goes first because it may hang a listener on the animation that plays in the next
// frame.
void WeaponCloner::Show() {
    CheckState();
    OnNextFrame([this] { AnimatorShow->Play("Show"); });
    Particle();
}

// Asks for the later tutorial step first. With MergeWeapon2 done normal play begins, with only
// ClickStaff done the tutorial's idle state does, and with neither the cloner waits for its show
// animation to call StartToCountDown.
void WeaponCloner::CheckState() {
    const TutorialSystem& tutorial = TutorialSystem::Instance();
    if (tutorial.HadTip(eFeatureTip::MergeWeapon2)) {
        SetState(GameSystem::Weapon_Group().IsFull() ? eWeaponClonerStateNow::Full : eWeaponClonerStateNow::Idle);
    } else if (tutorial.HadTip(eFeatureTip::ClickStaff)) {
        SetState(eWeaponClonerStateNow::TutorialIdle);
    } else {
        AnimationEventListener::Add(AnimatorShow->GetNode(), "CloneShow", 0.5f, [this] { StartToCountDown(); });
        SetState(eWeaponClonerStateNow::TutorialWait);
    }
}

void WeaponCloner::StartToCountDown() {
    SetState(eWeaponClonerStateNow::TutorialIdle);
    TutorialSystem::Instance().ActiveTipTask(eFeatureTip::ClickStaff);
}

void WeaponCloner::SetState(eWeaponClonerStateNow state) {
    using enum eWeaponClonerStateNow;
    auto& context = WeaponClonerStateContext;
    switch (state) {
        case Idle: return context.SetState(std::make_unique<WeaponClonerStateIdle>(*this));
        case Clone: return context.SetState(std::make_unique<WeaponClonerStateClone>(*this));
        case Full: return context.SetState(std::make_unique<WeaponClonerStateFull>(*this));
        case TutorialWait: return context.SetState(std::make_unique<ClonerTutorialWait>(*this));
        case TutorialIdle: return context.SetState(std::make_unique<ClonerTutorialIdle>(*this));
        case TutorialClone: return context.SetState(std::make_unique<WeaponTutorialClone>(*this));
        case TutorialFull: return context.SetState(std::make_unique<WeaponTutorialFull>(*this));
        // None leaves the current state running.
        case None: return;
    }
}

void WeaponCloner::DoFull(bool isFull) {
    WeaponClonerStateContext.Call(&IWeaponClonerState::DoFull, isFull);
}

// The character's BoxTime shortens the wait: 10 seconds less 2 leaves 8. It is worked out on each
// call, so a changed BoxTime counts at once.
float WeaponCloner::MAX_TIMER() const {
    return max_timer - static_cast<float>(PlayerDataSystem::Instance().CharacterPropertyData().BoxTime);
}

// Takes the seconds still to wait, and anything below zero counts as zero. With 6 of 8 seconds
// left the fill is 0.25 and the text 6. MAX_TIMER() must stay above zero, as it is the divisor.
void WeaponCloner::SetCloneTimer(float seconds) {
    clonetimer = std::max(seconds, 0.f);
    ImageClone->SetFillAmount((MAX_TIMER() - clonetimer) / MAX_TIMER());
    CloneCDTime->SetText(ToText(std::lrint(clonetimer)));
}

void WeaponCloner::OnDownEvent(Node&) {
    // Set before the call, so the state already sees the button as held.
    isDown = true;
    WeaponClonerStateContext.Call(&IWeaponClonerState::StateOnDown);
}

void WeaponCloner::OnUpEvent(Node&) {
    isDown = false;
    WeaponClonerStateContext.Call(&IWeaponClonerState::StateOnUp);
}

void WeaponCloner::SetInteractable(bool interactable) {
    ButtonImageCloneBack->SetInteractable(interactable);
    shade_->SetActive(!interactable);
}

// Moves the node above this one, so whatever else hangs there comes along.
void WeaponCloner::SetParent(Node* parent) {
    GetNode().Parent()->SetParent(parent);
}

void WeaponCloner::Particle() {
    // Two levels up, which after SetParent is the parent given there.
    Node* bar = GetNode().Parent()->Parent();
    showParticle = PoolSystem::Instance().Get<ParticleRecycler>(eBundle::particle, "ParticleClone", bar);
    showParticle->SetLocalPos({0, 188});
}

void WeaponCloner::UpdateDo() {
    WeaponClonerStateContext.StateUpdate();
}

}  // namespace game
