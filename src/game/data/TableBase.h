#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/ITableBase.h"
#include "game/foundation/Prelude.h"
#include "game/foundation/TypeName.h"

namespace game {

/// A read-only table of records by id, which remembers the order of its file. `T` reads its fields in `Describe`; a
/// field that a record leaves out is zero or empty. Tables come from `ResourceStation::LoadJson`.
template <class T>
class TableBase : public ITableBase {
public:
    TableBase() = default;
    /// From a JSON object whose member names are the ids. Throws `ContentError`, naming the record and the field, for
    /// a value of the wrong type or a field that records do not have.
    explicit TableBase(const Json& content) {
        for (const auto& [id, record] : content.Members()) {
            Fields fields(record, Format("{0} \"{1}\"", TypeName<T>(), id));
            const auto [entry, isNew] = TableData.try_emplace(id);
            if (!isNew) fields.Fail("id", "is used twice");
            entry->second.Describe(fields);
            fields.CheckAllRead();
            ListID.push_back(id);
        }
    }

    int Count() const { return static_cast<int>(ListID.size()); }
    /// In the order of the file.
    const std::vector<std::string>& GetListID() const { return ListID; }

    /// Null for an id that the table lacks.
    const T* Find(std::string_view key) const {
        const auto found = TableData.find(key);
        return found != TableData.end() ? &found->second : nullptr;
    }
    /// An id that the table lacks is logged and gives the empty record.
    const T& Data(std::string_view key) const {
        if (const T* record = Find(key)) return *record;
        Log::Error("Not ContainsKey : {0}", key);
        return Empty();
    }

protected:
    static const T& Empty() {
        static const T empty;
        return empty;
    }

    /// One field of a record, or `fallback` for an id that the table lacks.
    template <class Value>
    Value Field(std::string_view id, Value T::*field, std::type_identity_t<Value> fallback = {}) const {
        const T* record = Find(id);
        return record ? record->*field : fallback;
    }

    /// The first id in the file whose record passes the test; empty when there is none.
    template <class Test>
    std::string FirstID(Test test) const {
        const auto found = std::ranges::find_if(ListID, [&](const std::string& id) { return test(*Find(id)); });
        return found != ListID.end() ? *found : std::string();
    }

    std::map<std::string, T, std::less<>> TableData;
    std::vector<std::string> ListID;
};

/// Reads an enumeration that the tables store as its number.
template <class Enum>
void ReadNumbered(Fields& fields, std::string_view name, Enum& value) {
    int number = 0;
    fields.Read(name, number);
    value = static_cast<Enum>(number);
    if (number != 0 && EnumName(value).empty()) fields.Fail(name, Format("has no member {0}", number));
}

}  // namespace game
