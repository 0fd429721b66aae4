#include "device/Preferences.h"

#include <sqlite3.h>

#include <utility>

#include "device/DeviceError.h"
#include "device/SetAside.h"
#include "engine/core/Log.h"

namespace device {
namespace {

struct DatabaseError : std::runtime_error {
    DatabaseError(int errorCode, const char* message) : std::runtime_error(message), code(errorCode) {}

    /// The plain error is what a sound database with the wrong tables gives.
    bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

    int code;
};

template <typename T>
T ValueOr(const Preferences::Value* value, T fallback) {
    const T* typed = std::get_if<T>(value);
    return typed != nullptr ? *typed : fallback;
}

}  // namespace

/// The file behind the preferences. Every failure is a `DatabaseError`.
class Preferences::Database {
public:
    using Values = decltype(Preferences::values_);

    explicit Database(const std::filesystem::path& file) {
        sqlite3* connection = nullptr;
        const int code = sqlite3_open(file.c_str(), &connection);
        connection_.reset(connection);
        Check(code);
        if (sqlite3_db_readonly(connection, "main") == 1) throw DatabaseError(SQLITE_READONLY, "the file is read-only");
        // Closing folds the write-ahead log into the file and deletes it, which must not happen to a damaged one.
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        CheckIntegrity();
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL");
        Execute("CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
    }

    Values ReadAll() {
        Values values;
        const Statement rows = Prepare("SELECT key, value FROM preferences");
        while (Step(rows)) {
            const std::string key = ColumnText(rows, 0);
            switch (sqlite3_column_type(rows.get(), 1)) {
                case SQLITE_NULL: break;
                case SQLITE_INTEGER: values[key] = sqlite3_column_int(rows.get(), 1); break;
                case SQLITE_FLOAT: values[key] = static_cast<float>(sqlite3_column_double(rows.get(), 1)); break;
                default: values[key] = ColumnText(rows, 1);
            }
        }
        return values;
    }

    /// Brings the given keys in line with `values`, all or none.
    void Write(const std::set<std::string>& keys, const Values& values) {
        try {
            Execute("BEGIN IMMEDIATE");
            for (const std::string& key : keys) {
                const auto found = values.find(key);
                const Statement change = Prepare(found == values.end() ? "DELETE FROM preferences WHERE key = ?"
                                                                       : "REPLACE INTO preferences VALUES(?, ?)");
                Bind(change, 1, key);
                if (found != values.end())
                    std::visit([&](const auto& value) { Bind(change, 2, value); }, found->second);
                Step(change);
            }
            Execute("COMMIT");
        } catch (const DatabaseError&) {
            // This fails, harmlessly, after the errors that end the transaction by themselves.
            sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    void Check(int code) const {
        if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return;
        throw DatabaseError(code, sqlite3_errmsg(connection_.get()));
    }

    void CheckIntegrity() {
        const Statement check = Prepare("PRAGMA quick_check(1)");
        if (!Step(check) || ColumnText(check, 0) != "ok") throw DatabaseError(SQLITE_CORRUPT, "the file is damaged");
    }

    void Execute(const char* sql) { Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr)); }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    /// Whether there is a row to read.
    bool Step(const Statement& statement) {
        const int code = sqlite3_step(statement.get());
        Check(code);
        return code == SQLITE_ROW;
    }

    void Bind(const Statement& statement, int index, int value) {
        Check(sqlite3_bind_int(statement.get(), index, value));
    }

    void Bind(const Statement& statement, int index, float value) {
        Check(sqlite3_bind_double(statement.get(), index, value));
    }

    void Bind(const Statement& statement, int index, const std::string& value) {
        Check(sqlite3_bind_text64(statement.get(), index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    static std::string ColumnText(const Statement& statement, int column) {
        const unsigned char* text = sqlite3_column_text(statement.get(), column);
        return {text, text + sqlite3_column_bytes(statement.get(), column)};
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection_{nullptr, sqlite3_close};
};

Preferences::Preferences(const std::filesystem::path& file) {
    for (bool isFirstTry = true;; isFirstTry = false) {
        try {
            auto database = std::make_unique<Database>(file);
            values_ = database->ReadAll();
            database_ = std::move(database);
            return;
        } catch (const DatabaseError& error) {
            if (!isFirstTry || !error.IsDamage() || !SetAside(file, {"-wal", "-shm"})) {
                throw DeviceError(engine::Format("Cannot open {0}: {1}.", file.string(), error.what()));
            }
        }
    }
}

Preferences::~Preferences() = default;

const Preferences::Value* Preferences::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found != values_.end() ? &found->second : nullptr;
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    return ValueOr(Find(key), fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    return ValueOr(Find(key), fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    return ValueOr(Find(key), std::string(fallback));
}

void Preferences::Set(std::string_view key, Value value) {
    if (const Value* current = Find(key); current != nullptr && *current == value) return;
    values_.insert_or_assign(std::string(key), std::move(value));
    changed_.emplace(key);
}

void Preferences::DeleteKey(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) changed_.emplace(key);
}

bool Preferences::Commit() {
    if (changed_.empty()) return true;
    try {
        database_->Write(changed_, values_);
    } catch (const DatabaseError& error) {
        // Every frame tries again, so only the first failure of a spell is worth a line.
        if (!std::exchange(isFailing_, true)) engine::Log::Error("Cannot save, will keep trying: {0}", error.what());
        return false;
    }
    if (std::exchange(isFailing_, false)) engine::Log::Info("Saving works again");
    changed_.clear();
    return true;
}

}  // namespace device
