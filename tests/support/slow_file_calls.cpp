// Takes the place of the C library's open, rename, link and unlink, and makes each call on a file below
// one folder wait before and after it, as one that goes over a slow network does: what it does comes in
// the middle, and every gap around it is wider.
// Linked into a test program it serves support::SlowFiles; built alone as the library slow_file_calls, it
// is preloaded into any program, with the folder in VORPELD_SLOW_FILES_UNDER and the wait in microseconds
// in VORPELD_SLOW_FILES_WAIT.

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include "preload/folder_buffers.h"

namespace {

/// Null while files are fast.
std::atomic<const char*> slowBelow{nullptr};
std::atomic<unsigned> waitFor{0};
support::preload::FolderBuffers folders;

__attribute__((constructor)) void setUp() {
    const char* wait = std::getenv("VORPELD_SLOW_FILES_WAIT");
    waitFor = wait ? unsigned(std::strtoul(wait, nullptr, 10)) : 0;
    slowBelow = folders.keep(std::getenv("VORPELD_SLOW_FILES_UNDER"));
}

bool isBelow(const char* path) {
    const char* folder = slowBelow.load();
    return folder && path && std::strncmp(path, folder, std::strlen(folder)) == 0;
}

/// Nothing that allocates or locks: these are called from anywhere, from forked children too.
template <typename Call>
int slowly(const char* path, Call call) {
    const bool slow = isBelow(path);
    if (slow) ::usleep(waitFor.load());
    const int result = call();
    if (slow) {
        const int saved = errno;
        ::usleep(waitFor.load());
        errno = saved;
    }
    return result;
}

template <typename Function>
Function real(Function& cached, const char* name) {
    // Another library's constructor may call before this one's has run.
    if (!cached) cached = reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
    return cached;
}

using Open = int (*)(const char*, int, ...);
using TwoPaths = int (*)(const char*, const char*);
using OnePath = int (*)(const char*);
Open realOpen = nullptr;
Open realOpen64 = nullptr;
TwoPaths realRename = nullptr;
TwoPaths realLink = nullptr;
OnePath realUnlink = nullptr;

int openWith(Open& cached, const char* name, const char* path, int flags, va_list arguments) {
    // The mode is there only when a file may be made.
    const mode_t mode = (flags & (O_CREAT | O_TMPFILE)) ? mode_t(va_arg(arguments, int)) : 0;
    return slowly(path, [&] { return real(cached, name)(path, flags, mode); });
}

}  // namespace

extern "C" {

void vorpeldSlowFilesUnder(const char* folder, unsigned microseconds) {
    waitFor = microseconds;
    slowBelow = folders.keep(folder);
}

int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const int result = openWith(realOpen, "open", path, flags, arguments);
    va_end(arguments);
    return result;
}

int open64(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const int result = openWith(realOpen64, "open64", path, flags, arguments);
    va_end(arguments);
    return result;
}

int rename(const char* from, const char* to) {
    return slowly(from, [&] { return real(realRename, "rename")(from, to); });
}

int link(const char* from, const char* to) {
    return slowly(from, [&] { return real(realLink, "link")(from, to); });
}

int unlink(const char* path) {
    return slowly(path, [&] { return real(realUnlink, "unlink")(path); });
}
}
