#include "engine/core/Utf8.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Utf8, ConvertsEveryLengthBothWays) {
    std::string text = "aé劍\U0001F5E1";
    EXPECT_EQ(Utf8::Decode(text), U"aé劍\U0001F5E1");
    EXPECT_EQ(Utf8::Encode(Utf8::Decode(text)), text);
    Utf8::PopBack(text);
    EXPECT_EQ(text, "aé劍");
}

TEST(Utf8, ReplacesEachMalformedByte) {
    // A stray continuation, a cut sequence, an overlong form, a surrogate and a value beyond the last code point.
    for (const std::string text : {"\x80", "\xE5\x8A", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        EXPECT_EQ(Utf8::Decode(text), std::u32string(text.size(), Utf8::Replacement));
    }
}

}  // namespace
}  // namespace engine
