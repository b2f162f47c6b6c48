/*
 * Shows the price and unlock progress of one map tile. Setup ties the widget to a tile and fades
 * it in; from then on OnFrame copies the tile's UnlockProgress to the display. The player's coming
 * and going resets that progress and switches the highlight.
 */
#include "screens/prompts/MapChunkWidget.h"

#include "app/controls/Refusal.h"
#include "engine/render/Material.h"
#include "screens/hud/HudKit.h"
#include "screens/hud/PlayerInfoDialog.h"
#include "world/map/UnlockableChunk.h"

namespace game {
namespace {

constexpr float kGlow = 0.4F;    // the strongest alpha of the outline and the fill
constexpr float kBlink = 0.06F;  // seconds

}  // namespace

void MapChunkWidget::Setup(UnlockableChunk* tile) {
    targetBehaviour = tile;
    gameObject->SetPosition(tile->Position());
    regularChunkContent->SetActive(!tile->comingSoon);
    comingSoonChunkContent->SetActive(tile->comingSoon);
    priceText->SetNumber(tile->UnlockPrice);
    // Starting from 0 makes a widget that was used before fade in again for its new tile.
    canvasGroup->alpha = 0;
    Refade(*canvasGroup, 1, 0.12F);
}

void MapChunkWidget::OnFrame() {
    if (!targetBehaviour || App::Paused()) return;
    const float progress = targetBehaviour->UnlockProgress;
    // The scale doubles as the memory of the last progress drawn, so an unchanged value costs no
    // update.
    if (IsZero(progressObject->LocalScale() - kOne * progress)) return;
    progressObject->SetLocalScale(progress);
    // Half the progress gives an alpha of 0.2.
    progressImage->alpha = kGlow * progress;
}

void MapChunkWidget::SetPlayerInProximity(bool show) {
    if (!targetBehaviour) return;
    // Cleared on arrival as well as on leaving, so a half-finished unlock is never carried over.
    targetBehaviour->UnlockProgress = 0;
    unlockTextGameObject->SetActive(show);
    if (const auto* hud = App::UIManager()->GetDialog<PlayerInfoDialog>()) hud->ShowCollectButton(show);
    TintCover(show);

    // Must come before the new tweens: a shrink still running would otherwise hide the outline
    // after the player's return.
    KillTweens(hexOutline);
    KillTweens(outline);
    TweenFade(*outline, show ? kGlow : 0, kBlink);
    if (show) {
        hexOutline->SetActive(true);
        TweenScale(*hexOutline, 1, animationLength).SetEase(Ease::InSine);
    } else {
        // The outline is hidden only once it has shrunk, so that the shrinking can be seen.
        TweenScale(*hexOutline, 0.8F, kBlink).SetEase(Ease::InSine).OnComplete([this] {
            hexOutline->SetActive(false);
        });
    }
}

// Reads the tile unchecked; SetPlayerInProximity has tested it before calling.
void MapChunkWidget::TintCover(bool highlighted) const {
    const bool comingSoon = targetBehaviour->comingSoon;
    const Color resting = comingSoon ? defaultColorComingSoon : defaultColor;
    const Color lit = comingSoon ? highlightedColorComingSoon : highlightedColor;
    TweenField(targetBehaviour.Get(), targetBehaviour->material->color, highlighted ? lit : resting,
               animationLength / 2)
        .SetEase(Ease::InSine);
}

void MapChunkWidget::CannotAffordClicked() const {
    ShowRefusal(*cannotAffordRectTransform, *cannotAffordCanvasGroup, 0.75F, 0.18F);
}

}  // namespace game
