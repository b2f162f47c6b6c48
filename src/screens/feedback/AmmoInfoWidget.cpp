/*
 * Shows the gun's clip as current and maximum rounds, fading in at dusk and out at dawn. The text
 * is rewritten on each shot and each finished reload rather than every frame.
 */
#include "screens/feedback/AmmoInfoWidget.h"

#include "combat/guns/GunBehaviour.h"
#include "combat/player/PlayerBehaviour.h"
#include "engine/animation/ClipPlayer.h"
#include "screens/hud/HudKit.h"
#include "world/daynight/DayNightManager.h"

namespace game {

void AmmoInfoWidget::OnCreate() {
    canvasGroup->alpha = 0;
    // Game::Current() is dereferenced without a check below, so subscribing waits until the scene
    // is ready.
    Scene::Ready(this, [this] {
        const Game& game = *Game::Current();
        game.playerBehaviour->gunBehaviour->OnShoot.Subscribe(this, &AmmoInfoWidget::WriteText);
        game.playerBehaviour->gunBehaviour->OnReloadEnd.Subscribe(this, &AmmoInfoWidget::WriteText);
        game.dayNightManager->OnDayToNightTransitionStarted.Subscribe(this, &AmmoInfoWidget::OnDusk);
        game.dayNightManager->OnNightToDayTransitionStarted.Subscribe(this, &AmmoInfoWidget::OnDawn);
    });
}

void AmmoInfoWidget::WriteText() const {
    const GunBehaviour& gun = *Game::Current()->playerBehaviour->gunBehaviour;
    ammoInfo->Format("{}/{}", gun.CurrentClipSize, gun.MaxClipSize);
}

void AmmoInfoWidget::OnDusk() const {
    Refade(*canvasGroup, 1, 0.1F);
    animationPlayer->Play(openAmmoInfo);
    // There may have been no shot or reload yet, so the text needs filling here.
    WriteText();
}

void AmmoInfoWidget::OnDawn() const { Refade(*canvasGroup, 0, 0.15F); }

}  // namespace game
