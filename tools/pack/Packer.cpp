/*
 * Finds the sources below each package's folder, compiles them on several threads and writes one
 * file per requested package. All jobs are collected before the workers start, so the vector keeps
 * its size while they run, and each worker writes only to the job it has drawn. After the workers
 * have joined, the calling thread merges the items in job order, which does not depend on which
 * thread finished first. A source that fails becomes a line among the problems and does not stop
 * the others.
 */
#include "pack/Packer.h"

#include <algorithm>
#include <atomic>
#include <map>
#include <set>
#include <thread>

#include "engine/core/Format.h"
#include "pack/PackageWriter.h"
#include "pack/Source.h"

namespace pack {
namespace {

namespace fs = std::filesystem;

struct Job {
    fs::path source;
    std::string package;
    std::vector<Item> items;
    // Stays empty when the source compiles; otherwise it holds the message of the exception, and
    // items stays empty.
    std::string problem;
};

std::set<fs::path> VisibleEntries(const fs::path& folder) {
    // Directory iteration has no fixed order. The set sorts the paths, so the jobs, and thus the
    // packages, come out the same on each run.
    std::set<fs::path> entries(fs::directory_iterator(folder), {});
    std::erase_if(entries, [](const fs::path& path) { return path.filename().string().starts_with('.'); });
    return entries;
}

void CollectJobs(const fs::path& folder, const std::string& package, std::vector<Job>& jobs) {
    for (const fs::path& path : VisibleEntries(folder)) {
        // A table folder is one job, like a file. Other folders are only descended into: their
        // names do not reach the items.
        if (fs::is_directory(path) && !IsTableFolder(path)) {
            CollectJobs(path, package, jobs);
        } else {
            jobs.push_back({path, package});
        }
    }
}

void RunJobs(std::vector<Job>& jobs, const Cache& cache) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // The atomic increment hands each index to exactly one worker.
        for (std::size_t index = next++; index < jobs.size(); index = next++) {
            Job& job = jobs[index];
            try {
                // An exception that left a thread's function would end the whole program, so it is
                // kept as text for the report.
                job.items = CompileSource(job.source, job.package, cache);
            } catch (const std::exception& error) {
                job.problem = error.what();
            }
        }
    };
    // hardware_concurrency may return 0 when the number is unknown. The destructors of the threads
    // join them at the end of this function, before next and work, declared earlier, go away.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) worker = std::jthread(work);
}

}  // namespace

PackResult Pack(const Folders& folders, const std::vector<std::string>& packages, std::uintmax_t byteBudget) {
    PackResult result;
    const auto shortName = [&](const fs::path& source) { return source.lexically_relative(folders.assets).string(); };
    const auto report = [&](const fs::path& source, const std::string& problem) {
        result.problems.push_back(shortName(source) + ": " + problem);
    };

    std::vector<Job> jobs;
    for (const fs::path& folder : VisibleEntries(folders.assets)) {
        if (fs::is_directory(folder) && std::ranges::count(packages, folder.filename().string()) > 0) {
            CollectJobs(folder, folder.filename(), jobs);
        } else {
            report(folder, "is not the folder of a package");
        }
    }
    RunJobs(jobs, Cache(folders.cache));

    std::map<std::string, std::vector<Item>> contents;
    // Covers all packages together: the same kind and name in two packages is a duplicate as well,
    // and the earlier job keeps it.
    std::map<std::pair<std::string_view, std::string>, fs::path> sourceOfName;
    for (Job& job : jobs) {
        if (!job.problem.empty()) report(job.source, job.problem);
        for (Item& item : job.items) {
            const auto [first, isNew] = sourceOfName.try_emplace({item.kind, item.name}, job.source);
            if (isNew) {
                contents[job.package].push_back(std::move(item));
            } else {
                report(job.source, engine::Format("the {0} \"{1}\" also comes from {2}", item.kind, item.name,
                                                  shortName(first->second)));
            }
        }
    }

    fs::create_directories(folders.out);
    std::uintmax_t bytes = 0;
    for (const std::string& package : packages) {
        // For a package without items, the lookup creates an empty list, which is then written as
        // an empty package.
        result.fingerprint += WritePackage(folders.out / package, contents[package]);
        bytes += fs::file_size(folders.out / package);
    }
    if (bytes > byteBudget) {
        result.problems.push_back(engine::Format("{0}: the packages take {1} bytes, and may take {2} at most",
                                                 folders.out.string(), bytes, byteBudget));
    }
    return result;
}

}  // namespace pack
