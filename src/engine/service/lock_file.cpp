#include "engine/service/lock_file.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/resource/file_utils.h"
#include "engine/resource/printable.h"

namespace engine {
namespace {

/// A lock file is written at once after it is made; one still unfinished after this was cut by a kill.
constexpr auto unfinishedFor = std::chrono::minutes(1);

std::string firstLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    return line;
}

/// When process `pid` started, in clock ticks after the boot; empty where there is no such process.
std::string startOf(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    const std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The name in brackets may hold spaces; the start is the twentieth field after it.
    const auto end = stat.rfind(')');
    if (end == std::string::npos) return {};
    std::istringstream fields(stat.substr(end + 1));
    std::string field;
    for (int n = 0; n < 20 && fields >> field; ++n) {
    }
    return fields ? field : std::string();
}

std::string hostName() {
    char name[256]{};
    return ::gethostname(name, sizeof name - 1) == 0 ? name : "";
}

/// The machine, its boot, the process and when it started: a line each.
std::string ownerText() {
    return hostName() + '\n' + firstLine("/proc/sys/kernel/random/boot_id") + '\n' +
           std::to_string(::getpid()) + '\n' + startOf(::getpid()) + '\n';
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

/// A lock, or a claim on one, as it was found.
struct Found {
    std::filesystem::path path;
    struct stat status {};
    std::string owner;
};

enum class Look { Missing, Read, Unreadable };

/// What keeps a file of this kind from being read as a lock; null for a plain file.
const char* notALock(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder";
    if (S_ISLNK(mode)) return "is a symbolic link";
    return S_ISREG(mode) ? nullptr : "is not a plain file";
}

/// Reads what `path` holds without following a link or waiting on a pipe. `why` says what keeps an
/// unreadable one from being read.
Look look(const std::filesystem::path& path, Found& found, std::string& why) {
    found.path = path;
    if (::lstat(path.c_str(), &found.status) != 0) {
        if (errno == ENOENT) return Look::Missing;
        why = "cannot be read";
        return Look::Unreadable;
    }
    if (const char* kind = notALock(found.status.st_mode)) {
        why = kind;
        return Look::Unreadable;
    }
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        if (errno == ENOENT) return Look::Missing;
        why = "cannot be read";
        return Look::Unreadable;
    }
    struct stat opened {};
    char bytes[4096];
    const ssize_t size = ::fstat(descriptor, &opened) == 0 ? ::read(descriptor, bytes, sizeof bytes) : -1;
    ::close(descriptor);
    // Replaced between the two looks: it is looked at again from the start.
    if (opened.st_ino != found.status.st_ino || opened.st_dev != found.status.st_dev) return Look::Missing;
    if (size < 0) {
        why = "cannot be read";
        return Look::Unreadable;
    }
    found.owner.assign(bytes, std::size_t(size));
    return Look::Read;
}

enum class Verdict { Ended, Running, NeverJudged };

Verdict judge(const Found& found) {
    const std::vector<std::string> lines = linesOf(found.owner);
    if (lines.size() != 4 || found.owner.back() != '\n') {
        const auto age = std::chrono::system_clock::now() -
                         std::chrono::system_clock::from_time_t(found.status.st_mtim.tv_sec);
        return age > unfinishedFor ? Verdict::Ended : Verdict::Running;
    }
    if (lines[0] != hostName()) return Verdict::NeverJudged;
    if (lines[1] != firstLine("/proc/sys/kernel/random/boot_id")) return Verdict::Ended;
    // Where no process can be looked at, none is judged to have ended.
    if (startOf(::getpid()).empty()) return Verdict::NeverJudged;
    char* end = nullptr;
    const long pid = std::strtol(lines[2].c_str(), &end, 10);
    if (*end != '\0' || pid <= 0) return Verdict::Ended;
    return startOf(pid_t(pid)) != lines[3] ? Verdict::Ended : Verdict::Running;
}

std::string whatItNames(const Found& found) {
    const std::vector<std::string> lines = linesOf(found.owner);
    return found.path.string() + " names process " + shown(lines[2]) + " on " + shown(lines[0]) +
           "; if no copy of the app runs there, remove it";
}

/// Whether what was found is all there still as it was, and still judged ended.
bool isAsFound(const std::vector<Found>& chain) {
    return std::ranges::all_of(chain, [](const Found& earlier) {
        Found now;
        std::string why;
        return look(earlier.path, now, why) == Look::Read && now.owner == earlier.owner &&
               now.status.st_ino == earlier.status.st_ino && now.status.st_dev == earlier.status.st_dev &&
               now.status.st_mtim.tv_sec == earlier.status.st_mtim.tv_sec &&
               now.status.st_mtim.tv_nsec == earlier.status.st_mtim.tv_nsec && judge(now) == Verdict::Ended;
    });
}

/// A name beside the lock that `text` alone gives: the lock's name, a dot and sixteen hexadecimal digits.
std::filesystem::path besideLock(const std::filesystem::path& lock, const std::string& text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) hash = (hash ^ std::uint8_t(c)) * 1099511628211ULL;
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return lock.string() + "." + digits;
}

/// The claim on what was found: every start that finds it ended makes the same name.
std::filesystem::path claimOn(const std::filesystem::path& lock, const Found& found) {
    return besideLock(lock, found.path.filename().string() + '\n' + found.owner);
}

bool writeAll(int descriptor, const std::string& text) {
    return ::write(descriptor, text.data(), text.size()) == ssize_t(text.size());
}

bool linksCannotBeMade(int error) {
    return error == EPERM || error == ENOSYS || error == EOPNOTSUPP || error == EXDEV || error == EMLINK;
}

