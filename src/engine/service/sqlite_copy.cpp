#include "engine/service/sqlite_copy.h"

#include <cstdlib>
#include <string>

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

namespace engine::sqlite {
namespace {

/// A folder of mode 0700 that goes with all that it holds, since the copies hold what the user typed.
class PrivateFolder {
public:
    explicit PrivateFolder(const std::string& prefix) {
        std::error_code error;
        std::string name = (std::filesystem::temp_directory_path(error) / (prefix + "-XXXXXX")).string();
        if (!error && ::mkdtemp(name.data())) path_ = name;
    }
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;
    ~PrivateFolder() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// Into a new file of mode 0600, whatever the mode of `from`.
bool copyPrivately(const std::filesystem::path& from, const std::filesystem::path& to) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return false;
    const int out = ::open(to.c_str(), O_CREAT | O_EXCL | O_WRONLY | O_CLOEXEC, 0600);
    bool copied = out >= 0;
    char buffer[1 << 16];
    for (ssize_t size = 0; copied && (size = ::read(in, buffer, sizeof buffer)) != 0;) {
        copied = size > 0 && ::write(out, buffer, std::size_t(size)) == size;
    }
    if (out >= 0) copied = ::close(out) == 0 && copied;
    ::close(in);
    return copied;
}

}  // namespace

Database readPrivateCopy(const std::filesystem::path& file) {
    const PrivateFolder folder(file.filename().string());
    if (folder.path().empty()) return {};
    const std::filesystem::path copy = folder.path() / file.filename();
    if (!copyPrivately(file, copy) || !copyPrivately(file.string() + "-wal", copy.string() + "-wal"))
        return {};

    sqlite3_int64 size = 0;
    unsigned char* bytes = nullptr;
    {
        const Database copied = open(copy, SQLITE_OPEN_READWRITE);
        // Opened where it can be written, the copy takes in its log; leaving that mode moves all into the
        // file, in the form that memory can hold.
        if (!copied || sqlite3_exec(copied.get(), "PRAGMA journal_mode = DELETE", nullptr, nullptr,
                                    nullptr) != SQLITE_OK) {
            return {};
        }
        bytes = sqlite3_serialize(copied.get(), "main", &size, 0);
    }
    if (!bytes) return {};
    Database memory = open(":memory:", SQLITE_OPEN_READWRITE);
    if (!memory) {
        sqlite3_free(bytes);
        return {};
    }
    // On failure as well, the bytes are freed.
    const int result = sqlite3_deserialize(memory.get(), "main", bytes, size, size,
                                           SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY);
    if (result != SQLITE_OK) memory.reset();
    return memory;
}

}  // namespace engine::sqlite
