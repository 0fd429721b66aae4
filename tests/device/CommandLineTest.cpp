/*
 * Parses made-up argument lists and checks the settings, the exit status and the text written to
 * the two streams. An empty exit status means that the program should go on, 2 that an option was
 * refused, and 0 that it has done its work and ends.
 */
#include "device/CommandLine.h"

#include <gmock/gmock.h>

#include <sstream>

namespace device {
namespace {

class CommandLineTest : public testing::Test {
protected:
    CommandLine Parse(std::vector<const char*> arguments, Program program = Program::Playtest) {
        // Both streams are emptied first, so that a test in a loop sees only the text of its
        // latest parse.
        out.str("");
        errors.str("");
        // Stands for argv[0], the program's own name, which is not an option.
        arguments.insert(arguments.begin(), "program");
        return ParseCommandLine(program, static_cast<int>(arguments.size()), arguments.data(), out, errors);
    }

    std::ostringstream out;
    std::ostringstream errors;
};

TEST_F(CommandLineTest, ReadsTheSettings) {
    const auto [settings, exitStatus] = Parse({"--data-dir", "my saves", "--size", "540x1170", "--developer", "--seed",
                                               "7", "--now", "2030-01-01T12:00:00Z"});
    EXPECT_FALSE(exitStatus);
    EXPECT_EQ(settings.dataDir, "my saves");
    EXPECT_EQ(settings.size, (ScreenSize{540, 1170}));
    EXPECT_TRUE(settings.developer);
    EXPECT_EQ(settings.seed, 7u);
    EXPECT_EQ(settings.now.value().Year(), 2030);
    EXPECT_TRUE(Parse({}).settings.dataDir.empty()) << "playtest must not default to the player's save";
    // The limits of the shape: 720 / 540 is 4:3 and 2520 / 1080 is 7:3, both accepted. For a width
    // of 541 the upper limit is 1262.33, so 1262 still passes.
    for (const char* size : {"540x720", "1080x2520", "541x1262"}) EXPECT_FALSE(Parse({"--size", size}).exitStatus);
    // The longest names that the cloud folder takes.
    for (const std::string& user : {std::string(200, 'a'), std::string(66, '.')}) {
        EXPECT_EQ(Parse({"--user", user.c_str()}).settings.userName, user);
    }
}

TEST_F(CommandLineTest, NamesTheOptionItCannotUse) {
    // One dot more than the longest accepted name of dots, though 200 letters pass: the limit is
    // not on the plain length.
    const std::string tooLong(67, '.');
    // Each case breaks one rule, such as a missing value, a width of zero, a landscape shape, or a
    // height of 718 or 1262 just outside the 720 to 1260 allowed for a width of 540.
    const std::vector<const char*> cases[] = {
        {"--unknown"},         {"--size", "540"},          {"--size", "0x960"}, {"--size", "960x540"},
        {"--size", "540x718"}, {"--size", "540x1262"},     {"--now", "noon"},   {"--seed", "x"},
        {"--data-dir"},        {"--user", tooLong.c_str()}};
    for (const auto& arguments : cases) {
        EXPECT_EQ(Parse(arguments).exitStatus, 2) << arguments[0];
        EXPECT_THAT(errors.str(), testing::HasSubstr(arguments[0]));
    }
}

TEST_F(CommandLineTest, HelpAndVersionEndTheProgramSuccessfully) {
    for (const char* option : {"--help", "--version"}) {
        EXPECT_EQ(Parse({option}, Program::Game).exitStatus, 0);
        EXPECT_THAT(out.str(), testing::HasSubstr("Twinforge"));
    }
}

}  // namespace
}  // namespace device
