#pragma once

#include <memory>

#include "app/data/Enums.h"
#include "app/frame/Scene.h"

namespace engine {
class RectTransform;
}

namespace game {

class CameraFocusPoint;
class CampfireBehaviour;
class DayNightManager;
class DifficultyManager;
class EnemyManager;
class GameObjectPool;
class GameSoundsManager;
class MapGenerator;
class PlayerBehaviour;
class Resource;
class SpecialSkillSpawner;
class TutorialManager;
class UpgradesManager;

/// The controller of the game scene, and the hub through which a run's managers reach each other.
class Game : public Scene {
public:
    /// Null outside the game scene, and while that scene is still waking.
    static Game* Current() { return current; }

    TutorialManager* tutorialManager = nullptr;
    RectTransform* uiCanvasRectTransform = nullptr;
    Camera* uiCamera = nullptr;
    GameSoundsManager* gameSoundsManager = nullptr;
    UpgradesManager* skillsManager = nullptr;
    EnemyManager* enemyManager = nullptr;
    PlayerBehaviour* playerBehaviour = nullptr;
    DayNightManager* dayNightManager = nullptr;
    CameraFocusPoint* cameraFocusPoint = nullptr;
    /// Projectiles and dynamite.
    GameObjectPool* bulletPool = nullptr;
    /// Effects, ground markers and pickups.
    GameObjectPool* vfxPool = nullptr;
    /// Resource drops.
    GameObjectPool* materialsPool = nullptr;
    /// Chests, scrap piles and shrines.
    GameObjectPool* chestPool = nullptr;
    MapGenerator* mapGenerator = nullptr;
    DifficultyManager* difficultyManager = nullptr;
    SpecialSkillSpawner* specialSkillSpawner = nullptr;
    /// The campfire of the placed start piece sets this itself.
    CampfireBehaviour* campfire = nullptr;
    /// The character that the player is set up with until the pre-run screen has chosen.
    const struct CharacterConfig* playerConfig = nullptr;

    bool isHealthPickupActive = false;
    bool isDamagePickupActive = false;
    /// The skill tree is open.
    bool InUpgrades = false;
    /// From StartGameplay until the run is lost, given up or won.
    bool InGameplay = false;
    bool IsGiveUp = false;
    int coinsUnlockedMap = 0;
    int coinsFromChest = 0;
    int coinsFromEnemies = 0;
    int TreesChopped = 0;
    int RocksMined = 0;
    /// Dips towards a half while the character is immune after a hit.
    float GameplayTimeScale = 1;

    std::unique_ptr<Resource> Wood, Stone, Gold, Souls, Coins, Scrap;
    Event<> OnGameStarted;

    Game();
    ~Game() override;

    void StartGameplay();
    void GameOver();
    /// A run ends once: true for the first caller, who then opens the end screen. Clears InGameplay.
    bool TryEndRun();
    bool RunEnded() const { return runEnded; }
    /// Coins for any type that has no counter of its own.
    Resource& GetResource(ResourceType type) const;
    bool IsPauseDialogOpened() const;

    void OnFrame() override;

private:
    void OnInit() override;
    void SetupResources();

    static Ref<Game> current;
    bool runEnded = false;
};

}  // namespace game
