#pragma once

#include <filesystem>

namespace support {

/// What the build has baked, and the sources that it was baked from.
std::filesystem::path bakedAssets();
std::filesystem::path assetSources();

/// Fills `to` with links to all files below `from`, so that a test may swap some of them.
void linkFiles(const std::filesystem::path& from, const std::filesystem::path& to);

/// An empty folder that goes with all that it holds.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

}  // namespace support
