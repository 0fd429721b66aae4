#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <iostream>

#include "common/TemporaryFolder.h"
#include "playtest/monkey/Monkey.h"
#include "support/GameTest.h"

namespace game {
namespace {

constexpr const char* kFrameKey = "KillTestFrame";
constexpr int kKillsOfOneSave = 25;
constexpr int kMostFramesBeforeKill = 900;

/// What the preferences hold, in short. A frame's number is stored together with what that frame saves.
struct Stored {
    static Stored In(playtest::Driver& game) {
        const device::Preferences& prefs = game.GetDevice().Preferences();
        const std::string copies = prefs.GetString("GameSave1") + prefs.GetString("GameSave2");
        return {prefs.GetInt(kFrameKey), std::hash<std::string>{}(copies)};
    }

    int frame = 0;
    std::size_t save = 0;
};

/// A process in which the monkey plays, and which tells through a pipe what each finished frame has stored.
class Victim {
public:
    explicit Victim(const device::Settings& settings) {
        int ends[2] = {};
        if (pipe(ends) != 0 || (id_ = fork()) < 0) throw std::runtime_error("Cannot start a process");
        close(ends[id_ == 0 ? 0 : 1]);
        reports_ = ends[id_ == 0 ? 1 : 0];
        if (id_ == 0) PlayForever(settings);
    }

    /// False once the process is gone and all its reports are read.
    bool AwaitFrame(Stored& stored) { return read(reports_, &stored, sizeof stored) == sizeof stored; }

    /// Leaves its last report in `stored`. False when it had ended by itself.
    bool Kill(Stored& stored) {
        kill(id_, SIGKILL);
        while (AwaitFrame(stored)) continue;
        close(reports_);
        int status = 0;
        waitpid(id_, &status, 0);
        return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    }

private:
    [[noreturn]] void PlayForever(const device::Settings& settings) const {
        try {
            playtest::Driver game(settings);
            game.afterFrame.Add([&] {
                if (!game.IsRunning()) return;
                const Stored stored = Stored::In(game);
                if (write(reports_, &stored, sizeof stored) < 0) _exit(1);
                game.GetDevice().Preferences().SetInt(kFrameKey, stored.frame + 1);
            });
            playtest::Monkey(game).Romp(std::numeric_limits<double>::infinity());
        } catch (const std::exception& error) {
            std::cerr << error.what() << '\n';
        }
        _exit(1);
    }

    pid_t id_ = 0;
    int reports_ = 0;
};

// TWINFORGE_KILLS sets the number of kills, which is also the seed. Late and new saves take turns.
TEST(KillTest, TheNextStartLoadsAllThatFinishedFramesSaved) {
    const char* wanted = std::getenv("TWINFORGE_KILLS");
    const int kills = wanted ? ParseInt(wanted).value() : 4;
    RandomStream random(kills);
    std::optional<TemporaryFolder> folder;
    device::Settings settings;
    Stored finished;
    int killsAfterCommit = 0;

    for (int round = 0; round < kills; ++round) {
        SCOPED_TRACE(Format("kill {0}", round));
        Log::Capture log;
        settings.seed = random.Next();
        settings.now = device::VirtualClock::DefaultStart().AddDays(20 * round);
        if (round % kKillsOfOneSave == 0) {
            settings.dataDir = folder.emplace().Path();
            playtest::Driver game(settings);
            if (round / kKillsOfOneSave % 2 == 0) game.StartFrom(SaveBuilder::Late().WrittenText(*settings.now));
            game.Frames(1);
            finished = Stored::In(game);
        }

        Victim victim(settings);
        // One kill in ten comes while the files are being opened.
        const int frames = random.Range(0, 10) == 0 ? 0 : random.Range(1, kMostFramesBeforeKill);
        for (int frame = 0; frame < frames; ++frame) victim.AwaitFrame(finished);
        usleep(random.Range(0, 20'000));
        ASSERT_TRUE(victim.Kill(finished));

        // The kill may fall between a commit and its report, so the disk can be ahead, but never behind.
        playtest::Driver game(settings);
        const Stored found = Stored::In(game);
        ASSERT_GE(found.frame, finished.frame);
        ASSERT_TRUE(found.frame > finished.frame || found.save == finished.save);
        killsAfterCommit += found.frame > finished.frame;

        ASSERT_TRUE(playtest::Bot(game).PlayUntil([] { return true; }, 30));
        for (const char* trouble : {"cannot be read", "Repairing", "damaged"}) {
            const auto& entries = log.Entries();
            const auto seen = std::ranges::find_if(
                entries, [&](const Log::Entry& entry) { return entry.message.find(trouble) != std::string::npos; });
            ASSERT_TRUE(seen == entries.end()) << seen->message;
        }
        finished = Stored::In(game);
    }
    RecordProperty("KillsBetweenCommitAndReport", killsAfterCommit);
}

}  // namespace
}  // namespace game
