#pragma once

#include "game/data/TableBase.h"

namespace game {

struct ChapterData {
    /// Seconds for the boss fight.
    float TimeLimit = 0;
    std::string Boss;
    /// An unused slot is empty.
    std::string Monster1;
    std::string Monster2;
    std::string Monster3;
    std::string Monster4;
    std::string Monster5;
    /// What the monsters' hit points, profit and experience are multiples of.
    std::string BaseData;

    void Describe(Fields& fields);
};

/// The chapters, by "Chapter<scene>_<chapter>". An id that the table lacks stands for the scene's last chapter.
class ChapterTable final : public TableBase<ChapterData> {
public:
    ChapterTable() = default;
    explicit ChapterTable(const Json& content);

    /// The id of the open scene's last chapter (empty when it has none), and how many it has.
    std::string LastKey() const;
    int LastChapter() const;

    float TimeLimit(std::string_view id) const { return Data(Resolve(id)).TimeLimit; }
    std::string Boss(std::string_view id) const { return Data(Resolve(id)).Boss; }
    std::string BaseData(std::string_view id) const { return Data(Resolve(id)).BaseData; }

    int MonsterCount(std::string_view id) const { return static_cast<int>(Monsters.at(Resolve(id)).size()); }
    /// The monster at a position of the chapter's list, from 0.
    std::string Monster(std::string_view id, int order) const { return Monsters.at(Resolve(id)).at(order); }
    /// A random one, never the same twice in a row: it moves to the end of the list, which is never drawn.
    std::string Monster(std::string_view id);

private:
    std::string Resolve(std::string_view id) const { return Find(id) ? std::string(id) : LastKey(); }

    std::map<std::string, std::vector<std::string>> Monsters;
};

}  // namespace game
