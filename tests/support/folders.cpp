#include "support/folders.h"

#include <cstdlib>

namespace support {

std::filesystem::path bakedAssets() {
    return VORPELD_BAKED_ASSETS;
}

std::filesystem::path assetSources() {
    return VORPELD_ASSET_SOURCES;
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
