#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

/// A JSON value. Objects keep their members in order.
struct Json {
    using Array = std::vector<Json>;
    using Members = std::vector<std::pair<std::string, Json>>;
    std::variant<std::nullptr_t, bool, double, std::string, Array, Members> value = nullptr;

    /// Nothing for text that is not JSON; `error`, when given, then says why.
    static std::optional<Json> Parse(std::string_view text, std::string* error = nullptr);
    /// Indented. Invalid UTF-8 is replaced.
    std::string Dump() const;

    /// Null for a value of another type.
    template <class T>
    const T* As() const {
        return std::get_if<T>(&value);
    }
    /// Nothing unless it is a whole number that fits.
    std::optional<int> AsInt() const;
    /// Null unless this is an object with that member.
    const Json* Find(std::string_view key) const;
};

}  // namespace engine
