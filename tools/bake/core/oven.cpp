/*
 * Bakes the jobs of a plan into a folder and remakes those whose stamp no longer matches. The
 * ledger in that folder maps outputs to stamps made from inputs, edition and file size. The order
 * of steps matters: lock, clear the scratch folder, drop stale files, save a ledger with the due
 * stamps emptied, bake on several threads, save the ledger again. The threads share the ledger and
 * the outcome under one mutex.
 */
#include "bake/core/oven.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>

#include <dirent.h>
#include <glib.h>
#include <sys/file.h>

#include "bake/core/files.h"
#include "bake/core/owned.h"
#include "bake/core/text.h"

namespace bake {
namespace {

constexpr const char* kLedgerName = ".baked";
constexpr const char* kScratchName = ".baking";

/// Output name to its `stampOf`. An empty stamp vouches for nothing.
using Ledger = std::map<std::string, std::string>;

Ledger readLedger(const fs::path& folder) {
    Ledger ledger;
    if (!fs::exists(folder / kLedgerName)) return ledger;
    for (const auto& line : split(readFile(folder / kLedgerName), '\n')) {
        const auto cells = split(line, '\t');
        // removeStale deletes files by these names, so a name that leads out of the folder, such
        // as ../x, is dropped here. The empty piece after the last line break has one cell and is
        // dropped too.
        if (cells.size() == 2 && isOutputName(cells[0])) ledger[cells[0]] = cells[1];
    }
    return ledger;
}

void writeLedger(const fs::path& folder, const Ledger& ledger) {
    std::string text;
    for (const auto& [output, stamp] : ledger) text.append(output).append("\t").append(stamp) += '\n';
    writeFile(folder / kScratchName / kLedgerName, text);
    // The rename swaps the ledger in one step, so a run cut off while writing leaves the previous
    // one whole.
    fs::rename(folder / kScratchName / kLedgerName, folder / kLedgerName);
}

std::string fingerprintOf(const Job& job, const std::string& edition) {
    const Owned<GChecksum, g_checksum_free> sum(g_checksum_new(G_CHECKSUM_SHA1));
    for (const std::string* text : {&edition, &job.recipe.inputs}) {
        g_checksum_update(sum.get(), reinterpret_cast<const guchar*>(text->data()), std::ssize(*text));
    }
    return g_checksum_get_string(sum.get());
}

/// What a file was made from and how long it is, so that one that is gone or cut short is noticed.
std::string stampOf(const std::string& fingerprint, const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    return fingerprint + " " + (error ? "missing" : std::to_string(size));
}

/// Two builds may share one baked folder; the second waits here for the first.
Owned<DIR, closedir> lock(const fs::path& folder) {
    // The lock lasts as long as this handle is open, so the caller must keep it until its last
    // change to the folder.
    Owned<DIR, closedir> handle(opendir(folder.c_str()));
    if (!handle || flock(dirfd(handle.get()), LOCK_EX) != 0) {
        throw std::runtime_error("cannot lock " + folder.string());
    }
    return handle;
}

void make(const Job& job, const fs::path& folder, size_t number) {
    const fs::path target = folder / job.output;
    // The job's number keeps threads from sharing a scratch file. If the recipe throws, the target
    // of an earlier run stays as it was.
    const fs::path scratch = folder / kScratchName / (std::to_string(number) + target.extension().string());
    job.recipe.make(scratch);
    fs::create_directories(target.parent_path());
    fs::rename(scratch, target);
}

size_t removeStale(const fs::path& folder, const Plan& plan, Ledger& ledger) {
    std::set<std::string> wanted;
    for (const Job& job : plan.jobs()) wanted.insert(job.output);
    return std::erase_if(ledger, [&](const auto& entry) {
        if (wanted.contains(entry.first)) return false;
        fs::remove(folder / entry.first);
        return true;
    });
}

void inParallel(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    // Destroying the threads joins them, so the function returns after all the work; next is
    // declared before them because they use it until then. hardware_concurrency may answer 0,
    // hence the floor of 1.
    std::vector<std::jthread> workers(
        std::min<size_t>(count, std::max(1U, std::thread::hardware_concurrency())));
    for (auto& worker : workers) {
        worker = std::jthread([&] {
            for (size_t i = next++; i < count; i = next++) work(i);
        });
    }
}

}  // namespace

Outcome bakeInto(const fs::path& folder, const Plan& plan, const std::string& edition,
                 const Progress& progress) {
    fs::create_directories(folder);
    const auto held = lock(folder);
    // This must follow the lock, or it would delete files that another build is still writing.
    fs::remove_all(folder / kScratchName);
    fs::create_directory(folder / kScratchName);

    Outcome outcome{.problems = plan.problems()};
    Ledger ledger = readLedger(folder);
    // A plan that is filtered or has problems lacks jobs for outputs that are still wanted, and
    // their files would be deleted as stale.
    if (plan.complete()) outcome.removed = removeStale(folder, plan, ledger);

    std::vector<std::pair<const Job*, std::string>> due;
    for (const Job& job : plan.jobs()) {
        std::string fingerprint = fingerprintOf(job, edition);
        if (ledger[job.output] == stampOf(fingerprint, folder / job.output)) {
            ++outcome.unchanged;
        } else {
            ledger[job.output].clear();
            due.emplace_back(&job, std::move(fingerprint));
        }
    }
    // Should this run be cut off, the ledger must not vouch for a file that was replaced meanwhile.
    writeLedger(folder, ledger);

    std::mutex mutex;
    size_t done = 0;
    inParallel(due.size(), [&](size_t i) {
        const auto& [job, fingerprint] = due[i];
        std::string problem;
        try {
            make(*job, folder, i);
        } catch (const std::exception& error) {
            problem = describe(error, job->where);
        }
        // make runs before this lock so that jobs can overlap; all that the threads share is
        // touched after it.
        const std::scoped_lock guard(mutex);
        if (problem.empty()) {
            ledger[job->output] = stampOf(fingerprint, folder / job->output);
            ++outcome.baked;
        } else if (std::ranges::find(outcome.problems, problem) == outcome.problems.end()) {
            // A drawing fails alike at every density.
            outcome.problems.push_back(problem);
        }
        if (progress) progress(++done, due.size());
    });

    // A failed job still has its empty stamp here, so the next run tries it again, and its name
    // stays known for a later removal.
    writeLedger(folder, ledger);
    fs::remove_all(folder / kScratchName);
    return outcome;
}

}  // namespace bake
