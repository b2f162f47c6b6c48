/*
 * Runs the title screen: the buttons begin to listen after a short pause, while a timed fill leads
 * into the game by itself. The play button and the timer share PlayClick(), and the click handlers
 * do nothing while a scene switch is under way.
 */
#include "screens/home/HomeDialog.h"

#include "app/controls/UIButton.h"
#include "app/dialogs/UIManager.h"
#include "app/frame/App.h"
#include "app/frame/Constants.h"
#include "app/frame/Scene.h"
#include "app/services/StoreButtons.h"
#include "engine/core/Localization.h"
#include "engine/ui/Ui.h"
#include "screens/options/MainOptionsDialog.h"
#include "screens/pause/AreYouSureDialog.h"

namespace game {
namespace {
// Clicks within this time after the screen appears are not heard.
constexpr float kListenDelay = 0.1F;
constexpr float kAutoStartDelay = 1;
}  // namespace

// Both routines end when the screen is left for the options.
void HomeDialog::OnEnable() {
    StartRoutine(Listen());
    OnOpen();
    StartRoutine(StartByItself());
}

void HomeDialog::OnDisable() {
    for (UIButton* button : {playButton, optionsButton, quitButton}) button->OnClick.Unsubscribe(this);
}

Routine HomeDialog::Listen() {
    co_await RealSeconds(kListenDelay);
    playButton->OnClick.Subscribe(this, [] { PlayClick(); });
    optionsButton->OnClick.Subscribe(this, &HomeDialog::OptionsClick);
    quitButton->OnClick.Subscribe(this, [] { QuitClick(); });
}

Routine HomeDialog::StartByItself() const {
    // A fill left over from an earlier visit would otherwise go on beside the new one.
    KillTweens(autoStartImage);
    autoStartImage->fillAmount = 0;
    // The fill and the wait below take the same second of real time, so the image is full just as
    // the game starts, even if game time is slowed or stopped.
    TweenFill(*autoStartImage, 1, kAutoStartDelay).SetEase(Ease::Linear).InRealTime();
    co_await RealSeconds(kAutoStartDelay);
    // The time may run out behind the quit question. The automatic start is then given up and the
    // image emptied, and the screen waits for the play button.
    if (!AreYouSureDialog::Showing() && !App::IsSwitchingScene()) {
        PlayClick();
    } else {
        KillTweens(autoStartImage);
        autoStartImage->fillAmount = 0;
    }
}

void HomeDialog::PlayClick() {
    if (!App::IsSwitchingScene()) App::Scene->LoadSceneAsync(Constants::GAME_SCENE);
}

void HomeDialog::OptionsClick() {
    if (!App::IsSwitchingScene()) App::UIManager()->ForwardDialog<MainOptionsDialog>(this);
}

void HomeDialog::QuitClick() {
    if (App::IsSwitchingScene()) return;
    App::UIManager()->GetDialog<AreYouSureDialog>()->Ask(Translate("QUIT_GAME_QUESTION"),
                                                         [] { Engine::Current().Quit(); });
}

void HomeDialog::WishlistClick() {
    if (App::IsSwitchingScene()) return;
    SteamWrapper::DisplayUserName();
    SteamWrapper::OpenGameOverlay();
}

}  // namespace game
