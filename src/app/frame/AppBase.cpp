/*
 * Carries the application object from boot through the scene changes. BootUp creates it, OnCreate
 * makes it outlast scenes and puts off Start, and Start runs Init before handing over the first
 * scene. From then on, each change of the active scene repeats the hand-over.
 */
#include "app/frame/App.h"
#include "app/frame/Async.h"
#include "app/frame/Scene.h"
#include "engine/core/Assets.h"
#include "engine/core/Scenes.h"

namespace game {

Ref<Scene> AppBase::Scene;
Ref<CoroutineManager> AppBase::CoroutineManager;
bool AppBase::paused = false;

void AppBoot::BootUp() {
    const AppBoot* boot = Assets<AppBoot>::Find("AppBoot");
    if (!boot) {
        Log::Error("No AppBoot found! Please create one in Resources root and attach App object to it!");
        return;
    }
    Instantiate("App", boot->app);
}

UIManager* AppBase::UIManager() { return Scene ? Scene->UIManager : nullptr; }

void AppBase::OnCreate() {
    paused = false;
    game::Scene::gameReady = false;
    KeepAcrossScenes(*gameObject);
    // Must exist before the delay below, which runs on it.
    CoroutineManager = &game::CoroutineManager::Create(*gameObject);
    // The first scene wakes meanwhile.
    Async::Delay(this, Time::Delta(), [this] { Start(); });
}

void AppBase::Start() {
    if (!Init()) return;
    SetupSceneManager();
    // Subscribed after the first hand-over and only if Init succeeded.
    Use<Scenes>().OnActiveSceneChanged.Subscribe(this, [] {
        paused = false;
        Time::SetScale(1);
        SetupSceneManager();
    });
}

void AppBase::SetupSceneManager() {
    Scene = FindInScene<game::Scene>();
    if (Scene) Scene->Init();
}

void AppBase::OnFrame() {
    // Unscaled time keeps the controller running while the game is paused.
    if (Scene) Scene->Process(Time::UnscaledDelta());
}

}  // namespace game
