#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace bake {

namespace fs = std::filesystem;

/// A place in a source file. Line 0 stands for the file as a whole.
struct Where {
    fs::path file;
    int line = 0;

    std::string text() const { return file.string() + (line > 0 ? ":" + std::to_string(line) : ""); }
};

/// A fault that the author of a source can mend; what() reads "file:line: message".
class SourceError : public std::runtime_error {
public:
    SourceError(const Where& where, const std::string& message)
        : std::runtime_error(where.text() + ": " + message) {}
};

/// The text of an error, placed at `where` unless it names a place of its own.
inline std::string describe(const std::exception& error, const Where& where) {
    if (dynamic_cast<const SourceError*>(&error)) return error.what();
    return where.text() + ": " + error.what();
}

/// Runs a step, and places at `where` what it throws without a place of its own.
auto blaming(const Where& where, const auto& step) {
    try {
        return step();
    } catch (const SourceError&) {
        throw;
    } catch (const std::exception& error) {
        throw SourceError(where, error.what());
    }
}

}  // namespace bake
