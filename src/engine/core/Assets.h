#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Function.h"

namespace engine {

/// Named, immutable assets of one type: meshes, templates, clips. Content registers how each is made;
/// it is made when first asked for and kept for the process.
template <class T>
class Assets {
public:
    /// A name that is already registered keeps its first maker.
    static void Register(std::string name, Function<T()> make) {
        Entries().try_emplace(std::move(name), Entry{std::move(make), nullptr});
    }
    static bool Has(std::string_view name) { return Entries().contains(name); }

    /// Null for an unknown name.
    static const T* Find(std::string_view name) {
        const auto found = Entries().find(name);
        if (found == Entries().end()) return nullptr;
        Entry& entry = found->second;
        if (!entry.asset) entry.asset = std::make_unique<T>(entry.make());
        return entry.asset.get();
    }

    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& entry : Entries()) names.push_back(entry.first);
        return names;
    }

private:
    struct Entry {
        Function<T()> make;
        std::unique_ptr<T> asset;
    };
    static auto& Entries() {
        static std::map<std::string, Entry, std::less<>> entries;
        return entries;
    }
};

}  // namespace engine
