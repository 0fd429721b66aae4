/*
 * Loads the steps as records by id, then groups copies of them by task. `taskIDs_` keeps the order
 * of first appearance, which the sorted map `tutorials` loses.
 */
#include "game/data/TutorialTable.h"

namespace game {

void TutorialData::Describe(Fields& fields) {
    fields.Read("Step", Step);
    fields.Read("ID", ID);
    fields.Read("Event", Event);
    fields.Read("Parameter1", Parameter1);
    fields.Read("Parameter2", Parameter2);
    fields.Read("HadTip", HadTip);
    fields.Read("Level", Level);
    fields.Read("PreCondition", PreCondition);
    fields.Read("PreParamet1", PreParamet1);
    fields.Read("PreParamet2", PreParamet2);
    fields.Read("TouchCondition", TouchCondition);
    fields.Read("TouchParameter1", TouchParameter1);
    fields.Read("TouchParameter2", TouchParameter2);
    fields.Read("Reward", Reward);
    fields.Read("NextStep", NextStep);
    fields.Read("TouchTip", TouchTip);
}

TutorialTable::TutorialTable(const Json& content) : TableBase(content) {
    for (const std::string& id : ListID) {
        // A copy, so that setting `Step` leaves the record in `TableData` as it was read.
        TutorialData step = Data(id);
        step.Step = id;
        std::vector<TutorialData>& task = tutorials[step.ID];
        // Tested before the push, while an empty list still means a new task. Rows of tasks B, A,
        // B give the ids B, A and two steps under B.
        if (task.empty()) taskIDs_.push_back(step.ID);
        task.push_back(std::move(step));
    }
}

}  // namespace game
