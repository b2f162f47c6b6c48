/*
 * Serves translated text for the current language. Languages lists the stems of the .json files in
 * the locale folder, and that list decides which codes ReadTable and SetLanguage accept.
 * SetLanguage swaps the whole table and then raises the event, so listeners already read the new
 * texts. References that Translate returned from the old table are dead by then and must be
 * fetched again.
 */
#include "engine/core/Localization.h"

#include "engine/core/Json.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

constexpr std::string_view kFallbackLanguage = "en";

std::filesystem::path LocaleFolder() { return Engine::Current().setup.assetFolder / "locale"; }

}  // namespace

Localization::Localization() : language(kFallbackLanguage), texts(ReadTable(kFallbackLanguage)) {}

std::vector<std::string> Localization::Languages() {
    std::vector<std::string> codes;
    std::error_code error;
    // With the error code overload a folder that cannot be opened gives an empty list instead of
    // an exception.
    for (const auto& file : std::filesystem::directory_iterator(LocaleFolder(), error)) {
        if (file.path().extension() == ".json") codes.push_back(file.path().stem().string());
    }
    std::ranges::sort(codes);
    return codes;
}

// The code may come from a save, so it only names a file once it is known to be one of ours.
Localization::Table Localization::ReadTable(std::string_view code) {
    Table table;
    if (std::ranges::count(Languages(), code) == 0) return table;
    const auto path = LocaleFolder() / (std::string(code) + ".json");
    const auto document = Json::Parse(ReadFile(path).value_or(""));
    if (!document || !document->As<Json::Members>()) {
        Log::Error("{} is not a JSON object", path.string());
        return table;
    }
    for (const auto& [key, value] : *document->As<Json::Members>()) {
        // A value that is not a string is skipped, so its key later counts as missing.
        if (const auto* text = value.As<std::string>()) table.emplace(key, *text);
    }
    return table;
}

void Localization::SetLanguage(std::string_view code) {
    if (std::ranges::count(Languages(), code) == 0) code = kFallbackLanguage;
    if (code == language) return;
    language = code;
    texts = ReadTable(language);
    OnLanguageChanged.Raise();
}

const std::string& Localization::Translate(std::string_view key) {
    if (const auto found = texts.find(key); found != texts.end()) return found->second;
    if (const auto known = missing.find(key); known != missing.end()) return *known;
    Log::Error("No \"{}\" text for the key \"{}\"", language, key);
    // Set nodes do not move, so the returned reference survives later insertions.
    return *missing.emplace(key).first;
}

std::string Substitute(std::string_view pattern, std::initializer_list<std::string_view> values) {
    std::string result;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // With two values "{1}" is a slot, as '1' - '0' is 1. "{2}" stays as text, and a character
        // below '0' turns negative, wraps to a huge size_t and fails too.
        const bool slot = pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' &&
                          size_t(pattern[i + 1] - '0') < values.size();
        if (slot) {
            result += values.begin()[pattern[i + 1] - '0'];
            // Together with the loop's own step this passes all three characters. Inserted text is
            // never scanned for slots.
            i += 2;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

}  // namespace engine
