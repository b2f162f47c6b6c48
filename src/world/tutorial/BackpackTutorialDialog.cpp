/*
 * Holds the game while the player is sent to the skill tree, then plays a closing animation and
 * completes the step. The continue button opens the tree, and the tree's OnClosed starts the
 * animation, whose last tween calls Finish. The closing flag keeps that chain from starting twice.
 */
#include "world/tutorial/BackpackTutorialDialog.h"

#include <utility>

#include "app/controls/UIButton.h"
#include "app/sound/AudioDB.h"
#include "screens/hud/HudKit.h"
#include "world/skilltree/UpgradeDialog.h"
#include "world/tutorial/TutorialManager.h"

namespace game {

void BackpackTutorialDialog::OnEnable() {
    continueButton->OnClick.Subscribe(this, &BackpackTutorialDialog::OpenSkillTree);
}

void BackpackTutorialDialog::OnDisable() {
    continueButton->OnClick.Unsubscribe(this);
    // Null until OnOpen has looked the tree up, since the dialog can be disabled before that.
    if (skillTree) skillTree->OnClosed.Unsubscribe(this);
}

void BackpackTutorialDialog::OnOpen() {
    Dialog::OnOpen();
    App::PauseGame();
    closing = false;
    infoTextCanvasGroup->alpha = 0;
    Fade(*infoTextCanvasGroup, 1, 0.2F).SetDelay(0.4F).InRealTime().OnComplete([] { Sounds().tutorialShow.Play2D(); });
    tutorialBackpackWidget->gameObject->SetLocalScale(0);
    TweenScale(*tutorialBackpackWidget->gameObject, 1.6F, 0.4F).SetEase(Ease::OutBounce).InRealTime();

    skillTree = App::UIManager()->GetDialog<UpgradeDialog>();
    if (skillTree) skillTree->OnClosed.Subscribe(this, &BackpackTutorialDialog::PlayCloseAnimation);
}

void BackpackTutorialDialog::OpenSkillTree() const {
    if (closing || !skillTree) return;
    App::PauseGame();
    skillTree->Open();
}

void BackpackTutorialDialog::PlayCloseAnimation() {
    // The first call sets the flag and goes on; another closing of the tree during the animation
    // stops here.
    if (std::exchange(closing, true)) return;
    Sounds().buttonSelect.Play2D();
    Refade(*infoTextCanvasGroup, 0, 0.2F).InRealTime();
    GameObject& widget = *tutorialBackpackWidget->gameObject;
    KillTweens(&widget);
    // The widget swells for 0.2 s, waits 0.4 s and shrinks for 0.2 s, which ends at 0.8 s,
    // together with the flight below.
    TweenScale(widget, 1.8F, 0.2F).SetEase(Ease::InSine).InRealTime().OnComplete([&widget] {
        TweenScale(widget, 1.2F, 0.2F).SetDelay(0.4F).InRealTime();
    });
    TweenPosition(widget, backpackWidgetOriginRect->Position(), 0.8F)
        .SetEase(Ease::InOutSine)
        .InRealTime()
        .OnComplete([this, &widget] {
            // Both tweens end at about the same moment, so a leftover scaling is removed before
            // the last one.
            KillTweens(&widget);
            TweenScale(widget, 1, 0.15F).SetEase(Ease::InSine).InRealTime().OnComplete([this] { Finish(); });
        });
}

void BackpackTutorialDialog::Finish() {
    const Game& game = *Game::Current();
    game.tutorialManager->CompleteTutorial(Constants::BackpackTutorial);
    Close();
    game.UIManager->ResumeGameAfter(*this);
}

}  // namespace game
