#pragma once

#include "app/Prelude.h"

namespace engine {
class Camera;
struct SceneLoad;
}  // namespace engine

namespace game {

class CameraRigManager;
class UIManager;

/// The controller of one scene. Its UIManager and camera rig are among its children.
class Scene : public Component {
public:
    game::UIManager* UIManager = nullptr;
    /// May be absent.
    game::CameraRigManager* CameraRigManager = nullptr;
    /// 0 to 1, smoothed for the curtain's bar.
    float LoadingProgress = 0;
    Event<> OnSceneLoadingStart;
    Event<> OnSceneLoadingCompleted;

    void Init();
    /// Runs the callback at the first routine stage after the first scene's Init, never inside this call.
    /// Callbacks run in the order they were given; one whose owner is gone is dropped.
    static void Ready(const Object* owner, Callback callback);
    /// Replaces this scene. Ignored while a switch is under way.
    void LoadSceneAsync(int loadSceneIndex, bool playAnimation = true);
    /// Each frame, with the unscaled frame time.
    virtual void Process(float delta);

protected:
    virtual void OnInit() {}

private:
    friend class AppBase;
    Routine Load(int loadSceneIndex);

    static bool gameReady;
    bool switching = false;
    Ref<SceneLoad> loadSceneOperation;
    Tween loadingTween;
};

/// The first scene. It only leads on to the menu.
class Intro : public Scene {};

class Menu : public Scene {
public:
    /// Null outside the menu scene.
    static Menu* Current() { return current; }
    Camera* uiCamera = nullptr;

private:
    void OnInit() override;
    static Ref<Menu> current;
};

}  // namespace game
