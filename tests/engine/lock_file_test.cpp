#include "engine/service/lock_file.h"

#include <csignal>
#include <random>
#include <set>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/resource/file_utils.h"
#include "support/folders.h"
#include "support/slow_files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// A start of the app in a process of its own: it takes the lock, says how that went, and holds what it
/// took until it is let go.
class Start {
public:
    /// Each of its calls on the lock's folder waits `slowness` first and after, as if it took the lock over a
    /// slow network.
    explicit Start(const fs::path& lock, std::chrono::microseconds slowness = {}) {
        int told[2];
        int held[2];
        if (::pipe(told) != 0 || ::pipe(held) != 0) throw std::runtime_error("no pipe");
        pid_ = ::fork();
        if (pid_ == 0) {
            // Holding no pipe of the other starts, so that each sees when it is let go.
            for (int descriptor = 3; descriptor < 1024; ++descriptor) {
                if (descriptor != told[1] && descriptor != held[0]) ::close(descriptor);
            }
            {
                const support::SlowFiles slow(lock.parent_path(), slowness);
                const auto taken = LockFile::take(lock);
                const char outcome = "THC"[int(taken.outcome)];
                if (::write(told[1], &outcome, 1) != 1) ::_exit(1);
                char ignored;
                while (::read(held[0], &ignored, 1) > 0) {
                }
            }
            ::_exit(0);
        }
        ::close(told[1]);
        ::close(held[0]);
        told_ = told[0];
        letGo_ = held[1];
    }
    Start(const Start&) = delete;
    Start& operator=(const Start&) = delete;
    ~Start() {
        letGo();
        ::close(told_);
    }

    /// 'T' for taken, 'H' for held by another, 'C' for a lock that cannot be made; nothing if it was killed
    /// before it said.
    std::optional<char> outcome() {
        char outcome = 0;
        if (!said_) said_ = ::read(told_, &outcome, 1) == 1 ? std::optional(outcome) : std::nullopt;
        return *said_;
    }

    void kill() const { ::kill(pid_, SIGKILL); }

    /// Waits until the process has ended, having given up what it held.
    void letGo() {
        if (letGo_ < 0) return;
        ::close(letGo_);
        letGo_ = -1;
        ::waitpid(pid_, nullptr, 0);
    }

private:
    pid_t pid_;
    int told_;
    int letGo_;
    std::optional<std::optional<char>> said_;
};

/// The lock of a copy of the app that ran before this machine was last started.
void writeStaleLock(const fs::path& lock) {
    char host[256]{};
    ::gethostname(host, sizeof host - 1);
    writeFile(lock, std::string(host) + "\nan earlier boot\n1\n1\n");
}

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

TEST(LockFile, OfThreeStartsOverALockThatWasLeftOnlyOneTakesItHoweverSlowTheFiles) {
    const support::TempFolder folder;
    const fs::path lock = folder / "store.db.lock";
    std::mt19937 chance(5);
    for (int round = 0; round < 20; ++round) {
        SCOPED_TRACE(round);
        writeStaleLock(lock);
        // As a start killed while it held the lock aside under its process's number used to leave it.
        writeStaleLock(lock.string() + ".1087");
        // A slow start leaves long gaps between its steps, which the others may come to at any moment.
        std::array<std::optional<Start>, 3> starts;
        starts[0].emplace(lock, std::chrono::milliseconds(round % 4 ? 30 : 0));
        for (int n = 1; n < 3; ++n) {
            ::usleep(round % 4 ? chance() % 120000 : chance() % 300);
            starts[n].emplace(lock);
        }
        std::multiset<char> outcomes;
        for (auto& start : starts) outcomes.insert(start->outcome().value_or('?'));
        EXPECT_EQ(outcomes, (std::multiset<char>{'H', 'H', 'T'}));
        for (auto& start : starts) start->letGo();
        EXPECT_THAT(namesIn(folder.path()), testing::IsEmpty()) << "given up, and nothing else left";
    }
}

TEST(LockFile, AStartKilledWhileTakingALockOverLeavesOneHolderAndNothingForGood) {
    const support::TempFolder folder;
    const fs::path lock = folder / "store.db.lock";
    std::mt19937 chance(11);
    for (int round = 0; round < 24; ++round) {
        SCOPED_TRACE(round);
        writeStaleLock(lock);
        {
            // Killed at any of its steps, which take some 200 ms together, with another start in its gaps.
            Start victim(lock, std::chrono::milliseconds(10));
            ::usleep(chance() % 100000);
            Start first(lock, std::chrono::milliseconds(round % 2 ? 3 : 0));
            ::usleep(chance() % 100000);
            victim.kill();
            victim.letGo();
            Start second(lock);
            const int holders = (first.outcome() == 'T') + (second.outcome() == 'T');
            EXPECT_LE(holders, 1);
        }
        {
            Start next(lock);
            EXPECT_EQ(next.outcome(), 'T') << "what the killed start left is taken over";
        }
        EXPECT_THAT(namesIn(folder.path()), testing::IsEmpty()) << "nothing of the killed start is left";
    }
}

}  // namespace
}  // namespace engine
