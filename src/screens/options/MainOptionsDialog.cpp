/*
 * Connects four buttons to four options pages, each opened through the UI manager. The page uses
 * the default constructor argument of OptionsPage, so it makes no sound of its own when it opens
 * or closes.
 */
#include "screens/options/MainOptionsDialog.h"

#include "app/controls/UIButton.h"
#include "app/dialogs/UIManager.h"
#include "app/frame/App.h"
#include "screens/options/OptionsDialogs.h"

namespace game {

void MainOptionsDialog::OnCreate() {
    graphicsButton->OnClick.Subscribe(this, &MainOptionsDialog::GraphicsClick);
    audioButton->OnClick.Subscribe(this, &MainOptionsDialog::AudioClick);
    controlsButton->OnClick.Subscribe(this, &MainOptionsDialog::ControlsClick);
    languageButton->OnClick.Subscribe(this, &MainOptionsDialog::LanguageClick);
}

// Each handler passes this page along, so that the page it opens can lead back here.
void MainOptionsDialog::GraphicsClick() { App::UIManager()->ForwardDialog<VideoOptionsDialog>(this); }
void MainOptionsDialog::AudioClick() { App::UIManager()->ForwardDialog<AudioOptionsDialog>(this); }
void MainOptionsDialog::ControlsClick() { App::UIManager()->ForwardDialog<ControlsOptionsDialog>(this); }
void MainOptionsDialog::LanguageClick() { App::UIManager()->ForwardDialog<LanguageOptionsDialog>(this); }

}  // namespace game
