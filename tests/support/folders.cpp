#include "support/folders.h"

#include <array>
#include <cstdlib>
#include <stdexcept>

#include <linux/capability.h>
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

namespace {

/// The capabilities of this thread; the raw calls, since the C library wraps none.
struct Capabilities {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, 2> data{};

    Capabilities() { ::syscall(SYS_capget, &header, data.data()); }
    bool apply() { return ::syscall(SYS_capset, &header, data.data()) == 0; }
};

constexpr std::uint32_t passOverModes = (1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH);

}  // namespace

UnwritableFolder::UnwritableFolder(std::filesystem::path folder)
    : folder_(std::move(folder)), mode_(std::filesystem::status(folder_).permissions()) {
    std::filesystem::permissions(folder_, std::filesystem::perms(0555));
    Capabilities capabilities;
    effective_ = capabilities.data[0].effective;
    capabilities.data[0].effective &= ~passOverModes;
    if (!capabilities.apply()) throw std::runtime_error("cannot give up passing over modes");
}

UnwritableFolder::~UnwritableFolder() {
    Capabilities capabilities;
    capabilities.data[0].effective = effective_;
    capabilities.apply();
    std::filesystem::permissions(folder_, mode_);
}

}  // namespace support
