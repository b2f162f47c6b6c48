/*
 * Covers the view while a scene switch runs and clears it after the active scene has changed. Show
 * cancels a waiting Hide, raises the cover and runs the callback; the scene change then schedules
 * Hide a tenth of a second later.
 */
#include "app/frame/LoadingCurtain.h"

#include "app/frame/App.h"
#include "app/frame/Async.h"
#include "app/frame/Scene.h"
#include "engine/core/Scenes.h"
#include "engine/ui/Ui.h"

namespace game {
namespace {

Tween Fade(CanvasGroup& group, float alpha, float seconds) {
    return TweenFade(group, alpha, seconds).SetEase(Ease::InSine).InRealTime();
}

}  // namespace

void LoadingCurtain::OnCreate() {
    Use<Scenes>().OnActiveSceneChanged.Subscribe(this, [this] {
        // Set at once, not in Hide, so that the bar keeps its last value instead of following a
        // new scene whose progress starts at 0.
        hiding = true;
        pendingHide = Async::Delay(this, 0.1F, [this] { Hide(); });
    });
}

void LoadingCurtain::Show(const Callback& callback) {
    // A switch may begin while the last one's curtain is still closing.
    pendingHide.Stop();
    hiding = false;
    gameObject->SetActive(true);
    backgroundCanvasGroup->alpha = 1;
    KillTweens(loadingCanvasGroup);
    callback();
    // Must follow the callback: the one from Scene::LoadSceneAsync kills all tweens, and this fade
    // would be among them.
    Fade(*loadingCanvasGroup, 1, 0.1F).SetDelay(0.1F);
}

void LoadingCurtain::Hide(Callback callback) {
    backgroundCanvasGroup->alpha = 0;
    KillTweens(loadingCanvasGroup);
    Fade(*loadingCanvasGroup, 0, 0.15F).OnComplete([this, callback = std::move(callback)] {
        Fade(*backgroundCanvasGroup, 0, 0.4F).OnComplete([this, callback] {
            if (callback) callback();
            // The object goes inactive last, after both tweens and the callback.
            Deactivate();
            hiding = false;
        });
    });
}

void LoadingCurtain::OnFrame() {
    if (App::Scene && progressBar && !hiding) progressBar->SetValue(App::Scene->LoadingProgress);
}

}  // namespace game
