#pragma once

#include <string_view>

#include "app/Prelude.h"
#include "app/data/DatabaseConfig.h"
#include "app/saves/GameSaveData.h"
#include "app/saves/SettingsSaveData.h"

namespace game {

class CoroutineManager;
class LoadingCurtain;
class PostProcessingManager;
class Scene;
class SoundManager;
class UIManager;

/// The object that outlives every scene, and hands each new one to its controller.
class AppBase : public Component {
public:
    static Ref<game::Scene> Scene;
    static Ref<game::CoroutineManager> CoroutineManager;
    /// The current scene's; null between scenes and before the first.
    static game::UIManager* UIManager();
    static bool Paused() { return paused; }

    void OnCreate() override;
    void OnFrame() override;

protected:
    /// False stops the start.
    virtual bool Init() { return true; }
    static bool paused;

private:
    void Start();
    static void SetupSceneManager();
};

/// Holds the tables, the two save records and the shared services.
class App : public AppBase {
public:
    /// Gates the debug controls. Nothing in the game sets it.
    static bool DebugEnabled;
    /// Null until one frame after boot.
    static const DatabaseConfig* Database;
    static Ref<game::LoadingCurtain> LoadingCurtain;
    static Ref<game::SoundManager> SoundManager;
    static Ref<game::PostProcessingManager> PostProcessingManager;
    static SettingsSaveData settingsSaveData;
    static GameSaveData gameSaveData;
    /// Raised by every PauseGame and ResumeGame, but not when a scene change clears the pause.
    static Event<bool> OnGamePausedChanged;

    static void PauseGame();
    static void ResumeGame();
    static void SetLanguage(std::string_view languageCode);
    /// Progress only counts once the harvest tutorial is done; before that it starts afresh.
    static void CreateNewSaveIfNeeded();
    static void CheckIsUpgradesValid();
    /// True while the loading curtain shows; screens ignore their buttons meanwhile.
    static bool IsSwitchingScene();

    ~App() override;

private:
    bool Init() override;
    DatabaseConfig database;
};

/// The asset "AppBoot": names the application object.
struct AppBoot {
    Template app;

    /// Called once, before the first scene loads.
    static void BootUp();
};

}  // namespace game
