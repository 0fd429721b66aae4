/*
 * Keeps the scrolling list of achievement rows. `CloneElement` builds it once, when the popup is
 * created, with the ranks opened so far; later a collected row calls `AddNextRankElement` for its
 * successor. Each change ends in `SortElement`, which orders the vector and then the nodes to
 * match. Hiding the popup keeps the rows, which go on updating themselves.
 */
#include "game/popups/PopupAchievement.h"

#include "engine/ui/Button.h"
#include "engine/ui/ScrollView.h"
#include "game/battle/GameSystem.h"
#include "game/data/AchievementTable.h"
#include "game/foundation/ResourceStation.h"
#include "game/foundation/UIStation.h"
#include "game/popups/AchievementElement.h"
#include "game/popups/AchievementSystem.h"
#include "game/popups/PopupKit.h"
#include "game/progress/PlayerDataSystem.h"
#include "game/tutorial/TutorialSystem.h"

namespace game {

namespace {

// An Achieved row is never passed. A Completed row gives way to whatever comes below it. Against a
// Processing row the larger share of progress wins, so 0.8 passes 0.5, unless the moving row is
// Completed.
bool MovesAbove(const AchievementSortData& row, const AchievementSortData& above) {
    using enum eAchievementRewardState;
    if (above.AchievementRewardState == Achieved) return false;
    return above.AchievementRewardState == Completed ||
           (row.Progress > above.Progress && row.AchievementRewardState != Completed);
}

}  // namespace

// The parameter is moved into `ID`, so the other initialisers read the member. `ID` must therefore
// be declared before them, and `Times` before `Progress`. Progress is a share of the target: 30 of
// 50 gives 0.6, and a counter past its target gives more than 1.
AchievementSortData::AchievementSortData(std::string id, eAchievementType type)
    : ID(std::move(id)),
      AchievementType(type),
      AchievementRewardState(PlayerDataSystem::Instance().GetAchievementRewardState(ID)),
      Times(static_cast<float>(ResourceStation::LoadJson<AchievementTable>().Times(ID))),
      Progress(static_cast<float>(PlayerDataSystem::Instance().GetAchievementProgressDatas(type).Progress) / Times) {}

REGISTER_COMPONENT(PopupAchievement);

void PopupAchievement::Describe(Fields& fields) {
    fields.Link("PopupGroup", PopupGroup);
    fields.Link("ScrollRectThis", ScrollRectThis);
    fields.Link("ButtonClose", ButtonClose);
}

void PopupAchievement::OnCreate() {
    GUIBase::OnCreate();
    AchievementTable = &ResourceStation::LoadJson<game::AchievementTable>();
    // Needs the table loaded in the line above.
    CloneElement();
}

void PopupAchievement::OnFirstFrame() {
    GameSystem::AchievementSystem().RegisterAchievement(*this);
    ButtonClose->onClick.Add([this] { Hide(); });
}

void PopupAchievement::PopShow() {
    UIStation::Canvas<PopupAchievement>().Show();
}

void PopupAchievement::Show() {
    GUIBase::Show();
    ScrollRectThis->SetOffset(0);
    ShowPopupScale(*PopupGroup);
}

void PopupAchievement::Hide() {
    PopupKit::PlaySound(SoundName::ButtonNo);
    GUIBase::Hide();
    UIStation::Instance().RemoveAction(eUI::Achievement);
    TutorialSystem::Instance().HideFinger();
}

void PopupAchievement::CloneElement() {
    PlayerDataSystem& player = PlayerDataSystem::Instance();
    for (const std::string& id : AchievementTable->GetListID()) {
        // With `NowRank` at 2, ranks 1 and 2 get rows and rank 3 waits until rank 2 is collected.
        if (AchievementTable->Rank(id) <= player.GetAchievementProgressDatas(AchievementTable->Type(id)).NowRank)
            AddElement(id);
    }
    SortElement();
}

void PopupAchievement::AddNextRankElement(const std::string& nextID) {
    // An empty ID adds no row and leaves the order as it is.
    if (nextID.empty()) return;
    AddElement(nextID);
    SortElement();
}

void PopupAchievement::AddElement(const std::string& id) {
    auto* row = UIStation::LoadElement<AchievementElement>("AchievementElement", &ScrollRectThis->Content());
    // `SortElement` reads the row's ID and type, so the row must be filled before the next sort.
    row->SetData(id, *this);
    AchievementElements.push_back(row);
}

// An insertion sort, since the rule is no strict order: rows that can be collected keep their places among themselves.
void PopupAchievement::SortElement() {
    std::vector<AchievementElement*>& rows = AchievementElements;
    const auto sortData = [&rows](std::size_t index) {
        return AchievementSortData(rows[index]->ID, rows[index]->AchievementType);
    };
    for (std::size_t next = 1; next < rows.size(); ++next) {
        // Taken once before the swaps, which move the row away from index `next`.
        const AchievementSortData moving = sortData(next);
        // The row climbs one place at a time and stops at the first row it may not pass, even if
        // it could pass one further up.
        for (std::size_t at = next; at > 0 && MovesAbove(moving, sortData(at - 1)); --at)
            std::swap(rows[at], rows[at - 1]);
    }
    // Each call puts its row behind all the others, so going through the vector in order leaves
    // the nodes in the same order.
    for (AchievementElement* row : rows) row->ChildLast();
}

Vec2 PopupAchievement::RewardBtnPos() const {
    // After a sort the front of the vector is the top row.
    return AchievementElements.empty() ? Vec2() : AchievementElements.front()->ButtonPos();
}

}  // namespace game
