/*
 * Opens or closes three HUD dialogs together from one button. The click is subscribed through
 * Scene::Ready, and each click checks DebugEnabled anew.
 */
#include "app/run/DebugWidget.h"

#include "app/controls/UIButton.h"
#include "app/dialogs/UIManager.h"
#include "app/frame/App.h"
#include "app/frame/Scene.h"
#include "screens/hud/DayNightInfoDialog.h"
#include "screens/hud/OverlayDialog.h"
#include "screens/hud/PlayerInfoDialog.h"

namespace game {

void DebugWidget::OnCreate() {
    Scene::Ready(this, [this] { toggleGameplayUi->OnClick.Subscribe(this, &DebugWidget::ToggleGameplayUI); });
}

void DebugWidget::ToggleGameplayUI() {
    if (!App::DebugEnabled) return;
    const UIManager& manager = *App::UIManager();
    Dialog* const dialogs[] = {manager.GetDialog<PlayerInfoDialog>(), manager.GetDialog<CombatInfoDialog>(),
                               manager.GetDialog<DayNightInfoDialog>()};
    // The first dialog decides for all three, so they end up alike even if they differed before.
    // It is read ahead of the loop because the first pass changes it.
    const bool shown = dialogs[0]->Opened();
    for (Dialog* dialog : dialogs) {
        if (shown) {
            dialog->Close();
        } else {
            dialog->Open();
        }
    }
}

}  // namespace game
