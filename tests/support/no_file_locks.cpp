// Takes the place of the C library's fcntl, and refuses its locks on the files below one folder as a
// network file system without its lock service refuses them. Linked into a test program it serves
// support::FileLocksFail; built alone as the library no_file_locks, it is preloaded into any program,
// with the folder in VORPELD_NO_FILE_LOCKS_UNDER and, should the refusal be other than ENOLCK, its errno
// in VORPELD_NO_FILE_LOCKS_ERRNO.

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

using Fcntl = int (*)(int, int, ...);

/// Null while locks work.
std::atomic<const char*> failingBelow{nullptr};
std::atomic<int> refusal{ENOLCK};
support::preload::FolderBuffers folders;
Fcntl realFcntl = nullptr;
Fcntl realFcntl64 = nullptr;

__attribute__((constructor)) void setUp() {
    if (const char* error = std::getenv("VORPELD_NO_FILE_LOCKS_ERRNO")) refusal = std::atoi(error);
    failingBelow = folders.keep(std::getenv("VORPELD_NO_FILE_LOCKS_UNDER"));
}

bool isLock(int command) {
    switch (command) {
        case F_GETLK:
        case F_SETLK:
        case F_SETLKW:
        case F_OFD_GETLK:
        case F_OFD_SETLK:
        case F_OFD_SETLKW:
            return true;
        default:
            return false;
    }
}

/// Nothing that allocates or locks: fcntl is called from anywhere, from forked children too.
bool fails(int descriptor, int command) {
    const char* folder = failingBelow.load();
    if (!folder || !isLock(command)) return false;
    char link[32];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
    char path[4096];
    const ssize_t size = ::readlink(link, path, sizeof path - 1);
    if (size <= 0) return false;
    path[size] = '\0';
    return std::strncmp(path, folder, std::strlen(folder)) == 0;
}

int call(Fcntl& real, const char* name, int descriptor, int command, va_list arguments) {
    // Another library's constructor may call before this one's has run.
    if (!real) real = reinterpret_cast<Fcntl>(::dlsym(RTLD_NEXT, name));
    void* argument = va_arg(arguments, void*);
    if (fails(descriptor, command)) {
        errno = refusal.load();
        return -1;
    }
    return real(descriptor, command, argument);
}

}  // namespace

extern "C" {

void vorpeldFailFileLocksUnder(const char* folder, int error) {
    refusal = error;
    failingBelow = folders.keep(folder);
}

int fcntl(int descriptor, int command, ...) {
    va_list arguments;
    va_start(arguments, command);
    const int result = call(realFcntl, "fcntl", descriptor, command, arguments);
    va_end(arguments);
    return result;
}

int fcntl64(int descriptor, int command, ...) {
    va_list arguments;
    va_start(arguments, command);
    const int result = call(realFcntl64, "fcntl64", descriptor, command, arguments);
    va_end(arguments);
    return result;
}
}
