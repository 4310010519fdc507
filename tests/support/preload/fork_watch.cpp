// Loaded into the real program to tell how many threads it had each time it forked. A child forked while
// another thread holds a lock of the allocator may hang before it can run anything, so a program that
// forks should do so while it has one thread alone.
//
// Each fork appends the count to the file that VORPELD_FORK_REPORT names, one line a fork.

#include <cstdio>
#include <cstdlib>

#include <dirent.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

int threadCount() {
    DIR* tasks = ::opendir("/proc/self/task");
    if (!tasks) return -1;
    int count = 0;
    while (const dirent* entry = ::readdir(tasks)) count += entry->d_name[0] != '.';
    ::closedir(tasks);
    return count;
}

void report(int threads) {
    const char* file = std::getenv("VORPELD_FORK_REPORT");
    if (!file) return;
    const int out = ::open(file, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (out < 0) return;
    char line[32];
    const int length = std::snprintf(line, sizeof line, "%d\n", threads);
    if (length > 0 && ::write(out, line, std::size_t(length)) < 0) {
        // Nothing to be done: the test sees a missing line.
    }
    ::close(out);
}

}  // namespace

extern "C" pid_t fork() {
    using Fork = pid_t (*)();
    static const auto real = reinterpret_cast<Fork>(::dlsym(RTLD_NEXT, "fork"));
    report(threadCount());
    return real();
}
