#include "support/folders.h"

#include <cstdlib>

namespace support {

std::filesystem::path bakedAssets() {
    return VORPELD_BAKED_ASSETS;
}

std::filesystem::path assetSources() {
    return VORPELD_ASSET_SOURCES;
}

void linkFiles(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::create_directories(to);
    for (const auto& entry : std::filesystem::directory_iterator(from)) {
        const auto target = to / entry.path().filename();
        entry.is_directory() ? linkFiles(entry, target) : std::filesystem::create_symlink(entry, target);
    }
}

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "vorpeld-test-XXXXXX";
    if (!::mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    path_ = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace support
