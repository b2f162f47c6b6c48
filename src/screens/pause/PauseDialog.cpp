/*
 * Leads out of the pause menu: back to the run, on to the options, or to the end of the run.
 * Giving up reuses ResumeClick, then clears away whatever else is open before it kills the player.
 */
#include "screens/pause/PauseDialog.h"

#include "app/controls/UIButton.h"
#include "app/dialogs/UIManager.h"
#include "app/frame/App.h"
#include "app/run/Game.h"
#include "combat/player/PlayerBehaviour.h"
#include "screens/hud/PlayerInfoDialog.h"
#include "screens/options/MainOptionsDialog.h"
#include "world/skilltree/UpgradeDialog.h"
#include "world/tutorial/TutorialManager.h"

namespace game {

void PauseDialog::OnInit() {
    resumeButton->OnClick.Subscribe(this, &PauseDialog::ResumeClick);
    optionsButton->OnClick.Subscribe(this, &PauseDialog::OptionsClick);
    giveUpButton->OnClick.Subscribe(this, &PauseDialog::GiveUpClicked);
}

void PauseDialog::ResumeClick() {
    App::UIManager()->ResumeGameAfter(*this);
    Close();
}

void PauseDialog::OptionsClick() { App::UIManager()->ForwardDialog<MainOptionsDialog>(this); }

void PauseDialog::GiveUpClicked() {
    Game& game = *Game::Current();
    // A run that has already ended must not be ended twice.
    if (game.RunEnded()) return;
    ResumeClick();
    // ResumeClick can leave the game paused for a skill tree or tutorial page behind the menu, so
    // the pause is lifted here outright.
    App::ResumeGame();
    TutorialManager::DismissPages();
    App::UIManager()->CloseDialog<UpgradeDialog>();
    App::UIManager()->OpenDialog<PlayerInfoDialog>();
    // Both flags are set before the damage, so code that reacts to the death already sees them.
    // With InGameplay false, the pause menu and skill tree no longer open by key.
    game.InGameplay = false;
    game.IsGiveUp = true;
    // Full maximum health as damage, whatever health is left.
    game.playerBehaviour->TakeDamage(game.playerBehaviour->MaxHealth, true);
    App::CreateNewSaveIfNeeded();
}

}  // namespace game
