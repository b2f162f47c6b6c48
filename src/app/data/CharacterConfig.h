#pragma once

#include <string>
#include <vector>

#include "app/data/Stat.h"

namespace game {

struct SpecialSkillConfig {
    /// A localization key, and the name in the save.
    std::string title;
    std::string description;
    const Sprite* sprite = nullptr;
    const Template* skillPrefab = nullptr;
};

struct CharacterConfig {
    /// A localization key, and the name in the save.
    std::string displayName;
    const Sprite* icon = nullptr;
    const Mesh* mesh = nullptr;
    /// 0 means owned from the start.
    int unlockPrice = 0;
    SpecialSkillConfig specialSkillConfig;
    bool hasCigar = false;
    std::vector<CharacterStat> characterStat;

    /// Loading has checked that every statistic is there.
    const CharacterStat& GetCharacterStat(CharacterStatName statName) const {
        return FindStat(characterStat, statName);
    }
};

}  // namespace game
