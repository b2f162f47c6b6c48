/*
 * Starts the menu scene unpaused at a target of 60 frames a second, and leaves dialog and music
 * until Ready allows them.
 */
#include "app/dialogs/UIManager.h"
#include "app/frame/App.h"
#include "app/frame/Scene.h"
#include "screens/home/HomeDialog.h"

namespace game {

Ref<Menu> Menu::current;

void Menu::OnInit() {
    Engine::Current().targetFrameRate = 60;
    current = this;
    App::ResumeGame();
    Ready(this, [this] {
        UIManager->OpenDialog<HomeDialog>();
        Sounds().mainMenuMusic.Play2D();
    });
}

}  // namespace game
