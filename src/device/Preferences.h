#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace device {

/// Why the changes did not reach the disk.
enum class SaveFailure {
    /// The disk, or the file, takes no more bytes.
    DiskFull,
    CannotWrite,
};

/// The key-value store that holds the save. Writes show at once but reach the disk only with `Commit`, all of them or
/// none, so a crash never leaves half a change. What is not committed when the store closes is lost.
class Preferences {
public:
    using Value = std::variant<int, float, std::string>;

    /// A damaged file, or a database that the game did not make, whose own rules could lose or pile up writes, is kept
    /// aside, and what can be read of it is carried into a new file. A write-ahead log that the lineage tells is not
    /// the file's own is not applied, and is kept aside with the file when it would change a preference. Throws
    /// `DeviceError` when the file cannot be opened, or when the path is a folder or a link that leads nowhere; its
    /// message says so when the disk is full.
    explicit Preferences(const std::filesystem::path& file);
    ~Preferences();

    /// "~Lineage" is no preference: the file keeps its lineage under it, and setting it does nothing.
    bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
    const Value* Find(std::string_view key) const;

    /// The fallback also stands in for a value of another type.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetFloat(std::string_view key, float value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void DeleteKey(std::string_view key);

    /// Writes what changed in one transaction; free when nothing did. A failure is logged, leaves the last good state
    /// on the disk and keeps the changes for the next call.
    bool Commit();
    /// Why the last commit that had something to write failed; empty once one has written everything.
    std::optional<SaveFailure> Failure() const { return failure_; }

private:
    class Database;
    using Values = std::map<std::string, Value, std::less<>>;

    void Open(const std::filesystem::path& file);
    void CarryOverWhatWasSetAside(const std::filesystem::path& file);
    static void SetAsideALogThatIsNotItsOwn(const std::filesystem::path& file);
    void Set(std::string_view key, Value value);

    std::unique_ptr<Database> database_;
    Values values_;
    std::set<std::string> changed_;
    std::optional<SaveFailure> failure_;
};

}  // namespace device
