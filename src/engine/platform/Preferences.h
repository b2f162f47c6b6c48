#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/Engine.h"

namespace engine {

/// The key-value store behind every save: preferences.json in the data folder.
class Preferences : public System {
public:
    Preferences();

    bool Has(std::string_view key) const { return values.contains(key); }
    /// A value of the other type counts as missing.
    int GetInt(std::string_view key, int fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void Delete(std::string_view key);
    /// What the backup file held under the key at the start; empty when it held no text there.
    std::string GetBackupString(std::string_view key) const;
    /// The file's value under the key is not the one to keep: damaged, lacking, or missing where the backup holds
    /// one. Flushes leave the backup file as it is until a new value for the key has been written, so that the
    /// file's value never takes the place of a good one there.
    void KeepBackupUntilWritten(std::string_view key) { heldBack[std::string(key)] = false; }

    /// Writes the changes. A failure is logged, leaves the old file whole and is tried again at the next flush.
    bool Flush();

    using Value = std::variant<int, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

private:
    void Set(std::string_view key, Value value);
    void Changed(std::string_view key);

    Values values;
    Values backup;
    /// Keys whose value in the file is not to be kept, each with whether a new value waits for the next flush.
    std::map<std::string, bool, std::less<>> heldBack;
    bool changed = false;
};

}  // namespace engine
