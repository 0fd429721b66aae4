/*
 * Renders small scores and sound recipes to an Ogg file and checks the result by its length, its
 * bytes or the error thrown. `Render` writes the source into a temporary folder and runs the
 * renderer on it, then `Frames` asks the sox program for the sample count. Sources and output
 * share the fixture's folder, so a second render in one test meets the files of the first.
 */
#include "pack/AudioRenderer.h"

#include "common/TemporaryFolder.h"
#include "pack/Process.h"

#include <gmock/gmock.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace pack {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Two beats of 3/8 fill a 6/8 bar, and at 120 beats a minute such a bar lasts one second.
const std::string ScoreHeader = "X:1\nM:6/8\nL:1/8\nQ:3/8=120\nK:C\n%%MIDI program 19\n";

class AudioRenderer : public testing::Test {
protected:
    void Render(const std::string& name, const std::string& text, bool isLoop) {
        std::ofstream(folder / name) << text;
        RenderAudio(folder / name, output, folder / "work", isLoop);
    }

    int Frames() const { return std::stoi(RunProcess({"sox", "--info", "-s", output.string()})); }

    std::string Bytes() const {
        std::ifstream file(output, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    TemporaryFolder folder;
    std::filesystem::path output = folder / "clip.ogg";
};

TEST_F(AudioRenderer, CutsALoopToItsBars) {
    Render("Warning.abc", ScoreHeader + "CEG c3 | cGE C3 |\n", /*isLoop=*/true);
    // Two bars are two seconds, 88200 frames exactly: a tail ringing past the last bar would break
    // the loop.
    EXPECT_EQ(Frames(), 2 * 44100);
}

TEST_F(AudioRenderer, TrimsASoundAndMakesTheSameBytesEachTime) {
    // Both parts begin at 0.5 and the longer lasts 0.2, so about 8820 frames remain once the
    // silence before them is cut. The noise is there because it would differ between runs if it
    // were not repeatable.
    const std::string recipe = "# A late hit.\n0.5 0.2 0 0 sine 400/200\n0.5 0.1 0 -6 pinknoise - lowpass 900\n";
    Render("Hit.sox", recipe, /*isLoop=*/false);
    EXPECT_NEAR(Frames(), 0.2 * 44100, 10);
    const std::string first = Bytes();
    Render("Hit.sox", recipe, /*isLoop=*/false);
    EXPECT_EQ(Bytes(), first);
}

TEST_F(AudioRenderer, RefusesFaultySourcesAndWritesNothing) {
    // The score needs six eighths a bar. `ShortBar` has five in its second, which the message
    // calls bar 1.
    const struct {
        std::string name;
        std::string text;
        bool isLoop;
        std::string fault;
    } cases[] = {
        {"Gap.abc", ScoreHeader + "C6 | z6 | z6 | z6 | z6 | z6 |\n", true, "the loop has a gap"},
        {"Late.abc", ScoreHeader + "z6 | C6 | z6 | z6 | z6 | z6 | z6 |\n", true, "starts silent"},
        {"ShortBar.abc", ScoreHeader + "C6 | C5 | C6 |\n", true, "Bar 1 has 5"},
        {"Empty.sox", "# Nothing yet.\n", false, "no sound"},
        {"NoPitch.sox", "0 0.1 0 0 sine\n", false, "0 0.1 0 0 sine"},
    };
    for (const auto& faulty : cases) {
        EXPECT_THAT([&] { Render(faulty.name, faulty.text, faulty.isLoop); },
                    ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(faulty.name), HasSubstr(faulty.fault))));
        // No case here renders successfully, so a file found at this point comes from a refused
        // source.
        EXPECT_FALSE(std::filesystem::exists(output));
    }
}

}  // namespace
}  // namespace pack
