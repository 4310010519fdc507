#include "shell/question_database.h"

#include <future>

#include <sqlite3.h>

#include "engine/resource/file_utils.h"

namespace shell {
namespace {

namespace sqlite = engine::sqlite;

std::future<void> copying;

}  // namespace

void startQuestionDatabaseCopy(std::function<void()> copy) {
    waitForQuestionDatabaseCopy();
    copying = std::async(std::launch::async, std::move(copy));
}

void waitForQuestionDatabaseCopy() {
    if (copying.valid()) copying.get();
}

bool ResourcesDbSqliteManager::openSqliteDatebase() {
    waitForQuestionDatabaseCopy();
    db_ = sqlite::open(engine::files().writablePath(questionDatabase), SQLITE_OPEN_READONLY);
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
