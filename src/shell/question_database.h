#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/service/sqlite.h"

namespace shell {

inline constexpr const char* questionDatabase = "velmo_v2.db";

/// Runs what puts the database into the writable folder, on a thread of its own. It gives the file that
/// the browser is to read: the copy, or what ships when no sound copy could be made.
void startQuestionDatabaseCopy(std::function<std::filesystem::path()> copy);
void waitForQuestionDatabaseCopy();

/// Empty when the browser can read the questions of the file, else what keeps it from doing so.
/// It opens the file for reading only, and reads all of it.
std::string questionDatabaseFault(const std::filesystem::path& file);

/// Reads the question database: the copy, or what ships where none could be made. For each query: open,
/// search, close.
class ResourcesDbSqliteManager {
public:
    /// Column name to value; NULL is the empty text.
    using Row = std::map<std::string, std::string>;
    /// Bound to the statement's parameters in order. Text from the user goes here, never into the SQL.
    using Values = std::vector<std::string>;

    /// Waits for the copy. Never creates or changes the file.
    bool openSqliteDatebase();
    /// After an error, the rows read until then.
    std::vector<Row> searchData(const std::string& sql, const Values& values) const;
    /// The first column of the first row; -1 after an error.
    int searchCount(const std::string& sql, const Values& values) const;
    void closeDataBase() { db_.reset(); }

private:
    engine::sqlite::Statement prepare(const std::string& sql, const Values& values) const;

    engine::sqlite::Database db_;
};

}  // namespace shell
