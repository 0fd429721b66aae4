#pragma once

#include <filesystem>
#include <memory>
#include <string>

struct zip;

namespace engine {

/// A zip file open for reading. Every fault throws a `ContentError` that names the file.
class Archive {
public:
    explicit Archive(std::filesystem::path file);

    /// The entry's bytes, checked against its checksum.
    std::string Read(const std::string& entry) const;
    /// Reads every entry, only to check it.
    void Verify() const;
    std::string Comment() const;

    [[noreturn]] void ThrowDamaged(const std::string& reason) const;

private:
    std::filesystem::path file_;
    std::unique_ptr<zip, void (*)(zip*)> zip_;
};

}  // namespace engine
