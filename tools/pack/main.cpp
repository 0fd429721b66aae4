// Builds the asset packages and checks their content. It runs in every build and does only what has changed.

#include <CLI/CLI.hpp>
#include <iostream>

#include "engine/assets/Assets.h"
#include "engine/core/Files.h"
#include "engine/scene/World.h"
#include "game/GameProject.h"
#include "game/data/ContentCheck.h"
#include "pack/AssetCheck.h"
#include "pack/Cache.h"
#include "pack/Packer.h"

namespace {

/// Prints the problems and forgets them. True when there were none.
bool Report(std::vector<std::string>& problems) {
    for (const std::string& problem : problems) std::cerr << "content error: " << problem << '\n';
    return std::exchange(problems, {}).empty();
}

bool Check(const engine::Project& project, const std::filesystem::path& packagesFolder) {
    const engine::Assets assets(packagesFolder, project.packages);
    const engine::World world(project, 16.f / 9);
    std::vector<std::string> problems;
    pack::CheckAssets(problems);
    const bool areAssetsSound = Report(problems);
    game::CheckContent(problems);
    return Report(problems) && areAssetsSound;
}

bool Run(const pack::Folders& folders) {
    const engine::Project project = game::MakeProject();
    pack::PackResult result = pack::Pack(folders, project.packages);
    // A faulty source would only make everything that refers to it fail too.
    if (!Report(result.problems)) return false;

    // The cache remembers which packages this very program has found sound.
    const auto built = std::filesystem::last_write_time(engine::ExecutablePath()).time_since_epoch().count();
    const std::string verdict = result.fingerprint + std::to_string(built);
    const std::filesystem::path verdictFile = folders.cache / ("checked-" + pack::Fingerprint(folders.out.string()));
    if (engine::ReadFile(verdictFile) == verdict) return true;
    return Check(project, folders.out) && engine::WriteFileAtomically(verdictFile, verdict);
}

}  // namespace

int main(int argc, char** argv) {
    pack::Folders folders;
    CLI::App options("Builds Twinforge's asset packages and checks their content.");
    options.add_option("--assets", folders.assets, "The sources")->required()->check(CLI::ExistingDirectory);
    options.add_option("--out", folders.out, "Where the packages go")->required();
    options.add_option("--cache", folders.cache, "Where rendered pictures and sounds are kept")->required();
    CLI11_PARSE(options, argc, argv);

    try {
        return Run(folders) ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "pack: " << error.what() << '\n';
        return 1;
    }
}
