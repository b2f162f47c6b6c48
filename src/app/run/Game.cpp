/*
 * Leads one game scene from set-up to the end of the run. OnInit prepares the managers and leaves
 * the game paused, StartGameplay resumes it and begins the first day, and the player's death
 * brings GameOver. InGameplay is true between StartGameplay and TryEndRun, and runEnded lets only
 * one ending through. Each frame OnFrame eases the time scale down while the player is immune and
 * back up afterwards.
 */
#include "app/run/Game.h"

#include "app/camera/CameraRigManager.h"
#include "app/dialogs/UIManager.h"
#include "app/frame/App.h"
#include "app/frame/Async.h"
#include "app/frame/Constants.h"
#include "app/services/AnalyticsManager.h"
#include "app/sound/SoundManagers.h"
#include "app/upgrades/UpgradesManager.h"
#include "combat/player/PlayerBehaviour.h"
#include "screens/end/GameEndDialog.h"
#include "screens/hud/PlayerInfoDialog.h"
#include "screens/options/OptionsDialogs.h"
#include "screens/pause/PauseDialog.h"
#include "screens/prerun/GamePrepareDialog.h"
#include "world/daynight/DayNightManager.h"
#include "world/map/MapGenerator.h"
#include "world/resources/Resource.h"
#include "world/tutorial/TutorialManager.h"

namespace game {
namespace {

constexpr float kTutorialDayDelay = 0.2F;
constexpr float kHudCloseDelay = 0.8F;
constexpr float kSlowestTimeScale = 0.5F;

template <class... Dialogs>
bool AnyOpened(const UIManager& manager) {
    // A dialog that the manager does not have counts as closed.
    const auto opened = [](const Dialog* dialog) { return dialog && dialog->Opened(); };
    return (opened(manager.GetDialog<Dialogs>()) || ...);
}

}  // namespace

Ref<Game> Game::current;

Game::Game() = default;
// Defined here because destroying the unique_ptr members needs the complete Resource type.
Game::~Game() = default;

void Game::OnInit() {
    // The tutorial stays off until the map has been generated in the callback below.
    tutorialManager->Deactivate();
    // Set ahead of the Init calls, so that code they run can already reach this game.
    current = this;
    gameSoundsManager->Init();
    cameraFocusPoint->Init();
    dayNightManager->Init();
    skillsManager->Init();
    playerBehaviour->Init(playerConfig);
    playerBehaviour->OnDie.Subscribe(this, &Game::GameOver);
    // Scene::Init queued the UIManager's set-up earlier, so it has run by the time this opens a
    // dialog.
    Ready(this, [this] {
        UIManager->OpenDialog<GamePrepareDialog>();
        mapGenerator->GenerateMap();
        tutorialManager->gameObject->SetActive(true);
    });
    // Ready never runs its callback inside the call, so the resources exist before the dialog
    // opens and the map is built.
    SetupResources();
    App::PauseGame();
}

void Game::SetupResources() {
    const DatabaseConfig& database = *App::Database;
    Wood = std::make_unique<Resource>(ResourceType::wood, database.wood.sprite);
    Stone = std::make_unique<Resource>(ResourceType::stone, database.metal.sprite);
    Gold = std::make_unique<Resource>(ResourceType::gold, database.gold.sprite);
    Souls = std::make_unique<Resource>(ResourceType::soul, database.gold.sprite);
    Coins = std::make_unique<Resource>(ResourceType::coin, database.gold.sprite);
    Scrap = std::make_unique<Resource>(ResourceType::scrap, database.scrap.sprite);
}

void Game::StartGameplay() {
    App::ResumeGame();
    InGameplay = true;
    OnGameStarted.Raise();
    // Only a player who has finished both harvest tutorials goes straight to the first day. The
    // tutorial day waits in scaled time, so a pause holds it up.
    if (tutorialManager->IsTutorialCompleted(Constants::WoodHarvestTutorial) &&
        tutorialManager->IsTutorialCompleted(Constants::StoneHarvestTutorial)) {
        dayNightManager->SetFirstDay();
    } else {
        Async::DelayScaledTime(this, kTutorialDayDelay, [this] { dayNightManager->StartFirstTutorialDay(); });
    }
}

bool Game::TryEndRun() {
    // Cleared on every call, while true is returned to the first caller only. A death after the
    // run has already ended therefore stops at the check in GameOver.
    InGameplay = false;
    return !std::exchange(runEnded, true);
}

void Game::GameOver() {
    if (!TryEndRun()) return;
    AnalyticsManager::instance->OnIngameDie(AnalyticsManager::LevelId());
    // The end dialog opens at once; the HUD begins to close 0.8 seconds of scaled time later.
    Async::DelayScaledTime(this, kHudCloseDelay,
                           [this] { UIManager->GetDialog<PlayerInfoDialog>()->PlayCloseAnimation(); });
    UIManager->GetDialog<GameEndDialog>()->Open(false);
}

Resource& Game::GetResource(ResourceType type) const {
    switch (type) {
        case ResourceType::wood: return *Wood;
        case ResourceType::stone: return *Stone;
        case ResourceType::gold: return *Gold;
        case ResourceType::soul: return *Souls;
        case ResourceType::scrap: return *Scrap;
        // Coins, and any type not named above, end here, so an unknown type does not fail.
        default: return *Coins;
    }
}

bool Game::IsPauseDialogOpened() const {
    // The options pages count as the pause dialog, which lets InputManager avoid opening a second
    // menu over them.
    return AnyOpened<PauseDialog, MainOptionsDialog, AudioOptionsDialog, VideoOptionsDialog, ControlsOptionsDialog,
                     LanguageOptionsDialog>(*UIManager);
}

void Game::OnFrame() {
    // Leaving early also skips SetScale, so the easing does not overwrite the scale during a
    // pause.
    if (App::Paused()) return;
    // Immunity counts game time, so a long frame must never bring the scale down to 0.
    const float step = std::min(Time::UnscaledDelta(), Time::kLongestFrame);
    if (!playerBehaviour->IsImmuneToDamage()) {
        // At exactly 1 there is nothing left to ease. The min below lands on 1 precisely, which
        // makes this comparison reliable.
        if (GameplayTimeScale == 1) return;
        GameplayTimeScale = std::min(GameplayTimeScale + step, 1.F);
    } else if (GameplayTimeScale > kSlowestTimeScale) {
        // Falls by 1 per real second, so going from 1 to 0.5 takes about half a second. The limit
        // is tested before the step, so the scale may end slightly below it: 0.51 less a step of
        // 0.02 gives 0.49.
        GameplayTimeScale -= step;
    }
    Time::SetScale(GameplayTimeScale);
}

}  // namespace game
