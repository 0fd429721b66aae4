#pragma once

#include "game/data/TableBase.h"

namespace game {

/// One step of the tutorial. `TutorialSystem` gives the fields their meaning.
struct TutorialData {
    /// Within `Tasks`, the row's own id.
    std::string Step;
    /// The task that it belongs to.
    std::string ID;
    std::string Event;
    std::string Parameter1;
    std::string Parameter2;
    std::string HadTip;
    int Level = 0;
    std::string PreCondition;
    std::string PreParamet1;
    std::string PreParamet2;
    std::string TouchCondition;
    std::string TouchParameter1;
    std::string TouchParameter2;
    std::string Reward;
    std::string NextStep;
    std::string TouchTip;

    void Describe(Fields& fields);
};

/// The tutorial's script: its steps by id, and grouped by task.
class TutorialTable final : public TableBase<TutorialData> {
public:
    TutorialTable() = default;
    explicit TutorialTable(const Json& content);

    using TaskMap = std::map<std::string, std::vector<TutorialData>, std::less<>>;

    /// Each task's steps, in the order of the file.
    const TaskMap& Tasks() const { return tutorials; }
    /// The tasks, in the order in which they first appear.
    const std::vector<std::string>& TaskIDs() const { return taskIDs_; }

private:
    TaskMap tutorials;
    std::vector<std::string> taskIDs_;
};

}  // namespace game
