#pragma once

#include "app/dialogs/Dialog.h"

namespace game {

class UIButton;

/// Leads the player into the skill tree. When the tree closes, the backpack flies to its place on the HUD.
class BackpackTutorialDialog : public Dialog {
public:
    CanvasGroup* infoTextCanvasGroup = nullptr;
    RectTransform* backpackWidgetOriginRect = nullptr;
    RectTransform* tutorialBackpackWidget = nullptr;
    UIButton* continueButton = nullptr;

    bool HoldsPause() const override { return true; }
    void OnOpen() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OpenSkillTree() const;
    void PlayCloseAnimation();
    void Finish();

    Ref<Dialog> skillTree;
    bool closing = false;
};

}  // namespace game
