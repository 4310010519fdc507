#include "support/file_locks.h"

extern "C" void vorpeldFailFileLocksUnder(const char* folder);

namespace support {

FileLocksFail::FileLocksFail(const std::filesystem::path& folder) {
    vorpeldFailFileLocksUnder(std::filesystem::weakly_canonical(folder).c_str());
}

FileLocksFail::~FileLocksFail() {
    vorpeldFailFileLocksUnder(nullptr);
}

}  // namespace support
