#include "engine/service/sqlite.h"

#include <sqlite3.h>

namespace engine::sqlite {

void Release::operator()(sqlite3* database) const {
    sqlite3_close_v2(database);
}

void Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database open(const std::string& path, int flags, const char* vfs) {
    sqlite3* handle = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &handle, flags, vfs);
    // Even a failed open hands out a handle that must be closed.
    Database database(handle);
    if (result != SQLITE_OK) database.reset();
    return database;
}

std::string uriOf(const std::string& file, const char* options) {
    // Two slashes after "file:" begin a host; an absolute path is given an empty one before it, so that a
    // path that begins with two slashes itself is read as a path.
    std::string uri = file.starts_with('/') ? "file://" : "file:";
    for (const char c : file) {
        if (c == '%' || c == '?' || c == '#') {
            constexpr const char* hex = "0123456789ABCDEF";
            uri += {'%', hex[(unsigned char)c >> 4], hex[c & 0xF]};
        } else {
            uri += c;
        }
    }
    return uri + options;
}

Statement prepare(const Database& database, const std::string& sql) {
    sqlite3_stmt* handle = nullptr;
    if (database) sqlite3_prepare_v2(database.get(), sql.c_str(), -1, &handle, nullptr);
    return Statement(handle);
}

void bindText(const Statement& statement, int parameter, std::string_view text) {
    sqlite3_bind_text64(statement.get(), parameter, text.empty() ? "" : text.data(), text.size(),
                        SQLITE_TRANSIENT, SQLITE_UTF8);
}

std::string columnText(const Statement& statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement.get(), column);
    return text ? std::string(text, text + sqlite3_column_bytes(statement.get(), column)) : std::string();
}

}  // namespace engine::sqlite
