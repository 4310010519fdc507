#include "engine/service/lock_file.h"

#include <cerrno>
#include <chrono>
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

bool hasEnded(const std::string& owner, const struct stat& status) {
    const std::vector<std::string> lines = linesOf(owner);
    if (lines.size() != 4 || owner.back() != '\n') {
        const auto age =
            std::chrono::system_clock::now() - std::chrono::system_clock::from_time_t(status.st_mtim.tv_sec);
        return age > unfinishedFor;
    }
    if (lines[0] != hostName()) return false;
    if (lines[1] != firstLine("/proc/sys/kernel/random/boot_id")) return true;
    // Where no process can be looked at, none is judged to have ended.
    if (startOf(::getpid()).empty()) return false;
    char* end = nullptr;
    const long pid = std::strtol(lines[2].c_str(), &end, 10);
    return *end != '\0' || pid <= 0 || startOf(pid_t(pid)) != lines[3];
}

bool writeAll(int descriptor, const std::string& text) {
    return ::write(descriptor, text.data(), text.size()) == ssize_t(text.size());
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

std::pair<LockFile::Outcome, std::optional<LockFile>> LockFile::take(const std::filesystem::path& file) {
    std::string owner = ownerText();
    // A second round follows a lock that was taken over.
    for (int round = 0; round < 2; ++round) {
        const int descriptor = ::open(file.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
        if (descriptor >= 0) {
            const bool written = writeAll(descriptor, owner);
            if (::close(descriptor) == 0 && written)
                return {Outcome::Taken, LockFile(file, std::move(owner))};
            ::unlink(file.c_str());
            return {Outcome::CannotBeMade, std::nullopt};
        }
        if (errno != EEXIST) return {Outcome::CannotBeMade, std::nullopt};

        struct stat status {};
        const std::optional<std::string> found = readFile(file);
        if (::lstat(file.c_str(), &status) != 0) continue;
        if (!S_ISREG(status.st_mode) || !found || !hasEnded(*found, status)) break;
        // Set aside under a name of this process, so that of two copies of the app that found the same
        // lock ended, only one takes it over; one that set aside a lock that another had just taken puts
        // it back.
        const std::string aside = file.string() + "." + std::to_string(::getpid());
        if (::rename(file.c_str(), aside.c_str()) != 0) continue;
        if (readFile(aside) != found) {
            // Should a third have taken the lock meanwhile, its lock stands and this one is lost.
            [[maybe_unused]] const int restored = ::link(aside.c_str(), file.c_str());
            ::unlink(aside.c_str());
            break;
        }
        ::unlink(aside.c_str());
    }
    return {Outcome::HeldByAnother, std::nullopt};
}

LockFile::LockFile(LockFile&& other) noexcept
    : file_(std::move(other.file_)), owner_(std::exchange(other.owner_, {})) {}

LockFile::~LockFile() {
    // Left alone if another took it over, rightly or not.
    if (!owner_.empty() && readFile(file_) == owner_) ::unlink(file_.c_str());
}

}  // namespace engine
