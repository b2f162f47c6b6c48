/*
 * Builds the main menu: a live view of the camp with a character in it, and the home, options and
 * question screens on a canvas above.
 */
#include "app/dialogs/UIManager.h"
#include "app/frame/Scene.h"
#include "content/scenes/Scenes.h"
#include "content/scenes/island/Backdrop.h"
#include "content/screens/hud/Hud.h"
#include "content/screens/menus/MenuScreens.h"
#include "content/screens/options/OptionsScreens.h"
#include "content/templates/player/CharacterDisplay.h"
#include "content/widgets/Widgets.h"
#include "engine/render/Camera.h"

namespace game::content {
namespace {

/// The camp at sundown, framed to the right of the home screen's buttons.
void AddTitleView(GameObject& root) {
    AddCampBackdrop(root);
    GameObject& hero = *AddCharacterDisplay(root).object;
    hero.SetLocalPose({1.9F, 0, -1.2F}, Yaw(205));
    hero.SetLocalScale(1.15F);

    GameObject& camera = root.AddChild("Camera");
    camera.SetLocalPosition({-3.2F, 5.2F, -15});
    camera.LookAt({-2.4F, 1.9F, 0});
    root.Get<Menu>()->uiCamera = &camera.Add<Camera>();
    // Slides the camera from x = -3.2 to -2.4 in nine seconds and back again. LookAt ran only
    // once, so the view drifts sideways without turning.
    TweenLocalPosition(camera, kAxisX, -2.4F, 9).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopKind::Yoyo);
}

}  // namespace

void BuildMenuScene(GameObject& root) {
    // Must come first, because AddTitleView fetches this component to give it the camera.
    root.Add<Menu>();

    AddTitleView(root);

    auto& manager = root.AddChild("Interface").Add<UIManager>();
    GameObject& canvas = *ui::ScreenCanvas(manager, "Canvas").gameObject;
    AddMouseCursor(canvas);
    AddHomeScreen(canvas);
    AddOptionsScreens(canvas);
    AddQuestion(canvas);
}

}  // namespace game::content
