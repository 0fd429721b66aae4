/*
 * Checks that JSON text is read strictly, written back faithfully and converted only when the
 * value fits. Objects keep the order in which keys were added, so a parsed compact text can be
 * compared with its dump letter by letter.
 */
#include "engine/core/Json.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(Json, WritesBackWhatItReadInTheSameOrder) {
    // The last number in the list is one above 2 to the 53rd, which a double cannot hold, so
    // integers must be kept as integers; 3.0 must keep its fraction.
    const std::string text = R"({"z":1,"a":[true,null,-2.5,3.0,9007199254740993],"m":{"劍":"\"\n\\"},"e":{}})";
    const Json json = Json::Parse(text);
    EXPECT_EQ(json.Dump(), text);
    EXPECT_EQ(Json::Parse(json.Dump(2)), json);
}

TEST(Json, AlwaysWritesValidTextWithShortFloats) {
    // JSON has no infinity, so it becomes null, and a byte that is not UTF-8 becomes the
    // replacement character.
    EXPECT_EQ(Json::Array({0.1f, std::numeric_limits<float>::infinity(), "a\xFF"}).Dump(), "[0.1,null,\"a\uFFFD\"]");
    for (const float value : {1.0f / 3, 16777216.0f, 1e-30f, std::numeric_limits<float>::max()}) {
        EXPECT_EQ(Json::Parse(Json(value).Dump()).AsFloat(), value);
    }
}

TEST(Json, RefusesBrokenAndHostileText) {
    // Nesting this deep must end in an error before recursion exhausts the stack.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text : std::vector<std::string>{"", "{\"a\":", "{} x", "\"\xC3\"", "1e999", deep}) {
        EXPECT_THROW(Json::Parse(text), JsonError) << text.substr(0, 20);
    }
}

TEST(Json, RefusesAValueOfTheWrongTypeOrRange) {
    for (const char* text : {"2147483648", "1.5", "\"1\"", "null", "1e30", "18446744073709551615"}) {
        EXPECT_THROW(Json::Parse(text).AsInt(), JsonError) << text;
    }
    // A number written with a fraction still counts as an int if its value is whole.
    EXPECT_EQ(Json::Parse("3.0").AsInt(), 3);
    EXPECT_THROW(Json(1e300).AsFloat(), JsonError);
    EXPECT_THROW(Json::Object()["missing"], JsonError);
    EXPECT_THROW(Json::Array({1})[1], JsonError);
}

TEST(Json, EditsKeepTheOrderAndMayUseTheValuesOwnChildren) {
    Json json;
    // Setting a again replaces its value but leaves it in first place.
    json.Set("a", 1).Set("b", 2).Set("c", Json::Array({"inner"})).Set("a", 3);
    EXPECT_TRUE(json.Erase("b"));
    EXPECT_EQ(json.Dump(), R"({"a":3,"c":["inner"]})");
    // The source is part of the target, so the assignment must take hold of the child before it
    // lets go of the old contents.
    json = json["c"];
    json = std::move(json.Items()[0]);
    EXPECT_EQ(json.AsString(), "inner");
}

}  // namespace
}  // namespace engine
