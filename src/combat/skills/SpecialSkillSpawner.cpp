/*
 * Creates the selected character's special skill when the game starts, provided the save data
 * lists its title as unlocked. The subscription lasts while the spawner is enabled.
 */
#include "combat/skills/SpecialSkillSpawner.h"

#include "app/data/CharacterConfig.h"
#include "app/frame/App.h"
#include "app/frame/Extensions.h"
#include "app/run/Game.h"
#include "screens/prerun/GamePrepareCharacterSelection.h"
#include "screens/prerun/GamePrepareDialog.h"

namespace game {

void SpecialSkillSpawner::OnEnable() {
    Scene::Ready(this,
                 [this] { Game::Current()->OnGameStarted.Subscribe(this, &SpecialSkillSpawner::SpawnSkillPrefab); });
}

void SpecialSkillSpawner::OnDisable() {
    if (Game* game = Game::Current()) game->OnGameStarted.Unsubscribe(this);
}

void SpecialSkillSpawner::SpawnSkillPrefab() {
    const SpecialSkillConfig& config =
        GamePrepareDialog::Find()->characterSelection->SelectedCharacterConfig->specialSkillConfig;
    if (!Extensions::Contains(App::gameSaveData.unlockedSkills, config.title)) return;
    GameObject& skill = Instantiate(config.title, *config.skillPrefab);
    specialSkill = skill.Get<SpecialSkillBase>();
    // The skill begins asleep, and its own dusk handler wakes it, so a run that starts by day does
    // not show it early.
    skill.SetActive(false);
}

}  // namespace game
