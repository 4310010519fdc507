#include "engine/resource/file_utils.h"

#include <cstdio>
#include <fstream>
#include <memory>

#include <glib.h>
#include <unistd.h>

namespace engine {

bool fileExists(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::exists(file, error);
}

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::streamsize(size))) return std::nullopt;
    return bytes;
}

std::string fileUrl(const std::filesystem::path& file) {
    const std::unique_ptr<char, decltype(&g_free)> url(
        g_filename_to_uri(std::filesystem::absolute(file).c_str(), nullptr, nullptr), g_free);
    return url ? url.get() : "";
}

bool writeFile(const std::filesystem::path& file, std::string_view bytes) {
    // The process id keeps two running copies out of each other's draft.
    const std::string draft = file.string() + ".draft" + std::to_string(::getpid());
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(draft.c_str(), "wbe"), std::fclose);
    const bool written = out && std::fwrite(bytes.data(), 1, bytes.size(), out.get()) == bytes.size() &&
                         std::fflush(out.get()) == 0 && ::fsync(::fileno(out.get())) == 0 &&
                         std::rename(draft.c_str(), file.c_str()) == 0;
    if (!written) std::remove(draft.c_str());
    return written;
}

}  // namespace engine