/// Makes `file` with `owner` as all that it holds, only if nothing is there. It is written beside it
/// first and then linked, so that it is never seen unfinished; a file system without links has it
/// written in place. Returns 0, or the errno that says why not: EAGAIN where another start swept the draft
/// away meanwhile.
int make(const std::filesystem::path& file, const std::filesystem::path& draft, const std::string& owner) {
    const auto writeNew = [&owner](const std::filesystem::path& into) {
        const int descriptor = ::open(into.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (descriptor < 0) return errno;
        const bool written = writeAll(descriptor, owner);
        if (::close(descriptor) == 0 && written) return 0;
        ::unlink(into.c_str());
        return EIO;
    };
    if (const int error = writeNew(draft); error != 0) return error;
    const int error = ::link(draft.c_str(), file.c_str()) == 0 ? 0 : errno;
    ::unlink(draft.c_str());
    if (error == ENOENT) return EAGAIN;
    return linksCannotBeMade(error) ? writeNew(file) : error;
}

/// Removes what killed starts left beside the lock: their claims and drafts, and the locks that an earlier
/// version set aside under its process's number.
void sweep(const std::filesystem::path& lock) {
    const std::string prefix = lock.filename().string() + ".";
    std::vector<std::filesystem::path> left;
    std::error_code error;
    const std::filesystem::path folder = lock.has_parent_path() ? lock.parent_path() : ".";
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename();
        if (name.size() > prefix.size() && name.size() <= prefix.size() + 16 && name.starts_with(prefix) &&
            name.find_first_not_of("0123456789abcdef", prefix.size()) == std::string::npos)
            left.push_back(entry->path());
    }
    for (const auto& file : left) ::unlink(file.c_str());
}

}  // namespace

bool fileLocksFail(const std::filesystem::path& file) {
    // Closing a descriptor of the file would drop every lock that this process holds on it, SQLite's among
    // them; so the one that is asked through stays open until the process ends. What is asked is the file
    // system's, which a file that was replaced meanwhile answers as well.
    static std::mutex guard;
    static std::map<std::filesystem::path, int> descriptors;
    const std::scoped_lock locked(guard);
    auto [found, isNew] = descriptors.try_emplace(file, -1);
    if (isNew) found->second = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    const int descriptor = found->second;
    if (descriptor < 0) {
        descriptors.erase(found);
        return false;
    }
    // A lock of this descriptor's own on the first byte, which SQLite never locks: taking it and giving it
    // back leaves the process's other locks as they were. Taken, not only tested: some file systems answer
    // a test and refuse the lock.
    struct flock lock {};
    lock.l_type = F_RDLCK;
    lock.l_whence = SEEK_SET;
    lock.l_len = 1;
    if (::fcntl(descriptor, F_OFD_SETLK, &lock) == 0) {
        lock.l_type = F_UNLCK;
        ::fcntl(descriptor, F_OFD_SETLK, &lock);
        return false;
    }
    return errno == ENOLCK || errno == EOPNOTSUPP || errno == ENOSYS;
}

LockFile::Taking LockFile::take(const std::filesystem::path& file) {
    std::string owner = ownerText();
    const std::filesystem::path draft = besideLock(file, "draft\n" + owner);
    const auto taken = [&] {
        sweep(file);
        return Taking{Outcome::Taken, LockFile(file, std::move(owner)), {}};
    };
    // Each round starts again from the lock, which another start may have replaced or given up meanwhile.
    for (int round = 0; round < 8; ++round) {
        const int made = make(file, draft, owner);
        if (made == 0) return taken();
        if (made == EAGAIN) continue;
        // A folder that cannot be written may still hold the lock of a copy that runs.
        struct stat status {};
        if (made != EEXIST && ::lstat(file.c_str(), &status) != 0)
            return {Outcome::CannotBeMade, std::nullopt, {}};

        // The lock, then the claims on it that were left by starts that have ended.
        std::vector<Found> chain;
        std::filesystem::path next = file;
        while (chain.size() < 8) {
            Found found;
            std::string why;
            const Look seen = look(next, found, why);
            if (seen == Look::Missing) break;
            if (seen == Look::Unreadable) {
                return {
                    Outcome::HeldByAnother, std::nullopt,
                    next.string() + " " + why + ", so it names no copy of the app; if none runs, remove it"};
            }
            switch (judge(found)) {
                case Verdict::Running:
                    return {Outcome::HeldByAnother, std::nullopt, {}};
                case Verdict::NeverJudged:
                    return {Outcome::HeldByAnother, std::nullopt, whatItNames(found)};
                case Verdict::Ended:
                    break;
            }
            chain.push_back(found);
            const std::filesystem::path claim = claimOn(file, found);
            const int claimed = make(claim, draft, owner);
            if (claimed == EEXIST) {
                next = claim;
                continue;
            }
            if (claimed == EAGAIN) break;
            if (claimed != 0) return {Outcome::CannotBeMade, std::nullopt, {}};
            // Checked again once claimed, for another may have taken it over since it was read; the claim
            // takes the lock's place in one step, so that no start finds the name free meanwhile.
            if (isAsFound(chain) && ::rename(claim.c_str(), file.c_str()) == 0) return taken();
            ::unlink(claim.c_str());
            break;
        }
    }
    return {Outcome::HeldByAnother, std::nullopt, {}};
}

LockFile::LockFile(LockFile&& other) noexcept
    : file_(std::move(other.file_)), owner_(std::exchange(other.owner_, {})) {}

LockFile::~LockFile() {
    // Left alone if another took it over, rightly or not.
    if (!owner_.empty() && readFile(file_) == owner_) ::unlink(file_.c_str());
}

}  // namespace engine
