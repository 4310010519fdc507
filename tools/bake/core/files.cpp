/*
 * Reads and writes whole files as bytes, and lists folders. A file that cannot be opened or
 * written throws a plain runtime_error, which blaming or describe can place in a source later.
 * Both listings share entriesIn and differ in the test they pass.
 */
#include "bake/core/files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace bake {
namespace {

template <class Predicate>
std::vector<fs::path> entriesIn(const fs::path& folder, Predicate wanted) {
    std::vector<fs::path> paths;
    if (!fs::is_directory(folder)) return paths;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const bool hidden = entry.path().filename().string().starts_with('.');
        if (!hidden && wanted(entry)) paths.push_back(entry.path());
    }
    // A directory iterator promises no order; sorting keeps jobs and problems in the same order
    // from run to run.
    std::ranges::sort(paths);
    return paths;
}

}  // namespace

std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return std::move(bytes).str();
}

void writeFile(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
    // Closing flushes what is still buffered, so that a full disk shows in the check below.
    out.close();
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::vector<fs::path> foldersIn(const fs::path& folder) {
    return entriesIn(folder, [](const fs::directory_entry& entry) { return entry.is_directory(); });
}

std::vector<fs::path> filesIn(const fs::path& folder, std::string_view extension) {
    return entriesIn(folder, [extension](const fs::directory_entry& entry) {
        return entry.is_regular_file() && (extension.empty() || entry.path().extension() == extension);
    });
}

}  // namespace bake
