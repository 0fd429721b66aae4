/*
 * Runs real programs through `RunProcess` to pin what its callers rely on: arguments pass no
 * shell, large output comes back whole, and a failure throws with its cause.
 */
#include "pack/Process.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace pack {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Process, PassesArgumentsUntouched) {
    EXPECT_EQ(RunProcess({"printf", "%s|", "a b", "$(id); *", ""}), "a b|$(id); *||");
}

TEST(Process, ReadsMoreThanAPipeHoldsFromBothStreams) {
    // A default Linux pipe holds 64 KiB, so a reader that finished one stream before turning to
    // the other would leave the child blocked for good.
    EXPECT_EQ(RunProcess({"sh", "-c", "head -c 300000 /dev/zero >&2; head -c 300000 /dev/zero"}).size(), 300000U);
}

TEST(Process, SaysWhyAProgramFailed) {
    EXPECT_THAT(
        [] {
            // printf puts the words together, so "out of ink" can come only from stderr and not
            // from a message that quotes the command.
            RunProcess({"sh", "-c", "printf 'out of %s' ink >&2; exit 3"});
        },
        ThrowsMessage<std::runtime_error>(AllOf(HasSubstr("exited with 3"), HasSubstr("out of ink"))));
    EXPECT_THAT([] { RunProcess({"no-such-program"}); },
                ThrowsMessage<std::runtime_error>(HasSubstr("no-such-program")));
}

}  // namespace
}  // namespace pack
