#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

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

/// While it lives, this thread is held to the modes of files and folders, and threads that it starts are
/// too: root gives up its right to pass over them, so that a file of mode 000 refuses it as a file of
/// another user refuses a user.
class HeldToModes {
public:
    HeldToModes();
    HeldToModes(const HeldToModes&) = delete;
    HeldToModes& operator=(const HeldToModes&) = delete;
    ~HeldToModes();

private:
    std::uint32_t effective_;
};

/// While it lives, this thread cannot write into `folder`, as a user cannot write into a folder of
/// mode 555, and threads that it starts cannot either. Root also is held to the mode, since it gives
/// up its right to pass over it; no mount or file attribute is needed.
class UnwritableFolder {
public:
    explicit UnwritableFolder(std::filesystem::path folder);
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;
    ~UnwritableFolder();

private:
    std::filesystem::path folder_;
    std::filesystem::perms mode_;
    std::optional<HeldToModes> held_;
};

/// A file system of 200 KiB of its own, mounted on an empty folder, that a test can fill to the last
/// byte. Only root may mount one; where that is refused, `isMounted` says so.
class SmallDisk {
public:
    SmallDisk();
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    /// Files still open on it keep it alive until they are closed.
    ~SmallDisk();

    bool isMounted() const { return mounted_; }
    const std::filesystem::path& path() const { return folder_.path(); }

    /// Takes all the room that is left but `room` bytes.
    void fill(std::size_t room = 0);
    /// Gives back what `fill` took.
    void empty();

private:
    TempFolder folder_;
    bool mounted_ = false;
};

}  // namespace support
