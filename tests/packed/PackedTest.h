#pragma once

#include <optional>

#include "common/TemporaryFolder.h"
#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "engine/scene/WorldTest.h"
#include "pack/Packer.h"

namespace engine {

/// A world with a package made of the test's own sources, for the engine's features that find content by name.
class PackedTest : public WorldTest {
protected:
    /// Each source is a file's name and its text.
    void Pack(const std::vector<std::pair<std::string, std::string>>& sources) {
        for (const auto& [file, text] : sources) ASSERT_TRUE(WriteFileAtomically(folder_ / "assets/test" / file, text));
        const std::vector<std::string> packages{"test"};
        ASSERT_THAT(pack::Pack({folder_ / "assets", folder_ / "out", folder_ / "cache"}, packages).problems,
                    testing::IsEmpty());
        assets_.emplace(folder_ / "out", packages);
    }

private:
    TemporaryFolder folder_;
    std::optional<Assets> assets_;
};

}  // namespace engine
