#include "device/Preferences.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <utility>

#include "device/DataFolder.h"
#include "device/DeviceError.h"
#include "device/SetAside.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"

namespace device {
namespace {

struct DatabaseError : std::runtime_error {
    DatabaseError(int errorCode, const char* message, int systemErrorCode = 0)
        : std::runtime_error(message), code(errorCode), systemError(systemErrorCode) {}

    /// The plain error is what a sound database with the wrong tables gives.
    bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }
    bool IsFull() const { return code == SQLITE_FULL || (code == SQLITE_IOERR && IsDiskFull(systemError)); }

    int code;
    /// The error of the operating system that the database met last; it tells why an input or output error happened.
    int systemError;
};

DeviceError CannotOpen(const std::filesystem::path& file, std::string_view problem) {
    return DeviceError(engine::Format("Cannot open {0}: {1}.", file.string(), problem));
}

DeviceError CannotOpen(const std::filesystem::path& file, std::string_view step, const std::error_code& error) {
    return CannotOpen(
        file, IsDiskFull(error) ? std::string("the disk is full") : engine::Format("{0}: {1}", step, error.message()));
}

/// The file may be missing, or be a link to a file. Opening a folder or a link that leads nowhere could not work, or
/// would make a file outside the data folder, and setting them aside could lose what is in them.
void RefuseAnythingButAFile(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status link = fs::symlink_status(file, error);
    if (link.type() == fs::file_type::not_found) return;
    const fs::file_status target = fs::status(file, error);
    if (fs::is_regular_file(target)) return;
    if (error == std::errc::too_many_symbolic_link_levels) throw CannotOpen(file, "its links go round in a loop");
    if (fs::is_symlink(link) && target.type() == fs::file_type::not_found)
        throw CannotOpen(file, "it is a link to nothing");
    if (fs::is_directory(target)) throw CannotOpen(file, "it is a folder");
    throw CannotOpen(file, error ? error.message() : "it is not a plain file");
}

/// Where a carry-over makes the new file. It is written under one name and, once it is whole on the disk, renamed to
/// the other, so that only a whole file ever goes in the place of the old one.
struct CarryOverFiles {
    explicit CarryOverFiles(const std::filesystem::path& target)
        : file(target), building(target.string() + ".building"), built(target.string() + ".carried") {}

    std::filesystem::path file;
    std::filesystem::path building;
    std::filesystem::path built;
};

/// A file and the journals that the database keeps beside it.
void RemoveDatabase(const std::filesystem::path& file) {
    std::error_code ignored;
    for (const char* suffix : {"", "-journal", "-wal", "-shm"})
        std::filesystem::remove(file.string() + suffix, ignored);
}

/// Puts a whole new file in the place of the one it was carried from, which has been set aside by then. That one's
/// write-ahead log goes first: left beside the new file, it would be read as part of it.
void PutCarriedFileInPlace(const CarryOverFiles& files) {
    std::error_code error;
    if (!std::filesystem::exists(files.built, error)) return;
    for (const char* suffix : {"-wal", "-shm"}) {
        if (!error) std::filesystem::remove(files.file.string() + suffix, error);
    }
    if (!error) std::filesystem::rename(files.built, files.file, error);
    if (!error) error = SyncFolder(files.file.parent_path());
    if (error) throw CannotOpen(files.file, "the new file cannot take its place", error);
}

/// The system's error behind the last failure of a call. The database keeps it for what fails while a statement runs,
/// but a failed write of a commit is kept only by the file that refused it: the write-ahead log or the file itself.
int SystemError(sqlite3* connection) {
    if (const int error = sqlite3_system_errno(connection); error != 0) return error;
    for (const int pointer : {SQLITE_FCNTL_JOURNAL_POINTER, SQLITE_FCNTL_FILE_POINTER}) {
        sqlite3_file* file = nullptr;
        int error = 0;
        if (sqlite3_file_control(connection, "main", pointer, &file) == SQLITE_OK && file != nullptr &&
            file->pMethods != nullptr &&
            file->pMethods->xFileControl(file, SQLITE_FCNTL_LAST_ERRNO, &error) == SQLITE_OK && error != 0) {
            return error;
        }
    }
    return 0;
}

/// The row in which each commit writes the file's lineage. It is no preference: the game never sees it.
constexpr std::string_view LineageKey = "~Lineage";

/// Past this many pages the write-ahead log is folded into the file.
constexpr int FoldAfterPages = 1000;

template <typename T>
T ValueOr(const Preferences::Value* value, T fallback) {
    const T* typed = std::get_if<T>(value);
    return typed != nullptr ? *typed : fallback;
}

}  // namespace

