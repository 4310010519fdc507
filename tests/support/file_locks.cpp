#include "support/file_locks.h"

#include <cerrno>

extern "C" void vorpeldFailFileLocksUnder(const char* folder, int error);

namespace support {

FileLocksFail::FileLocksFail(const std::filesystem::path& folder, int error) {
    vorpeldFailFileLocksUnder(std::filesystem::weakly_canonical(folder).c_str(), error);
}

FileLocksFail::~FileLocksFail() {
    vorpeldFailFileLocksUnder(nullptr, ENOLCK);
}

}  // namespace support
