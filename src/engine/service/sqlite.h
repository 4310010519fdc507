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

/// Null on failure.
Database open(const std::string& path, int flags);
/// Null on failure, or without a database.
Statement prepare(const Database& database, const std::string& sql);
/// Parameters count from 1.
void bindText(const Statement& statement, int parameter, std::string_view text);
/// NULL reads as the empty text.
std::string columnText(const Statement& statement, int column);

}  // namespace engine::sqlite
