#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Where the app's files are. A plain value, so a thread can take its own copy.
struct FileUtils {
    std::filesystem::path assetFolder;
    std::filesystem::path writableFolder;

    std::filesystem::path assetPath(const std::string& name) const { return assetFolder / name; }
    std::filesystem::path writablePath(const std::string& name) const { return writableFolder / name; }
};

const FileUtils& files();

bool fileExists(const std::filesystem::path& file);
std::optional<std::string> readFile(const std::filesystem::path& file);

/// The address under which a browser finds the file.
std::string fileUrl(const std::filesystem::path& file);

/// The file appears whole or not at all, however the process ends.
bool writeFile(const std::filesystem::path& file, std::string_view bytes);

}  // namespace engine
