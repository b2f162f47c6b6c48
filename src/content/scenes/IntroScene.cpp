/*
 * Builds the intro scene from its controller, a UIManager and the intro screen, all under one
 * root.
 */
#include "app/dialogs/UIManager.h"
#include "app/frame/Scene.h"
#include "content/scenes/Scenes.h"
#include "content/screens/loading/LoadingScreens.h"

namespace game::content {

void BuildIntroScene(GameObject& root) {
    root.Add<Intro>();
    root.AddChild("Interface").Add<UIManager>();
    AddIntroScreen(root);
}

}  // namespace game::content
