#include "world/tutorial/MovementTutorialDialog.h"

#include "combat/player/PlayerBehaviour.h"
#include "combat/player/PlayerMovement.h"
#include "screens/hud/HudKit.h"
#include "world/tutorial/TutorialManager.h"

namespace game {
namespace {

constexpr float kFadeSeconds = 0.25F;

}  // namespace

void MovementTutorialDialog::OnOpen() {
    Dialog::OnOpen();
    Fade(*canvasGroup, 1, kFadeSeconds);
}

void MovementTutorialDialog::OnFrame() {
    const Game& game = *Game::Current();
    // Giving up starts the tutorial over: this step must not be saved into the fresh record.
    if (!game.InGameplay) {
        KillTweens(canvasGroup);
        Close();
        return;
    }
    if (inputDetected || App::Paused() || game.playerBehaviour->playerMovement->StandingUp) return;
    if (IsZero(PlayerMovement::ReadInput())) return;
    inputDetected = true;
    Refade(*canvasGroup, 0, kFadeSeconds).OnComplete([this] {
        Game::Current()->tutorialManager->CompleteTutorial(Constants::MovementTutorial);
        Close();
    });
}

}  // namespace game
