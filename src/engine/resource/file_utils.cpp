/*
 * Reads whole files and replaces them in one step. A write goes to a draft beside the target,
 * which takes the target's name once its bytes are on the disk. Each write first clears away
 * drafts whose processes are gone, so both steps must agree on a draft's name: the target's, then
 * ".draft" and a decimal process id.
 */
#include "engine/resource/file_utils.h"

#include <cerrno>
#include <charconv>
#include <csignal>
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
    // The size must arrive in full: if the file has shrunk since it was measured, read() fails and
    // the result is nullopt, not a shorter text. An empty file gives an empty string.
    std::string bytes(size, '\0');
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::streamsize(size))) return std::nullopt;
    return bytes;
}

std::string fileUrl(const std::filesystem::path& file) {
    // GLib allocates the address, hence g_free; it takes absolute paths only.
    const std::unique_ptr<char, decltype(&g_free)> url(
        g_filename_to_uri(std::filesystem::absolute(file).c_str(), nullptr, nullptr), g_free);
    return url ? url.get() : "";
}

namespace {

/// Drafts of the file that processes which have ended, killed while writing, left behind.
void removeAbandonedDrafts(const std::filesystem::path& file) {
    const std::string prefix = file.filename().string() + ".draft";
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        const std::string_view digits = std::string_view(name).substr(prefix.size());
        pid_t writer = 0;
        const auto [end, problem] = std::from_chars(digits.data(), digits.data() + digits.size(), writer);
        // The rest of the name must be a number and nothing else: beside `save`, `save.draft412`
        // gives 412, while `save.draft` and `save.draft41x` are left alone.
        if (problem != std::errc{} || end != digits.data() + digits.size() || writer <= 0) continue;
        // A process that still runs, or that we may not signal, may still be writing its draft.
        if (writer == ::getpid() || ::kill(writer, 0) == 0 || errno != ESRCH) continue;
        std::filesystem::remove(entry.path(), error);
    }
}

}  // namespace

bool writeFile(const std::filesystem::path& file, std::string_view bytes) {
    removeAbandonedDrafts(file);
    // The process id keeps two running copies out of each other's draft.
    const std::string draft = file.string() + ".draft" + std::to_string(::getpid());
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(draft.c_str(), "wbe"), std::fclose);
    // The order matters: fsync sees only what has left the stdio buffer, and the rename must not
    // come before the bytes are on the disk. The first step that fails ends the chain, so the
    // target keeps its old contents.
    const bool written = out && std::fwrite(bytes.data(), 1, bytes.size(), out.get()) == bytes.size() &&
                         std::fflush(out.get()) == 0 && ::fsync(::fileno(out.get())) == 0 &&
                         std::rename(draft.c_str(), file.c_str()) == 0;
    if (!written) std::remove(draft.c_str());
    return written;
}

}  // namespace engine
