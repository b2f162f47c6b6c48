#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// Nothing when the file cannot be read; `error` then holds the system's reason.
std::optional<std::string> ReadFile(const std::filesystem::path& path, std::error_code& error);
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Writes and syncs <path>.tmp, keeps the present file as `backup` (unless that is empty), then renames. Whichever
/// step fails, and whenever the power goes, `path` holds either its old or its new content.
std::error_code ReplaceFile(const std::filesystem::path& path, std::string_view content,
                            const std::filesystem::path& backup);

std::error_code AppendToFile(const std::filesystem::path& path, std::string_view content);

}  // namespace engine
