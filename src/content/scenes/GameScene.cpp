/*
 * Puts together the scene of a run in three steps that build on each other. The managers and empty
 * pools come first and are stored in Game, then the world fills those pools and hangs its parts on
 * the run, and the interface is laid over it last. Game is the shared state: later builders take
 * what they need from its fields, so a step moved forward would read pointers that are not set
 * yet.
 */
#include "app/dialogs/UIManager.h"
#include "app/frame/App.h"
#include "app/frame/GameObjectPool.h"
#include "app/run/DifficultyManager.h"
#include "app/run/Game.h"
#include "app/sound/PostEffects.h"
#include "app/sound/SoundManagers.h"
#include "app/upgrades/UpgradesManager.h"
#include "content/effects/guns/ShotEffects.h"
#include "content/scenes/Scenes.h"
#include "content/scenes/island/Island.h"
#include "content/screens/hud/Hud.h"
#include "content/screens/menus/MenuScreens.h"
#include "content/screens/options/OptionsScreens.h"
#include "content/screens/skilltree/SkillTreeScreen.h"
#include "content/screens/tutorial/Tutorial.h"
#include "content/templates/enemies/Enemies.h"
#include "content/templates/guns/Projectiles.h"
#include "content/templates/player/Player.h"
#include "content/templates/skills/Skills.h"
#include "content/widgets/Widgets.h"
#include "screens/worldwidgets/WorldDialog.h"
#include "world/tutorial/TutorialManager.h"

namespace game::content {
namespace {

void AddManagers(Game& run) {
    GameObject& root = *run.gameObject;
    // The run starts out with the first character. The database must be loaded and hold at least
    // one, as front() on an empty list is undefined.
    run.playerConfig = &App::Database->characters.front();
    run.difficultyManager = &root.AddChild("DifficultyManager").Add<DifficultyManager>();
    run.skillsManager = &root.AddChild("UpgradesManager").Add<UpgradesManager>();
    run.gameSoundsManager = &root.AddChild("Sounds").Add<GameSoundsManager>();
    run.gameSoundsManager->gameObject->Add<GlobalSoundEffectsManager>();
    root.AddChild("PostEffects").Add<PostEffectsVolumeManager>();
    // AddWorld dereferences the bullet and effects pools, and AddIsland also the materials and
    // chest pools, so all four must exist before either runs.
    run.bulletPool = &root.AddChild("BulletPool").Add<GameObjectPool>();
    run.vfxPool = &root.AddChild("VfxPool").Add<GameObjectPool>();
    run.materialsPool = &root.AddChild("MaterialsPool").Add<GameObjectPool>();
    run.chestPool = &root.AddChild("ChestPool").Add<GameObjectPool>();
    run.tutorialManager = &root.AddChild("TutorialManager").Add<TutorialManager>();
}

void AddWorld(Game& run) {
    // Has to precede AddIsland, whose day-night cycle attaches its lights to the player.
    AddPlayer(run);

    AddGunProjectiles(*run.bulletPool);
    AddShotEffects(*run.vfxPool);

    AddIsland(run);

    AddEnemies(*run.gameObject, run);

    AddSkills(run);
}

// Later screens are drawn over earlier ones.
void AddInterface(Game& run) {
    GameObject& manager = *run.gameObject->AddChild("Interface").Add<UIManager>().gameObject;
    AddWorldDialog(manager);
    GameObject& canvas = *ui::ScreenCanvas(manager, "Canvas").gameObject;
    run.uiCanvasRectTransform = RectTransform::Of(canvas);

    AddWorldOverlays(canvas);
    AddTutorialSigns(canvas);
    AddRunOverlays(canvas);
    AddPlayerInfo(canvas);
    AddEnemyDirectionDialog(canvas);
    AddTutorialPages(canvas);

    AddSkillTree(canvas);

    AddPreRunScreens(canvas);
    AddEndScreen(canvas);
    AddPauseMenu(canvas);
    AddOptionsScreens(canvas);
    // Added last, so a question is drawn above every other screen on this canvas.
    AddQuestion(canvas);
}

}  // namespace

void BuildGameScene(GameObject& root) {
    auto& run = root.Add<Game>();
    AddManagers(run);
    AddWorld(run);
    AddInterface(run);
}

}  // namespace game::content
