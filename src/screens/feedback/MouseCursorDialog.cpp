/*
 * Decides each late frame whether the system pointer shows, and places the crosshair over the
 * gun's target or hides it. AnimatePop() is called from outside and makes the crosshair jump and
 * its arms flash. It touches only the scale and the arms' own offsets, so it does not disturb the
 * placement.
 */
#include "screens/feedback/MouseCursorDialog.h"

#include <utility>

#include "app/run/Helper.h"
#include "combat/enemies/EnemyBehaviour.h"
#include "combat/guns/GunBehaviour.h"
#include "combat/player/PlayerBehaviour.h"
#include "combat/player/PlayerLookPoint.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "screens/hud/HudKit.h"

namespace game {
namespace {

constexpr float kBelowLookPoint = 0.2F;
constexpr float kPopSeconds = 0.16F;

void PopArm(Image& arm, Vec2 outward, Color flash) {
    KillTweens(&arm);
    KillTweens(arm.gameObject);
    // A stopped punch can leave the arm part way out, and without this reset repeated pops would
    // let it drift. The upper arm returns to (0, 11).
    arm.Rect().SetAnchoredPosition(outward * MouseCursorDialog::kArmDistance);
    PunchAnchoredPosition(arm.Rect(), outward * 3.F, kPopSeconds, 0, 0).SetEase(Ease::OutSine);
    TweenColor(arm, flash, kPopSeconds / 2).OnComplete([&arm] { TweenColor(arm, kWhite, kPopSeconds / 2); });
}

}  // namespace

void MouseCursorDialog::OnInit() { initialized = true; }

void MouseCursorDialog::OnLateFrame() {
    if (!initialized) return;
    // The keyboard counts as the mouse: they are used together, and the pointer would flicker between them.
    const Device device = Use<Input>().LastDevice();
    Use<Screen>().cursorVisible = device == Device::Mouse || device == Device::Keyboard;

    const Game* game = Game::Current();
    // The player counts as null outside gameplay and during a pause, which hides the crosshair in
    // both cases and stops the checks below before they read the gun.
    const PlayerBehaviour* player = game && game->InGameplay && !App::Paused() ? game->playerBehaviour : nullptr;
    const bool aiming = player && player->gunBehaviour->gameObject->ActiveInHierarchy() && player->gunBehaviour->Target;
    enemytargetingCursor->gameObject->SetActive(aiming);
    if (!aiming) return;
    const Vec3 point = player->lookPoint->Position() - kUp * kBelowLookPoint;
    enemytargetingCursor->SetAnchoredPosition(Helper::ConvertWorldPositionToCanvasAnchorPosition(point));
}

// The exchange stores the current frame number and hands back the previous one, so later calls in
// the same frame return at once.
void MouseCursorDialog::AnimatePop() {
    // One blast can hit dozens of enemies in a frame, and each pop would only replace the last.
    if (std::exchange(popFrame, Time::FrameCount()) == Time::FrameCount()) return;
    ResetScale(*enemytargetingCursor->gameObject);
    PunchScale(*enemytargetingCursor->gameObject, kOne * 0.1F, kPopSeconds).SetEase(Ease::OutSine);
    PopArm(*up, {0, 1}, damageColor);
    PopArm(*down, {0, -1}, damageColor);
    PopArm(*left, {-1, 0}, damageColor);
    PopArm(*right, {1, 0}, damageColor);
}

}  // namespace game
