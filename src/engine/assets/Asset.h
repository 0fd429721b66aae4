#pragma once

#include <string>

namespace engine {

/// Something named that comes out of a package. Assets live as long as the packages and are handed round as pointers
/// to const.
class Asset {
public:
    explicit Asset(std::string name) : name_(std::move(name)) {}
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset() = default;

    const std::string& Name() const { return name_; }

private:
    std::string name_;
};

}  // namespace engine
