#include "engine/platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() { return {errno, std::generic_category()}; }

class OpenFile {
public:
    OpenFile(const fs::path& path, int flags) : handle(open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    OpenFile(const OpenFile&) = delete;
    ~OpenFile() {
        if (handle >= 0) close(handle);
    }

    /// Also reports a file that did not open.
    std::error_code Write(std::string_view content) const {
        if (handle < 0) return LastError();
        while (!content.empty()) {
            const ssize_t written = write(handle, content.data(), content.size());
            if (written < 0 && errno != EINTR) return LastError();
            if (written > 0) content.remove_prefix(size_t(written));
        }
        return {};
    }
    std::error_code Sync() const { return fsync(handle) == 0 ? std::error_code() : LastError(); }

    const int handle;
};

fs::path Temporary(fs::path path) { return path += ".tmp"; }

std::error_code WriteAndSync(const fs::path& path, std::string_view content) {
    const OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
    const std::error_code error = file.Write(content);
    return error ? error : file.Sync();
}

// Linked rather than renamed, so that there is no moment without the file itself.
void KeepBackup(const fs::path& path, const fs::path& backup) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return;
    fs::remove(Temporary(backup), error);
    fs::create_hard_link(path, Temporary(backup), error);
    if (error) fs::copy_file(path, Temporary(backup), error);
    if (!error) fs::rename(Temporary(backup), backup, error);
    if (error) Log::Warning("Could not keep {}: {}", backup.string(), error.message());
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path, std::error_code& error) {
    const OpenFile file(path, O_RDONLY);
    // Taken from the open itself: reading a handle that did not open would only say that the handle is bad.
    error = file.handle < 0 ? LastError() : std::error_code();
    std::string content;
    char buffer[16384];
    while (!error) {
        const ssize_t count = read(file.handle, buffer, sizeof buffer);
        if (count == 0) return content;
        if (count < 0 && errno != EINTR) error = LastError();
        if (count > 0) content.append(buffer, size_t(count));
    }
    return std::nullopt;
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code ignored;
    return ReadFile(path, ignored);
}

std::error_code ReplaceFile(const fs::path& path, std::string_view content, const fs::path& backup) {
    std::error_code error = WriteAndSync(Temporary(path), content);
    if (!error) {
        if (!backup.empty()) KeepBackup(path, backup);
        fs::rename(Temporary(path), path, error);
    }
    if (error) {
        unlink(Temporary(path).c_str());
        return error;
    }
    // Makes the rename itself durable. Not every file system can, and the content is safe either way.
    OpenFile(path.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
    return {};
}

std::error_code AppendToFile(const fs::path& path, std::string_view content) {
    return OpenFile(path, O_WRONLY | O_CREAT | O_APPEND).Write(content);
}

}  // namespace engine
