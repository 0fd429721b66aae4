#pragma once

#include <string>

namespace game {

/// A development aid for a translator's copy of the text table, laid beside the packages as
/// Bundle/Table/LocalizationTable.json. The running game does not use it.
class LocalizationTableEditorLoad {
public:
    LocalizationTableEditorLoad() = delete;

    /// The file's text; empty when there is none.
    static std::string TableString();
};

}  // namespace game
