#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// A name reduced to a number, for look-ups made every frame. A literal is hashed at compile time.
class NameId {
public:
    constexpr NameId() = default;
    template <size_t Size>
    consteval NameId(const char (&literal)[Size]) : NameId(std::string_view(literal, Size - 1)) {}
    constexpr explicit NameId(std::string_view name) : value(2166136261U) {
        for (const char letter : name) value = (value ^ uint8_t(letter)) * 16777619U;
    }
    constexpr auto operator<=>(const NameId&) const = default;

private:
    uint32_t value = 0;
};

}  // namespace engine
