/*
 * Turns chapter records into lists of monsters and draws from them, with the open scene's last
 * chapter standing in for an unknown id.
 */
#include "game/data/ChapterTable.h"

#include "game/foundation/Usefull.h"

namespace game {

void ChapterData::Describe(Fields& fields) {
    fields.Read("TimeLimit", TimeLimit);
    fields.Read("Boss", Boss);
    fields.Read("Monster1", Monster1);
    fields.Read("Monster2", Monster2);
    fields.Read("Monster3", Monster3);
    fields.Read("Monster4", Monster4);
    fields.Read("Monster5", Monster5);
    fields.Read("BaseData", BaseData);
}

namespace {

auto IsChapterOfOpenScene() {
    // The underscore keeps "Chapter1_" from matching "Chapter11_2". The prefix is held by value,
    // so the predicate can outlive this call.
    return [prefix = Format("Chapter{0}_", Usefull::SceneNumber())](const std::string& id) {
        return id.find(prefix) != std::string::npos;
    };
}

}  // namespace

ChapterTable::ChapterTable(const Json& content) : TableBase(content) {
    for (const auto& [id, chapter] : TableData) {
        std::vector monsters{chapter.Monster1, chapter.Monster2, chapter.Monster3, chapter.Monster4, chapter.Monster5};
        // Closes the gaps: with only Monster1 and Monster3 filled, they take positions 0 and 1.
        std::erase(monsters, "");
        Monsters.emplace(id, std::move(monsters));
    }
}

std::string ChapterTable::LastKey() const {
    const auto last = std::find_if(ListID.rbegin(), ListID.rend(), IsChapterOfOpenScene());
    return last != ListID.rend() ? *last : std::string();
}

int ChapterTable::LastChapter() const {
    return static_cast<int>(std::ranges::count_if(ListID, IsChapterOfOpenScene()));
}

std::string ChapterTable::Monster(std::string_view id) {
    std::vector<std::string>& monsters = Monsters.at(Resolve(id));
    const int last = static_cast<int>(monsters.size()) - 1;
    // From A, B, C a draw of index 0 leaves C, B, A and returns A; the next draw is between C and
    // B.
    std::swap(monsters.at(Random::Range(0, last)), monsters.at(last));
    return monsters.back();
}

}  // namespace game
