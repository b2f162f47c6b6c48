#include "engine/platform/Preferences.h"

#include "engine/core/Json.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path MainFile() { return Engine::Current().setup.dataFolder / "preferences.json"; }
fs::path BackupFile() { return MainFile() += ".bak"; }

/// Out of the way of the next save, under the first free name of its kind, so that nothing in it is lost.
void MoveAside(const fs::path& path, std::string_view kind, std::string_view what) {
    std::error_code error;
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.{}-{}", path.string(), kind, number);
    }
    fs::rename(path, aside, error);
    Log::Error("{} {}; {}", path.string(), what, error ? error.message() : "kept as " + aside.string());
}

/// Nothing for a file that is missing, cannot be read or is damaged; the last two are moved aside.
std::optional<Preferences::Values> Load(const fs::path& path) {
    std::error_code error;
    if (!fs::exists(path, error)) return std::nullopt;
    const auto text = ReadFile(path, error);
    if (!text) {
        // Such as one the game's user may not read, or a folder: nothing says that what it holds is damaged.
        MoveAside(path, "unreadable", fmt::format("cannot be read: {}", error.message()));
        return std::nullopt;
    }
    const auto document = Json::Parse(*text);
    if (!document || !document->As<Json::Members>()) {
        MoveAside(path, "damaged", "is damaged");
        return std::nullopt;
    }
    Preferences::Values values;
    for (const auto& [key, value] : *document->As<Json::Members>()) {
        if (const auto whole = value.AsInt()) {
            values[key] = *whole;
        } else {
            // A value of any other type is kept as its text rather than lost.
            values[key] = value.As<std::string>() ? *value.As<std::string>() : value.Dump();
        }
    }
    return values;
}

template <class T>
const T* Find(const Preferences::Values& values, std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

}  // namespace

Preferences::Preferences() : backup(Load(BackupFile()).value_or(Values())) {
    auto stored = Load(MainFile());
    changed = !stored && !backup.empty();
    values = stored ? std::move(*stored) : backup;
    Engine::Current().OnFlushRequested.Subscribe(this, &Preferences::Flush);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(values, key);
    return value ? *value : fallback;
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto* value = Find<std::string>(values, key);
    return value ? *value : std::string(fallback);
}

std::string Preferences::GetBackupString(std::string_view key) const {
    const auto* value = Find<std::string>(backup, key);
    return value ? *value : std::string();
}

void Preferences::Set(std::string_view key, Value value) {
    const auto found = values.find(key);
    if (found != values.end() && found->second == value) return;
    values[std::string(key)] = std::move(value);
    Changed(key);
}

void Preferences::Delete(std::string_view key) {
    if (values.erase(std::string(key)) > 0) Changed(key);
}

void Preferences::Changed(std::string_view key) {
    changed = true;
    if (const auto held = heldBack.find(key); held != heldBack.end()) held->second = true;
}

bool Preferences::Flush() {
    if (!changed) return true;
    Json::Members members;
    for (const auto& [key, value] : values) {
        const int* whole = std::get_if<int>(&value);
        members.emplace_back(key, whole ? Json{double(*whole)} : Json{std::get<std::string>(value)});
    }
    const fs::path backupFile = heldBack.empty() ? BackupFile() : fs::path();
    if (const auto error = ReplaceFile(MainFile(), Json{std::move(members)}.Dump() + "\n", backupFile)) {
        Log::Error("Could not save {}: {}", MainFile().string(), error.message());
        return false;
    }
    std::erase_if(heldBack, [](const auto& held) { return held.second; });
    changed = false;
    return true;
}

}  // namespace engine
