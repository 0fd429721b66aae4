#pragma once

#include <iterator>
#include <string>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/core/Random.h"

namespace fuzz {

/// Damages save texts in two ways: as bytes, which tries the parser, and as JSON values, which gets past the parser to
/// the reader and the repair.
class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : random_(seed) {}

    /// The text with a few changes, some of which graft on pieces of `donor`.
    std::string Mutate(std::string text, const std::string& donor);

    auto& Pick(auto& choices) { return choices[Below(std::size(choices))]; }

private:
    void MutateBytes(std::string& text, std::string_view donor);
    void MutateValue(engine::Json& root, engine::Json& donor);
    void MutateContainer(engine::Json& value);
    engine::Json OddValueLike(const engine::Json& value);
    engine::Json& AnyValueIn(engine::Json& root);
    std::size_t Below(std::size_t bound) { return bound == 0 ? 0 : random_.Next() % bound; }

    engine::RandomStream random_;
};

}  // namespace fuzz
