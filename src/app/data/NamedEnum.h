/*
 * Turns enumeration members into text and back. The macro keeps the source text of the member
 * list, which NamesOf splits once for each type, on first use; after that a member's value is its
 * index.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// An enumeration, counted from 0, whose member names are stored in data and saves.
#define NAMED_ENUM(Type, ...)        \
    enum class Type { __VA_ARGS__ }; \
    constexpr std::string_view MemberList(Type) { return #__VA_ARGS__; }

namespace game {

std::vector<std::string> SplitMemberList(std::string_view list);

template <class Enum>
const std::vector<std::string>& NamesOf() {
    static const std::vector<std::string> names = SplitMemberList(MemberList(Enum{}));
    return names;
}

template <class Enum>
const std::string& NameOf(Enum member) {
    // Throws std::out_of_range for a value beyond the last member.
    return NamesOf<Enum>().at(size_t(member));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const auto& names = NamesOf<Enum>();
    // The match is exact, case included; an unknown name gives an empty result.
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) return Enum(i);
    }
    return std::nullopt;
}

}  // namespace game
