/*
 * Cuts an enumeration's member list at its commas and drops the spaces, so "wood, stone" gives
 * "wood" and "stone".
 */
#include "app/data/NamedEnum.h"

namespace game {

std::vector<std::string> SplitMemberList(std::string_view list) {
    std::vector<std::string> names(1);
    for (const char letter : list) {
        if (letter == ',') {
            names.emplace_back();
        } else if (letter != ' ') {
            names.back() += letter;
        }
    }
    return names;
}

}  // namespace game
