/*
 * Gives tests folders and conditions on them that are undone when an object goes: temporary
 * folders, withheld rights, a read-only mode and a small disk. The guards build on each other, as
 * the read-only folder holds a `HeldToModes` and the disk is mounted on a `TempFolder`, so the
 * order of undoing matters.
 */
#include "support/folders.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <stdexcept>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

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
        // Folders are made anew and only files are links, so replacing an entry leaves the source
        // alone. A link keeps the path as given, so `from` must be absolute.
        entry.is_directory() ? linkFiles(entry, target) : std::filesystem::create_symlink(entry, target);
    }
}

TempFolder::TempFolder() {
    std::string name = std::filesystem::temp_directory_path() / "vorpeld-test-XXXXXX";
    // mkdtemp writes the chosen name over the X's in place.
    if (!::mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
    path_ = name;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

namespace {

/// The capabilities of this thread; the raw calls, since the C library wraps none.
struct Capabilities {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, 2> data{};

    Capabilities() { ::syscall(SYS_capget, &header, data.data()); }
    bool apply() { return ::syscall(SYS_capset, &header, data.data()) == 0; }
};

// Both capabilities have numbers below 32, so their bits lie in the first of the two data words.
constexpr std::uint32_t passOverModes = (1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH);

}  // namespace

HeldToModes::HeldToModes() {
    Capabilities capabilities;
    effective_ = capabilities.data[0].effective;
    // Only the effective set is cut. The permitted set keeps the rights, which is what lets the
    // destructor raise them again.
    capabilities.data[0].effective &= ~passOverModes;
    if (!capabilities.apply()) throw std::runtime_error("cannot give up passing over modes");
}

HeldToModes::~HeldToModes() {
    Capabilities capabilities;
    capabilities.data[0].effective = effective_;
    capabilities.apply();
}

UnwritableFolder::UnwritableFolder(std::filesystem::path folder)
    : folder_(std::move(folder)), mode_(std::filesystem::status(folder_).permissions()) {
    std::filesystem::permissions(folder_, std::filesystem::perms(0555));
    held_.emplace();
}

UnwritableFolder::~UnwritableFolder() {
    // Undone in reverse order, so the thread has its rights back before the mode is changed.
    held_.reset();
    std::filesystem::permissions(folder_, mode_);
}

SmallDisk::SmallDisk() : mounted_(::mount("tmpfs", path().c_str(), "tmpfs", 0, "size=200k,mode=0700") == 0) {}

SmallDisk::~SmallDisk() {
    // Detaching works even while files are open, and it must come before `folder_` is destroyed
    // and removes the mount point.
    if (mounted_) ::umount2(path().c_str(), MNT_DETACH);
}

void SmallDisk::fill(std::size_t room) {
    const int filler = ::open((path() / "filler").c_str(), O_CREAT | O_WRONLY | O_APPEND | O_CLOEXEC, 0600);
    if (filler < 0) throw std::runtime_error("cannot fill " + path().string());
    // Smaller and smaller pieces, until not one byte more fits.
    const std::string piece(64 * 1024, 'x');
    for (std::size_t size = piece.size(); size > 0; size /= 2) {
        while (::write(filler, piece.data(), size) > 0) {
        }
    }
    const off_t size = ::lseek(filler, 0, SEEK_END);
    // Cutting the filler's end frees the room; asking for more than it holds empties it instead of
    // giving a negative length.
    if (::ftruncate(filler, std::max<off_t>(0, size - off_t(room))) != 0) {
        throw std::runtime_error("cannot make room on " + path().string());
    }
    ::close(filler);
}

void SmallDisk::empty() {
    std::filesystem::remove(path() / "filler");
}

}  // namespace support
