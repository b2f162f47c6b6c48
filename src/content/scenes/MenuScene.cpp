#include "app/dialogs/UIManager.h"
#include "app/frame/Scene.h"
#include "content/scenes/Scenes.h"
#include "content/screens/hud/Hud.h"
#include "content/screens/menus/MenuScreens.h"
#include "content/screens/options/OptionsScreens.h"
#include "content/widgets/Widgets.h"

namespace game::content {

void BuildMenuScene(GameObject& root) {
    root.Add<Menu>();

    // menus: the scene behind the home screen, and its camera

    auto& manager = root.AddChild("Interface").Add<UIManager>();
    GameObject& canvas = *ui::ScreenCanvas(manager, "Canvas").gameObject;
    AddMouseCursor(canvas);
    AddHomeScreen(canvas);
    AddOptionsScreens(canvas);
    AddQuestion(canvas);
}

}  // namespace game::content
