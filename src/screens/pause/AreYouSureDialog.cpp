/*
 * Asks one question at a time and runs the callback of the chosen answer. Ask opens the dialog and
 * stores both callbacks; the buttons and the cancel action all end in Answer, which closes it
 * first. Asking again replaces callbacks that were not yet answered.
 */
#include "screens/pause/AreYouSureDialog.h"

#include "app/controls/UIButton.h"
#include "app/dialogs/UIManager.h"
#include "app/frame/App.h"
#include "app/frame/Constants.h"
#include "app/frame/Scene.h"
#include "app/input/InputManager.h"
#include "engine/core/Localization.h"
#include "engine/ui/LetterCase.h"
#include "engine/ui/Ui.h"

namespace game {

// A scene without this dialog counts as not asking.
bool AreYouSureDialog::Showing() {
    const auto* dialog = App::UIManager()->GetDialog<AreYouSureDialog>();
    return dialog && dialog->Opened();
}

// Uses the form with two callbacks, so the translated text keeps its own letter case.
void AreYouSureDialog::AskToExitToMenu(Callback no) {
    App::UIManager()->GetDialog<AreYouSureDialog>()->Ask(
        Translate("EXIT_TO_MAIN_MENU_QUESTION"), [] { App::Scene->LoadSceneAsync(Constants::MAIN_MENU_SCENE); },
        std::move(no));
}

void AreYouSureDialog::Ask(const std::string& question, Callback yes) { Ask(ToUpper(question), std::move(yes), {}); }

void AreYouSureDialog::Ask(const std::string& question, Callback yes, Callback no) {
    Open();
    OnYesAnswer = std::move(yes);
    OnNoAnswer = std::move(no);
    questionText->SetText(question);
}

void AreYouSureDialog::Answer(Callback& answer) {
    // Taken out of the member first, because a callback that calls Ask assigns the members and
    // would otherwise replace itself while running.
    const Callback taken = std::move(answer);  // it may ask the next question
    Close();
    // An empty callback just closes the dialog, as no does after the two-argument Ask.
    if (taken) taken();
}

void AreYouSureDialog::OnEnable() {
    // Cancel clicks the real button, so it takes the same path as a press on no.
    InputManager::Instance->cancelInputAction.Started.Subscribe(this, [this] { Use<EventSystem>().Click(*noButton); });
    yesButton->OnClick.Subscribe(this, &AreYouSureDialog::YesClick);
    noButton->OnClick.Subscribe(this, &AreYouSureDialog::NoClick);
    for (UIButton* button : {yesButton, noButton}) {
        button->OnSelected.Subscribe(this, [] { Sounds().buttonSelect.Play2D(); });
    }
}

void AreYouSureDialog::OnDisable() {
    if (SceneUnloading()) return;
    InputManager::Instance->cancelInputAction.Started.Unsubscribe(this);
    for (UIButton* button : {yesButton, noButton}) {
        button->OnClick.Unsubscribe(this);
        button->OnSelected.Unsubscribe(this);
    }
}

}  // namespace game
