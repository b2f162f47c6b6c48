/*
 * Keeps the step markers in line with the pre-run screen's state, and slides two panels into place
 * whenever their component is enabled.
 */
#include "screens/prerun/GamePrepareStages.h"

#include "app/frame/App.h"
#include "app/frame/Scene.h"
#include "engine/ui/Ui.h"
#include "screens/prerun/GamePrepareDialog.h"

namespace game {
namespace {
constexpr float kIndicatorTime = 0.15F;
constexpr float kSlideDistance = 200;
constexpr float kSlideTime = 0.2F;

void SlideIn(RectTransform& panel, Vec2 home, float fromOffset) {
    panel.SetAnchoredPosition(home + Vec2{fromOffset, 0});
    KillTweens(panel.gameObject);
    TweenAnchoredPosition(panel, kAxisX, home.x, kSlideTime).SetEase(Ease::OutSine).InRealTime();
}
}  // namespace

void GamePrepareStage::SetSelected(bool done) const {
    checkmarkRect->gameObject->SetActive(done);
    icon->color = done ? App::Database->darkGrey : App::Database->white;
}

void GamePrepareStageHandler::OnCreate() {
    Scene::Ready(this, [this] {
        GamePrepareDialog::Find()->OnPrepareStateChanged.Subscribe(this, &GamePrepareStageHandler::Refresh);
        // Draws the current state at once, since the subscription only reports later changes.
        Refresh();
    });
}

void GamePrepareStageHandler::Refresh() {
    // The state's enum value serves as the marker index. On the gun page it is 1, so marker 0 is
    // checked and the indicator moves to marker 1. With three markers, Confirmed is 3: each marker
    // is checked and the indicator is hidden.
    const auto step = size_t(GamePrepareDialog::Find()->GamePrepareState());
    for (size_t i = 0; i < gamePrepareStage.size(); ++i) gamePrepareStage[i]->SetSelected(i < step);
    indicatorRect->gameObject->SetActive(step < gamePrepareStage.size());
    if (step >= gamePrepareStage.size()) return;
    KillTweens(indicatorRect->gameObject);
    TweenAnchoredPosition(*indicatorRect, kAxisX, gamePrepareStage[step]->rectTransform->AnchoredPosition().x,
                          kIndicatorTime)
        .SetEase(Ease::InSine)
        .InRealTime();
}

void GamePrepStageAnimation::OnCreate() {
    // Taken before the first slide moves the panels; read during a slide, a shifted position would
    // become the resting place.
    startPosRight = rightContent->AnchoredPosition();
    startPosLeft = leftContent->AnchoredPosition();
}

void GamePrepStageAnimation::OnEnable() {
    SlideIn(*rightContent, startPosRight, kSlideDistance);
    SlideIn(*leftContent, startPosLeft, -kSlideDistance);
}

}  // namespace game
