#pragma once

#include "combat/skills/SpecialSkillBase.h"

namespace game {

/// Creates the character's special skill as the run starts, if an earlier run has unlocked it.
class SpecialSkillSpawner : public Component {
public:
    Ref<SpecialSkillBase> specialSkill;

    void SpawnSkillPrefab();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace game
