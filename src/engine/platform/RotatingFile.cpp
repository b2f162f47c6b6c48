/*
 * Gathers lines in memory and appends them in blocks, once 16384 bytes are waiting or on a flush.
 */
#include "engine/platform/RotatingFile.h"

#include "engine/core/Engine.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {
constexpr size_t kBufferSize = 16384;
}

RotatingFile::RotatingFile(std::filesystem::path filePath) : path(std::move(filePath)) {
    Engine::Current().OnFlushRequested.Subscribe(this, &RotatingFile::Flush);
}

void RotatingFile::AppendLine(std::string_view line) {
    if (broken) return;
    buffer.append(line).push_back('\n');
    if (buffer.size() >= kBufferSize) Flush();
}

void RotatingFile::Flush() {
    if (broken || buffer.empty()) return;
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(path, error);
    // A missing file sets `error` and skips the rename. With 1,040,000 bytes on disk and 16,384
    // waiting, the sum passes 1,048,576, so the file replaces any earlier .1.
    if (!error && size + buffer.size() > kLargest) std::filesystem::rename(path, path.string() + ".1", error);
    error = AppendToFile(path, buffer);
    buffer.clear();
    if (!error) return;
    broken = true;
    Log::Error("Cannot write {}: {}", path.string(), error.message());
}

}  // namespace engine
