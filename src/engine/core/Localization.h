#pragma once

#include <initializer_list>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

/// The texts of the current language, from locale/<code>.json among the assets.
class Localization : public System {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    Localization();
    /// The codes that have a table, sorted.
    static std::vector<std::string> Languages();
    const std::string& Language() const { return language; }
    /// An unknown code gives "en".
    void SetLanguage(std::string_view code);
    bool Has(std::string_view key) const { return texts.contains(key); }
    /// A missing key gives the key itself, and is logged once.
    const std::string& Translate(std::string_view key);
    /// Empty for an unknown code.
    static Table ReadTable(std::string_view code);

    Event<> OnLanguageChanged;

private:
    std::string language;
    Table texts;
    std::set<std::string, std::less<>> missing;
};

inline const std::string& Translate(std::string_view key) { return Use<Localization>().Translate(key); }

/// Replaces "{0}", "{1}", ... in a translated pattern. Any other brace stands as it is.
std::string Substitute(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace engine
