#include "shell/question_database.h"

#include <algorithm>
#include <future>

#include <sqlite3.h>

#include "engine/resource/file_utils.h"

namespace shell {
namespace {

namespace sqlite = engine::sqlite;

std::future<std::filesystem::path> copying;
/// Empty until a copy has run; both are used on the main thread alone.
std::filesystem::path reading;

/// Without locks: the file is only read, and never changed while it is, so it needs none, and a file
/// system that refuses locks reads it as well as any.
sqlite::Database openToRead(const std::filesystem::path& file) {
    return sqlite::open(sqlite::uriOf(file, "?immutable=1"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
}

}  // namespace

void startQuestionDatabaseCopy(std::function<std::filesystem::path()> copy) {
    waitForQuestionDatabaseCopy();
    reading.clear();
    copying = std::async(std::launch::async, std::move(copy));
}

void waitForQuestionDatabaseCopy() {
    if (copying.valid()) reading = copying.get();
}

std::string questionDatabaseFault(const std::filesystem::path& file) {
    if (!engine::fileExists(file)) return "is missing";
    const sqlite::Database db = openToRead(file);
    if (!db) return "cannot be opened";
    const auto fault = [&db] { return std::string("is no question database: ") + sqlite3_errmsg(db.get()); };
    // A file that was cut short or overwritten opens, and only its pages tell.
    const sqlite::Statement check = sqlite::prepare(db, "PRAGMA quick_check(1)");
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return fault();
    if (std::string verdict = sqlite::columnText(check, 0); verdict != "ok") {
        std::replace(verdict.begin(), verdict.end(), '\n', ' ');
        return "is damaged: " + verdict;
    }
    if (!sqlite::prepare(db, "SELECT id, ask, answer FROM t_list LIMIT 0")) return fault();
    return {};
}

bool ResourcesDbSqliteManager::openSqliteDatebase() {
    waitForQuestionDatabaseCopy();
    db_ = openToRead(reading.empty() ? engine::files().writablePath(questionDatabase) : reading);
    // A search reads the whole table. Mapped, its pages need no copy and no call to the system each.
    if (db_) sqlite3_exec(db_.get(), "PRAGMA mmap_size = 268435456", nullptr, nullptr, nullptr);
    return db_ != nullptr;
}

sqlite::Statement ResourcesDbSqliteManager::prepare(const std::string& sql, const Values& values) const {
    sqlite::Statement statement = sqlite::prepare(db_, sql);
    for (std::size_t i = 0; statement && i < values.size(); ++i)
        sqlite::bindText(statement, int(i) + 1, values[i]);
    return statement;
}

std::vector<ResourcesDbSqliteManager::Row> ResourcesDbSqliteManager::searchData(const std::string& sql,
                                                                                const Values& values) const {
    std::vector<Row> rows;
    const sqlite::Statement statement = prepare(sql, values);
    while (statement && sqlite3_step(statement.get()) == SQLITE_ROW) {
        Row& row = rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(statement.get()); ++column) {
            row[sqlite3_column_name(statement.get(), column)] = sqlite::columnText(statement, column);
        }
    }
    return rows;
}

int ResourcesDbSqliteManager::searchCount(const std::string& sql, const Values& values) const {
    const sqlite::Statement statement = prepare(sql, values);
    return statement && sqlite3_step(statement.get()) == SQLITE_ROW ? sqlite3_column_int(statement.get(), 0)
                                                                    : -1;
}

}  // namespace shell
