/*
 * Reads the text table from a path built on the assets path's parent, with empty text for a failed
 * read.
 */
#include "game/data/LocalizationTableEditorLoad.h"

#include "engine/core/Files.h"
#include "game/foundation/ResourceStation.h"

namespace game {

std::string LocalizationTableEditorLoad::TableString() {
    return ReadFile(ResourceStation::AssetsPath().parent_path() / "Bundle/Table/LocalizationTable.json").value_or("");
}

}  // namespace game
