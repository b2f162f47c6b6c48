/*
 * Registers the game's assets and scene builders, then boots the app and opens the intro.
 * StartGame is the entry point and its order matters: assets and layers are set up before any
 * scene is built from them.
 */
#include "content/Content.h"

#include "app/frame/App.h"
#include "app/frame/Constants.h"
#include "content/Layers.h"
#include "content/models/characters/CharacterMeshes.h"
#include "content/models/enemies/EnemyMeshes.h"
#include "content/scenes/Scenes.h"
#include "content/templates/guns/Guns.h"
#include "content/templates/skills/Skills.h"
#include "engine/core/Assets.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Sprite.h"

namespace game::content {

void RegisterAssets() {
    Assets<AppBoot>::Register("AppBoot", [] { return AppBoot{BuildApp}; });

    Sprite::RegisterFolder(Engine::Current().setup.assetFolder / "icons");

    RegisterCharacterMeshes();

    RegisterGuns();

    RegisterSkills();

    RegisterEnemyMeshes();
}

void StartGame() {
    RegisterAssets();
    SetUpLayers();
    auto& scenes = Use<Scenes>();
    scenes.Add("Intro", BuildIntroScene);
    scenes.Add("Menu", BuildMenuScene);
    scenes.Add("Game", BuildGameScene);
    AppBoot::BootUp();
    // Comes last, since a scene must be added before it can be loaded.
    scenes.Load(Constants::INTRO_SCENE);
}

}  // namespace game::content
