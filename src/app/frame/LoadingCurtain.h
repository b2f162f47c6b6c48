#pragma once

#include "app/Prelude.h"

namespace engine {
class CanvasGroup;
class Slider;
}  // namespace engine

namespace game {

/// Covers a scene switch. Its object is active exactly while it shows.
class LoadingCurtain : public Component {
public:
    /// May be absent.
    Slider* progressBar = nullptr;
    CanvasGroup* backgroundCanvasGroup = nullptr;
    CanvasGroup* loadingCanvasGroup = nullptr;

    /// The callback runs inside the call, once the background is opaque.
    void Show(const Callback& callback);
    void Hide(Callback callback = {});

    void OnCreate() override;
    void OnFrame() override;

private:
    bool hiding = false;
    RoutineHandle pendingHide;
};

}  // namespace game
