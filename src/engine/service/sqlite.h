#pragma once

#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

/// Ownership of SQLite's handles, and text in and out of them.
namespace engine::sqlite {

struct Release {
    void operator()(sqlite3* database) const;
    void operator()(sqlite3_stmt* statement) const;
};
using Database = std::unique_ptr<sqlite3, Release>;
using Statement = std::unique_ptr<sqlite3_stmt, Release>;

/// Null on failure. Without `vfs`, through SQLite's own choice of file system layer.
Database open(const std::string& path, int flags, const char* vfs = nullptr);
/// The name of a file as SQLite reads it with `options`, such as "?mode=ro", when opened with
/// SQLITE_OPEN_URI.
std::string uriOf(const std::string& file, const char* options);
/// Null on failure, or without a database.
Statement prepare(const Database& database, const std::string& sql);
/// Parameters count from 1.
void bindText(const Statement& statement, int parameter, std::string_view text);
/// NULL reads as the empty text.
std::string columnText(const Statement& statement, int column);

}  // namespace engine::sqlite
