/*
 * Sets up a scene and leads over to the next one. Init finds the managers among the children,
 * queues their set-up and then calls the subclass's OnInit. LoadSceneAsync starts the Load
 * routine, behind the curtain if asked, and Load holds the new scene back until the smoothed
 * progress is full. Nothing here clears `switching` again, so a scene object leads to one switch.
 */
#include "app/frame/Scene.h"

#include "app/camera/CameraRigManager.h"
#include "app/dialogs/UIManager.h"
#include "app/frame/App.h"
#include "app/frame/Async.h"
#include "app/frame/Constants.h"
#include "app/frame/LoadingCurtain.h"
#include "engine/core/Scenes.h"
#include "engine/platform/Screen.h"

namespace game {
namespace {
constexpr float kFullBarSeconds = 0.5F;
}

bool Scene::gameReady = false;

void Scene::Init() {
    UIManager = gameObject->GetInChildren<game::UIManager>();
    CameraRigManager = gameObject->GetInChildren<game::CameraRigManager>();
    // Queued before OnInit runs, so callbacks that a subclass queues there find the managers
    // initialised.
    Ready(this, [this] {
        if (CameraRigManager) CameraRigManager->Init();
        UIManager->Init();
    });
    // Only the intro has nothing to click.
    const bool intro = Use<Scenes>().ActiveIndex() == Constants::INTRO_SCENE;
    Use<Screen>().cursorVisible = !intro;
    if (intro) LoadSceneAsync(Constants::MAIN_MENU_SCENE);
    OnInit();
    // Set last, so waiting callbacks start only after the first OnInit. It is static and stays
    // true for later scenes.
    gameReady = true;
}

void Scene::Ready(const Object* owner, Callback callback) {
    Async::WaitUntil(
        owner, [] { return gameReady; }, std::move(callback));
}

void Scene::LoadSceneAsync(int loadSceneIndex, bool playAnimation) {
    if (std::exchange(switching, true)) return;
    const auto begin = [this, loadSceneIndex] {
        KillAllTweens();
        App::CoroutineManager->Begin(Load(loadSceneIndex));
    };
    if (playAnimation) {
        App::LoadingCurtain->Show(begin);
    } else {
        begin();
    }
}

// It ends in the frame that allows the activation, and so before this controller does.
Routine Scene::Load(int loadSceneIndex) {
    loadSceneOperation = Use<Scenes>().LoadAsync(loadSceneIndex);
    loadSceneOperation->allowActivation = false;
    while (LoadingProgress < 1) {
        // Scaled so that a progress of kLoaded counts as 1, which is what ends the loop.
        const float target = loadSceneOperation->progress / SceneLoad::kLoaded;
        if (LoadingProgress < target && !loadingTween.Active()) {
            // The time grows with the distance, so the bar moves at one speed: from 0.4 to 1 takes
            // 0.6 * 0.5 = 0.3 seconds. A higher target waits until the running tween has ended.
            loadingTween = TweenField(this, LoadingProgress, target, (target - LoadingProgress) * kFullBarSeconds)
                               .SetEase(Ease::Linear)
                               .InRealTime();
        }
        co_await NextFrame();
    }
    loadSceneOperation->allowActivation = true;
    OnSceneLoadingCompleted.Raise();
}

void Scene::Process(float delta) {
    // Once a switch has begun, the dialogs get no more frames from here.
    if (!switching) UIManager->Process(delta);
}

}  // namespace game
