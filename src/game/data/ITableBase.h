#pragma once

namespace game {

/// What all tables have in common, so that one cache can own tables of any record type.
class ITableBase {
public:
    virtual ~ITableBase() = default;
};

}  // namespace game
