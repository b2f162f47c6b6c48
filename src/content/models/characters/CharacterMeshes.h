#pragma once

#include <array>
#include <string_view>

namespace game::content {

/// In the order of the character table. Each has the mesh "character/<id>" and the icon "portrait_<id>".
inline constexpr std::array<std::string_view, 8> kCharacterIds{"sheriff",     "lumberjack", "ranger",    "drifter",
                                                               "lamplighter", "tinker",     "alchemist", "stormcaller"};

void RegisterCharacterMeshes();

}  // namespace game::content
