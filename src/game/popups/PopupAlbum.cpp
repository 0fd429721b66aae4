/*
 * Shows one page of the album at a time. OnCreate pairs every tag node with the Pagination below
 * it, and both a click and Show(idx) go through Select, which hides the page in curr before it
 * shows another. Hide closes the page but leaves curr set, so a later Refresh still reaches it.
 */
#include "game/popups/PopupAlbum.h"

#include "engine/ui/Button.h"
#include "game/foundation/EventTriggerListener.h"
#include "game/foundation/UIStation.h"
#include "game/hud/album/Pagination.h"
#include "game/popups/PopupKit.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {

REGISTER_COMPONENT(PopupAlbum);

void PopupAlbum::Describe(Fields& fields) {
    PanelPopup::Describe(fields);
    fields.Require("tags", tags);
    fields.Link("close", close);
}

void PopupAlbum::OnCreate() {
    PanelPopup::OnCreate();
    for (Node* tag : tags) {
        EventTriggerListener::Get(*tag).onClick = [this](Node& clicked) { Select(clicked); };
        albumTags[tag] = tag->GetBelow<Pagination>();
    }
}

void PopupAlbum::OnFirstFrame() {
    close->onClick.Add([this] { Hide(); });
}

void PopupAlbum::PopShow(int tab) {
    UIStation::Canvas<PopupAlbum>().Show(tab);
}

void PopupAlbum::Show(int idx) {
    // Tabs count from 0, and an idx outside tags makes at() throw before the panel shows.
    Select(*tags.at(idx));
    PanelPopup::Show();
}

void PopupAlbum::Select(Node& tag) {
    Pagination* chosen = albumTags.at(&tag);
    // Choosing the current tab again skips this Hide; its page is just shown and refreshed.
    if (curr && curr != chosen) curr->Hide();
    curr = chosen;
    curr->Show();
    curr->Refrersh();
}

void PopupAlbum::Refresh() {
    if (curr) curr->Refrersh();
}

void PopupAlbum::Hide() {
    PopupKit::PlaySound(SoundName::ButtonNo);
    PanelPopup::Hide();
    UIStation::Instance().RemoveAction(eUI::Album);
    if (curr) curr->Hide();
    PlayerDataSystem::Instance().CheckHaveState();
    TutorialSystem::Instance().DoneStep("CloseAlbum");
}

}  // namespace game
