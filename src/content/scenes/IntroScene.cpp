#include "app/dialogs/UIManager.h"
#include "app/frame/Scene.h"
#include "content/scenes/Scenes.h"
#include "content/widgets/Widgets.h"

namespace game::content {

void BuildIntroScene(GameObject& root) {
    root.Add<Intro>();
    auto& manager = root.AddChild("Interface").Add<UIManager>();
    ui::Backdrop(ui::ScreenCanvas(manager, "Canvas"), 1);
}

}  // namespace game::content
