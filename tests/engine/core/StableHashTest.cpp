#include "engine/core/StableHash.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// The names of kept files come from these values, so they must not change with the compiler or its library.
TEST(StableHashTest, GivesTheValuesOfItsDefinition) {
    static_assert(StableHash("") == 0xcbf29ce484222325);
    static_assert(StableHash("a") == 0xaf63dc4c8601ec8c);
    EXPECT_EQ(StableHash("foobar"), 0x85944171f73967e8);
    EXPECT_NE(StableHash(std::string_view("a\0b", 3)), StableHash(std::string_view("a\0c", 3)));
}

}  // namespace
}  // namespace engine