// Not in an unnamed namespace: the database class, which has linkage, holds a lineage.
namespace preferences_detail {

std::uint64_t RandomNumber() {
    std::random_device device;
    return (std::uint64_t{device()} << 32) ^ device();
}

/// One commit of a file: how many came before it, and a random tag, so that two copies of one file that go on apart
/// never give the same mark to different commits.
struct Mark {
    std::uint64_t count = 0;
    std::uint64_t tag = 0;

    bool operator==(const Mark&) const = default;
};

/// What tells a file's own write-ahead log from another's, written by every commit as `<id>:<base>:<commit>`. The id
/// is drawn when the row is first written; the base is the commit that the file itself held when the log began, or
/// "none" when it held no lineage then.
struct Lineage {
    std::uint64_t id = 0;
    std::optional<Mark> base;
    Mark commit;

    bool operator==(const Lineage&) const = default;
};

std::string Hex(std::uint64_t number) {
    char digits[16];
    std::fill(std::begin(digits), std::end(digits), '0');
    char text[16];
    const char* end = std::to_chars(std::begin(text), std::end(text), number, 16).ptr;
    const auto length = static_cast<std::size_t>(end - text);
    std::copy(text, text + length, std::end(digits) - length);
    return {std::begin(digits), std::end(digits)};
}

std::string Text(const Mark& mark) {
    return std::to_string(mark.count) + "-" + Hex(mark.tag);
}

std::string Text(const Lineage& lineage) {
    return Hex(lineage.id) + ":" + (lineage.base ? Text(*lineage.base) : std::string("none")) + ":" +
           Text(lineage.commit);
}

std::optional<std::uint64_t> ParseNumber(std::string_view text, int base) {
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number, base);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return number;
}

std::optional<Mark> ParseMark(std::string_view text) {
    const std::size_t dash = text.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const auto count = ParseNumber(text.substr(0, dash), 10);
    const auto tag = ParseNumber(text.substr(dash + 1), 16);
    if (!count || !tag) return std::nullopt;
    return Mark{*count, *tag};
}

/// Nothing when the text is no lineage.
std::optional<Lineage> ParseLineage(std::string_view text) {
    const std::size_t first = text.find(':');
    const std::size_t second = first == std::string_view::npos ? first : text.find(':', first + 1);
    if (second == std::string_view::npos) return std::nullopt;
    const auto id = ParseNumber(text.substr(0, first), 16);
    const std::string_view base = text.substr(first + 1, second - first - 1);
    const auto baseMark = ParseMark(base);
    const auto commit = ParseMark(text.substr(second + 1));
    if (!id || !commit || (!baseMark && base != "none")) return std::nullopt;
    return Lineage{*id, baseMark, *commit};
}

}  // namespace preferences_detail

/// The file behind the preferences. Every failure is a `DatabaseError`.
class Preferences::Database {
public:
    using Lineage = preferences_detail::Lineage;
    using Mark = preferences_detail::Mark;

