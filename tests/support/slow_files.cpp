#include "support/slow_files.h"

extern "C" void vorpeldSlowFilesUnder(const char* folder, unsigned microseconds);

namespace support {

SlowFiles::SlowFiles(const std::filesystem::path& folder, std::chrono::microseconds wait) {
    vorpeldSlowFilesUnder(folder.c_str(), unsigned(wait.count()));
}

SlowFiles::~SlowFiles() {
    vorpeldSlowFilesUnder(nullptr, 0);
}

}  // namespace support
