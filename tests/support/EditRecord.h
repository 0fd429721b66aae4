#pragma once

#include "game/foundation/ResourceStation.h"

namespace game {

/// A record of a loaded table, for a test to change. The change ends with the run, when the tables are freed.
template <class Table>
auto& EditRecord(std::string_view id) {
    const auto* record = ResourceStation::LoadJson<Table>().Find(id);
    if (!record) throw std::out_of_range(Format("{0} has no record \"{1}\"", TypeName<Table>(), id));
    return const_cast<std::remove_cvref_t<decltype(*record)>&>(*record);
}

}  // namespace game
