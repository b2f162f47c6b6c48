/*
 * Hides scenery on the camera's line to the character and shows it again when the line has been
 * clear for a while. The handler only ever asks for hiding; each object counts down its own
 * return.
 */
#include "combat/player/HidableObject.h"

#include "app/run/Game.h"
#include "combat/player/PlayerBehaviour.h"
#include "engine/physics/Physics.h"

namespace game {
namespace {
constexpr float kHideSeconds = 0.5F;
constexpr float kTestInterval = 0.2F;
}  // namespace

void HidableObject::Hide() {
    // Restarted by every hit, even when already hidden. Tests come every 0.2 s, so two may miss in
    // a row before the object returns.
    showTimer = kHideSeconds;
    if (Hidden) return;
    Hidden = true;
    OnHide.Raise();
}

void HidableObject::Show() {
    if (!Hidden) return;
    Hidden = false;
    OnShow.Raise();
}

void HidableObject::OnFrame() {
    showTimer -= Time::Delta();
    if (showTimer <= 0) Show();
}

void HidableObjectHandler::OnCreate() { StartRoutine(WatchLineOfSight()); }

Routine HidableObjectHandler::WatchLineOfSight() {
    std::vector<RayHit> hits;
    while (true) {
        co_await Seconds(kTestInterval);
        if (!Game::Current()) continue;
        Physics::RaycastAll({Position(), Game::Current()->playerBehaviour->Position() + kUp - Position()}, hits);
        for (const RayHit& hit : hits) {
            if (auto* scenery = hit.collider->gameObject->Get<HidableObject>()) scenery->Hide();
        }
    }
}

}  // namespace game