    /// Only reads until `TakeOver`: a file that is not the game's own must be set aside as it was.
    explicit Database(const std::filesystem::path& file) {
        sqlite3* connection = nullptr;
        const int code = sqlite3_open(file.c_str(), &connection);
        connection_.reset(connection);
        Check(code);
        if (sqlite3_db_readonly(connection, "main") == 1) throw DatabaseError(SQLITE_READONLY, "the file is read-only");
        // Closing folds the write-ahead log into the file and deletes it, which must not happen to a damaged one.
        sqlite3_db_config(connection, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }

    /// The bytes of a file read as a database of their own, without the write-ahead log that would go with the file.
    struct Image {
        std::string bytes;
    };

    explicit Database(Image image) {
        sqlite3* connection = nullptr;
        const int code = sqlite3_open(":memory:", &connection);
        connection_.reset(connection);
        Check(code);
        // The versions of a file in write-ahead mode; those of a file with a rollback journal make it whole alone.
        if (image.bytes.size() > 19) image.bytes[18] = image.bytes[19] = 1;
        const auto size = static_cast<sqlite3_int64>(image.bytes.size());
        auto* bytes = static_cast<unsigned char*>(sqlite3_malloc64(std::max<std::size_t>(image.bytes.size(), 1)));
        if (bytes == nullptr) throw DatabaseError(SQLITE_NOMEM, "out of memory");
        std::memcpy(bytes, image.bytes.data(), image.bytes.size());
        Check(sqlite3_deserialize(connection, "main", bytes, size, size,
                                  SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE));
    }

    void CheckIntegrity() {
        const Statement check = Prepare("PRAGMA quick_check(1)");
        if (!Step(check) || ColumnText(check, 0) != "ok") throw DatabaseError(SQLITE_CORRUPT, "the file is damaged");
    }

    /// Whether the file holds nothing or the one table that the game makes, with nothing beside it that could change
    /// what a write does: another key, a constraint, a trigger.
    bool IsOurs() {
        using Entry = std::array<std::optional<std::string>, 4>;
        // Type, name, table and text, as the schema keeps what `CreateTable` makes.
        static const Entry ours[] = {
            {"table", "preferences", "preferences", "CREATE TABLE preferences(key TEXT PRIMARY KEY, value)"},
            {"index", "sqlite_autoindex_preferences_1", "preferences", std::nullopt}};
        const Statement schema = Prepare("SELECT type, name, tbl_name, sql FROM sqlite_schema");
        while (Step(schema)) {
            Entry entry;
            for (int column = 0; column < 4; ++column) entry[column] = ColumnTextOrNull(schema, column);
            if (std::ranges::find(ours, entry) == std::end(ours)) return false;
        }
        return true;
    }

    /// Makes the file ready for writing, with a lineage that each commit writes from then on, and folds its
    /// write-ahead log into it.
    void TakeOver() {
        sqlite3_db_config(connection_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
        // The log is folded here alone, so that the lineage knows what the file holds without it.
        Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL; PRAGMA wal_autocheckpoint=0");
        sqlite3_wal_hook(connection_.get(), &Database::CountLog, this);
        Execute(CreateTable);
        const std::optional<Lineage> found = ReadLineage();
        lineage_ = found.value_or(
            Lineage{preferences_detail::RandomNumber(), std::nullopt, Mark{0, preferences_detail::RandomNumber()}});
        if (!found) {
            try {
                Write({}, {});
            } catch (const DatabaseError&) {
                // The next commit writes it.
            }
        }
        Fold();
    }

    /// Nothing for a file that holds none, or none that can be read.
    std::optional<Lineage> ReadLineage() {
        const Statement row = TryPrepare("SELECT value FROM preferences WHERE key = ?");
        if (!row) return std::nullopt;
        Bind(row, 1, LineageKey);
        if (!Step(row) || sqlite3_column_type(row.get(), 0) != SQLITE_TEXT) return std::nullopt;
        return preferences_detail::ParseLineage(ColumnText(row, 0));
    }

    /// Makes the table of a new file and writes `values` into it. The file keeps no journal when it closes.
    void Fill(const Values& values) {
        Execute("PRAGMA synchronous=FULL");
        Execute(CreateTable);
        std::set<std::string> keys;
        for (const auto& entry : values) keys.insert(entry.first);
        Write(keys, values);
    }

    /// In a table that allows several rows of a key, the last written is the one that counts.
    Values ReadAll() {
        Values values;
        ReadInto(values);
        return values;
    }

    /// What a damaged file still gives: the rows before the first that cannot be read.
    Values ReadWhatCanBeRead() {
        Values values;
        try {
            // Otherwise a file that was cut short cannot be read at all. Nothing is written here.
            Execute("PRAGMA writable_schema=ON");
            ReadInto(values);
        } catch (const DatabaseError&) {
        }
        return values;
    }

    /// Brings the given keys in line with `values`, all or none.
    void Write(const std::set<std::string>& keys, const Values& values) {
        try {
            Execute("BEGIN IMMEDIATE");
            for (const std::string& key : keys) {
                if (key == LineageKey) continue;
                const auto found = values.find(key);
                const Statement change = Prepare(found == values.end() ? "DELETE FROM preferences WHERE key = ?"
                                                                       : "REPLACE INTO preferences VALUES(?, ?)");
                Bind(change, 1, key);
                if (found != values.end())
                    std::visit([&](const auto& value) { Bind(change, 2, value); }, found->second);
                Step(change);
            }
            std::optional<Lineage> next = lineage_;
            if (next) {
                next->commit = {lineage_->commit.count + 1, preferences_detail::RandomNumber()};
                const Statement mark = Prepare(
                    "INSERT INTO preferences VALUES(?, ?) ON CONFLICT(key) DO UPDATE SET value = excluded.value");
                const std::string text = preferences_detail::Text(*next);
                Bind(mark, 1, LineageKey);
                Bind(mark, 2, std::string_view(text));
                Step(mark);
            }
            Execute("COMMIT");
            lineage_ = next;
        } catch (const DatabaseError&) {
            // This fails, harmlessly, after the errors that end the transaction by themselves.
            sqlite3_exec(connection_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
        if (lineage_ && logPages_ >= foldAt_) Fold();
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    static constexpr const char* CreateTable = "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)";

    void Check(int code) const {
        if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return;
        throw DatabaseError(code, sqlite3_errmsg(connection_.get()), SystemError(connection_.get()));
    }

    /// Folds the write-ahead log into the file; the next commit starts the log anew. A fold that fails, harmlessly,
    /// is tried again once the log has grown as much again. Emptying the log file as well would make each commit
    /// after it grow the file, which takes twice as long to reach the disk.
    void Fold() {
        if (sqlite3_wal_checkpoint_v2(connection_.get(), "main", SQLITE_CHECKPOINT_RESTART, nullptr, nullptr) !=
            SQLITE_OK) {
            foldAt_ = logPages_ + FoldAfterPages;
            return;
        }
        lineage_->base = lineage_->commit;
        logPages_ = 0;
        foldAt_ = FoldAfterPages;
    }

    static int CountLog(void* database, sqlite3*, const char*, int pages) {
        static_cast<Database*>(database)->logPages_ = pages;
        return SQLITE_OK;
    }

    void ReadInto(Values& values) {
        Statement rows = TryPrepare("SELECT key, value FROM preferences ORDER BY rowid");
        if (!rows) rows = Prepare("SELECT key, value FROM preferences");
        while (Step(rows)) {
            if (sqlite3_column_type(rows.get(), 0) == SQLITE_NULL) continue;
            const std::string key = ColumnText(rows, 0);
            if (key == LineageKey) continue;
            switch (sqlite3_column_type(rows.get(), 1)) {
                case SQLITE_NULL: break;
                case SQLITE_INTEGER: values[key] = sqlite3_column_int(rows.get(), 1); break;
                case SQLITE_FLOAT: values[key] = static_cast<float>(sqlite3_column_double(rows.get(), 1)); break;
                default: values[key] = ColumnText(rows, 1);
            }
        }
    }

    void Execute(const char* sql) { Check(sqlite3_exec(connection_.get(), sql, nullptr, nullptr, nullptr)); }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    /// Null when the statement does not fit the tables.
    Statement TryPrepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(connection_.get(), sql, -1, &statement, nullptr);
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

    /// The text must outlive the statement's run.
    void Bind(const Statement& statement, int index, std::string_view value) {
        Check(sqlite3_bind_text64(statement.get(), index, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    static std::string ColumnText(const Statement& statement, int column) {
        const unsigned char* text = sqlite3_column_text(statement.get(), column);
        return {text, text + sqlite3_column_bytes(statement.get(), column)};
    }

    static std::optional<std::string> ColumnTextOrNull(const Statement& statement, int column) {
        if (sqlite3_column_type(statement.get(), column) == SQLITE_NULL) return std::nullopt;
        return ColumnText(statement, column);
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection_{nullptr, sqlite3_close};
    /// Only a file that the game took over writes a lineage.
    std::optional<Lineage> lineage_;
    /// The pages in the write-ahead log after the last commit.
    int logPages_ = 0;
    int foldAt_ = FoldAfterPages;
};

Preferences::Preferences(const std::filesystem::path& file) {
    RefuseAnythingButAFile(file);
    try {
        Open(file);
    } catch (const DatabaseError& error) {
        throw CannotOpen(file, error.IsFull() ? "the disk is full" : error.what());
    }
}

Preferences::~Preferences() = default;

// A kill may come at any moment of this: until the new file is in place, the old one is where it was, and the next
// start carries it over again.
void Preferences::Open(const std::filesystem::path& file) {
    const CarryOverFiles files(file);
    PutCarriedFileInPlace(files);
    SetAsideALogThatIsNotItsOwn(file);

    std::string problem = "it was not made by the game";
    Values carried;
    try {
        auto database = std::make_unique<Database>(file);
        database->CheckIntegrity();
        if (database->IsOurs()) {
            database->TakeOver();
            values_ = database->ReadAll();
            database_ = std::move(database);
            if (values_.empty()) CarryOverWhatWasSetAside(file);
            return;
        }
        carried = database->ReadAll();
    } catch (const DatabaseError& error) {
        if (!error.IsDamage()) throw;
        problem = error.what();
        carried = Database(file).ReadWhatCanBeRead();
    }

    std::error_code error;
    if (!SetAside(file, {"-wal"}, error)) throw CannotOpen(file, problem + ", and it cannot be set aside", error);
    RemoveDatabase(files.building);
    try {
        Database(files.building).Fill(carried);
    } catch (const DatabaseError&) {
        RemoveDatabase(files.building);
        throw;
    }
    std::filesystem::rename(files.building, files.built, error);
    if (!error) error = SyncFolder(file.parent_path());
    if (error) throw CannotOpen(file, "the new file cannot be made", error);
    PutCarriedFileInPlace(files);
    if (!carried.empty()) {
        engine::Log::Warning("{0} preferences of the file set aside went into a new {1}", carried.size(),
                             file.string());
    }

    auto database = std::make_unique<Database>(file);
    database->TakeOver();
    values_ = database->ReadAll();
    database_ = std::move(database);
}

// SQLite applies a write-ahead log to whatever file it lies beside, even another database's: one from another data
// folder, or the log of a crash under a backup put back. What the file holds without the log is read first, and kept
// when the two lineages tell that the log is not the file's own and the log would change what loads.
void Preferences::SetAsideALogThatIsNotItsOwn(const std::filesystem::path& file) {
    const std::filesystem::path log = file.string() + "-wal";
    std::error_code error;
    if (const std::uintmax_t size = std::filesystem::file_size(log, error); error || size == 0) return;

    struct Held {
        std::optional<Database::Lineage> lineage;
        Values values;
    };
    // A file that is damaged alone, or that the game did not make, is left to the checks that follow, as is a log
    // that a fold was copying into the file when it was stopped: the file is whole only with it.
    std::optional<Held> before;
    try {
        std::optional<std::string> image = engine::ReadFile(file);
        if (!image) return;
        Database alone(Database::Image{std::move(*image)});
        alone.CheckIntegrity();
        if (!alone.IsOurs()) return;
        before = Held{alone.ReadLineage(), alone.ReadAll()};
    } catch (const DatabaseError&) {
        return;
    }
    // With nothing in it, the file holds nothing to lose.
    if (before->values.empty()) return;

    std::optional<Held> after;
    try {
        Database applied(file);
        applied.CheckIntegrity();
        if (applied.IsOurs()) after = Held{applied.ReadLineage(), applied.ReadAll()};
    } catch (const DatabaseError& problem) {
        if (!problem.IsDamage()) throw;
    }

    enum class Origin { Own, Other, Unknown };
    Origin origin = Origin::Unknown;
    if (before->lineage) {
        // A fold stopped midway may have brought the log's last commit into the file already.
        const bool isOwn =
            after && after->lineage && after->lineage->id == before->lineage->id &&
            (after->lineage->base == before->lineage->commit || after->lineage->commit == before->lineage->commit);
        origin = isOwn ? Origin::Own : Origin::Other;
    } else if (!after || (after->lineage && after->lineage->base)) {
        // The log began on a file with a lineage, or makes the file unreadable.
        origin = Origin::Other;
    }
    if (origin == Origin::Own) return;

    const bool changes = !after || after->values != before->values;
    std::optional<std::filesystem::path> kept;
    if (changes) {
        kept = SetAsideUnlogged(file, {"-wal"}, error);
        if (!kept) throw CannotOpen(file, "its -wal may be another file's, and the two cannot be set aside", error);
    }
    if (origin == Origin::Unknown) {
        // An older game wrote no lineage; most often its log is the file's own.
        if (kept) {
            engine::Log::Warning(
                "{0} has a -wal that may not be its own; before it was applied, the two were kept as {1} and {1}-wal",
                file.string(), kept->string());
        }
        return;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
        if (!error) std::filesystem::remove(file.string() + suffix, error);
    }
    if (!error) error = SyncFolder(file.parent_path());
    if (error) throw CannotOpen(file, "its -wal is another file's and cannot be removed", error);
    if (kept) {
        engine::Log::Warning(
            "The -wal beside {0} did not belong to it, and {0} loads without it; the two were kept as {1} and {1}-wal",
            file.string(), kept->string());
    } else {
        engine::Log::Warning(
            "The -wal beside {0} did not belong to it and changed none of its preferences; it was removed",
            file.string());
    }
}

// A file that holds nothing is new. An older game could be stopped between setting a file aside and carrying what it
// held, and then left it in the copy alone.
void Preferences::CarryOverWhatWasSetAside(const std::filesystem::path& file) {
    const std::optional<std::filesystem::path> aside = LastSetAside(file);
    if (!aside) return;
    Values carried;
    try {
        carried = Database(*aside).ReadWhatCanBeRead();
    } catch (const DatabaseError&) {
        return;
    }
    if (carried.empty()) return;
    engine::Log::Warning("{0} preferences of {1} go into the empty {2}", carried.size(), aside->string(),
                         file.string());
    for (auto& [key, value] : carried) Set(key, std::move(value));
    Commit();
}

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
    if (key == LineageKey) return;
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
        if (!failure_) engine::Log::Error("Cannot save, will keep trying: {0}", error.what());
        failure_ = error.IsFull() ? SaveFailure::DiskFull : SaveFailure::CannotWrite;
        return false;
    }
    if (std::exchange(failure_, std::nullopt)) engine::Log::Info("Saving works again");
    changed_.clear();
    return true;
}

}  // namespace device
