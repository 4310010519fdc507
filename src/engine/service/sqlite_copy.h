#pragma once

#include <filesystem>

#include "engine/service/sqlite.h"

namespace engine::sqlite {

/// Reads `file` with its write-ahead log where SQLite cannot read the log in place, as in a folder that
/// cannot be written. Both are copied into a folder of the temporary files that only this user can open,
/// which is removed before this returns; nothing is written back. What is returned lives in memory and
/// refuses writes. Null on failure.
Database readPrivateCopy(const std::filesystem::path& file);

}  // namespace engine::sqlite
