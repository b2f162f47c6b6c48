#pragma once

#include <string>

#include "app/dialogs/Dialog.h"

namespace game {

class UIButton;

/// The shared yes-or-no question. Cancel answers no. An answer closes it before its callback runs.
/// The asker must live in the same scene.
class AreYouSureDialog : public Dialog {
public:
    UIButton* yesButton = nullptr;
    UIButton* noButton = nullptr;
    Text* questionText = nullptr;

    /// Whether the current scene is asking a question.
    static bool Showing();
    /// Yes loads the menu scene.
    static void AskToExitToMenu(Callback no);

    /// The question is a finished text. This form shows it in capitals.
    void Ask(const std::string& question, Callback yes);
    void Ask(const std::string& question, Callback yes, Callback no);
    void YesClick() { Answer(OnYesAnswer); }
    void NoClick() { Answer(OnNoAnswer); }

    void OnEnable() override;
    void OnDisable() override;

private:
    void Answer(Callback& answer);

    Callback OnYesAnswer;
    Callback OnNoAnswer;
};

}  // namespace game
