/*
 * Gathers questions and answers from a table, refuses a repeated question, and plans a SQLite
 * database that holds them in table order. The recipe's action, writeDatabase(), creates the table
 * and fills it within one transaction.
 */
#include "bake/content/brain_teasers.h"

#include <sqlite3.h>

#include "bake/content/table_file.h"
#include "bake/core/owned.h"

namespace bake {
namespace {

void writeDatabase(const std::vector<Row>& rows, const fs::path& file) {
    sqlite3* database = nullptr;
    const int opened = sqlite3_open(file.c_str(), &database);
    // Takes the handle before the result is checked, since SQLite usually hands one out even when
    // opening fails, and it must be closed.
    const Owned<sqlite3, sqlite3_close> connection(database);
    const auto check = [database](int result) {
        if (result != SQLITE_OK && result != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(database));
    };
    check(opened);
    check(sqlite3_exec(database, "BEGIN; CREATE TABLE t_list(id INTEGER PRIMARY KEY, ask TEXT, answer TEXT)",
                       nullptr, nullptr, nullptr));

    sqlite3_stmt* insert = nullptr;
    check(sqlite3_prepare_v2(database, "INSERT INTO t_list(ask, answer) VALUES(?, ?)", -1, &insert, nullptr));
    // Declared after the connection and so finalised before it; sqlite3_close refuses while a
    // statement is still open.
    const Owned<sqlite3_stmt, sqlite3_finalize> statement(insert);
    for (const Row& row : rows) {
        // SQLITE_STATIC makes SQLite keep the pointer without copying, which works because the
        // rows outlive the step.
        check(sqlite3_bind_text(insert, 1, row.cells[0].c_str(), -1, SQLITE_STATIC));
        check(sqlite3_bind_text(insert, 2, row.cells[1].c_str(), -1, SQLITE_STATIC));
        check(sqlite3_step(insert));
        // A statement that has been stepped must be reset before new values can be bound.
        check(sqlite3_reset(insert));
    }
    check(sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr));
}

}  // namespace

void planBrainTeasers(Plan& plan) {
    Distinct questions;
    std::vector<Row> rows;
    std::string inputs;
    readContent(plan, "brain_teasers.tsv", {.cells = 2, .leastRows = 400}, [&](const Row& row, int) {
        questions.add(row.cells[0], row);
        rows.push_back(row);
        for (const auto& cell : row.cells) inputs.append(cell) += '\t';
    });
    if (rows.empty()) return;
    plan.add("velmo_v2.db", {rows.front().where.file}, [&] {
        return Recipe{inputs, [rows](const fs::path& file) { writeDatabase(rows, file); }};
    });
}

}  // namespace bake
