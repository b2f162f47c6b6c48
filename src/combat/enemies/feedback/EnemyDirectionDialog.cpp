/*
 * Marks enemies that are off screen, as long as no more than five are alive. The dialog's physics
 * step adds missing markers, and each marker then moves itself every frame and hides when its
 * enemy comes into view or dies. A hidden marker stays in activeDirections until its fade
 * completes; only then does it leave the list and return to the pool.
 */
#include "combat/enemies/feedback/EnemyDirectionDialog.h"

#include "app/camera/CameraRigManager.h"
#include "combat/RunAccess.h"
#include "combat/enemies/EnemyBehaviour.h"
#include "combat/enemies/EnemyManager.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"

namespace game {
namespace {
constexpr size_t kMostMarked = 5;
constexpr float kEdgeMargin = 50;  // pixels
constexpr float kFadeTime = 0.2F;

const Camera& GameCamera() { return *Game::Current()->CameraRigManager->Camera; }
bool OnScreen(const EnemyBehaviour& enemy) { return Helper::IsVector3OnScreen(enemy.Position(), GameCamera()); }
}  // namespace

void EnemyDirectionDialog::OnPhysicsStep() {
    // The dialog can be running when there is no run to ask for enemies.
    if (!Game::Current()) return;
    const auto& enemies = run::Enemies().aliveEnemies;
    if (enemies.size() > kMostMarked) {
        // Hide does not erase from this list at once, its fade does so later, which keeps the loop
        // valid.
        for (EnemyDirectionIndicator* marker : activeDirections) marker->Hide();
        return;
    }
    for (EnemyBehaviour* enemy : enemies) {
        // A marker that is fading out still counts, so its enemy gets no second one until the fade
        // is over.
        const auto marks = [enemy](const EnemyDirectionIndicator* marker) { return marker->enemyBehaviour == enemy; };
        if (std::any_of(activeDirections.begin(), activeDirections.end(), marks) || OnScreen(*enemy)) continue;
        activeDirections.push_back(&indicatorsPool->Take<EnemyDirectionIndicator>());
        activeDirections.back()->Setup(*enemy, *this);
    }
}

void EnemyDirectionIndicator::Setup(EnemyBehaviour& enemy, EnemyDirectionDialog& dialog) {
    enemyBehaviour = &enemy;
    enemyDirectionDialog = &dialog;
    enemy.OnDie.Subscribe(this, &EnemyDirectionIndicator::Hide);
    isHiding = false;
    KillTweens(gameObject);
    gameObject->SetLocalScale(1);
    canvasGroup->alpha = 0.2F;
    TweenFade(*canvasGroup, 0.8F, kFadeTime).SetEase(Ease::InSine);
    PunchScale(*gameObject, kOne * 0.6F, 0.4F).SetEase(Ease::InSine);
    MoveToEdge();
}

void EnemyDirectionIndicator::OnFrame() {
    if (!enemyBehaviour) return;
    if (OnScreen(*enemyBehaviour)) {
        Hide();
    } else {
        MoveToEdge();
    }
}

void EnemyDirectionIndicator::MoveToEdge() {
    const Vec2 screen = Use<Screen>().size;
    const Vec3 projected = GameCamera().WorldToScreenPoint(enemyBehaviour->Position());
    // Behind the camera the projection is turned inside out, and would point the wrong way.
    const Vec2 point = projected.z > 0 ? Vec2(projected) : screen - Vec2(projected);
    // On a 1920 by 1080 screen, a point at (2500, 300) is held at (1870, 300).
    const Vec2 edge = glm::min(glm::max(point, Vec2(kEdgeMargin)), screen - kEdgeMargin);
    gameObject->SetPosition({Canvas::ScreenToCanvas(edge), 0});
    // Measured from the unclamped point, so the pointer shows the true direction. An enemy
    // straight to the right gives -90 degrees, which turns the top to the right.
    const Vec2 outwards = point - screen / 2.F;
    if (pointer) pointer->SetLocalEuler({0, 0, std::atan2(-outwards.x, outwards.y) * kToDegrees});
}

void EnemyDirectionIndicator::Hide() {
    // The dialog may call this on every physics step; a repeat must not restart the fade.
    if (std::exchange(isHiding, true)) return;
    if (enemyBehaviour) enemyBehaviour->OnDie.Unsubscribe(this);
    KillTweens(canvasGroup);
    TweenFade(*canvasGroup, 0, kFadeTime).SetEase(Ease::InSine).OnComplete([this] {
        // Leaves the list before going back to the pool, or the dialog would keep a marker that
        // may be handed out again.
        enemyDirectionDialog->RemoveIndicator(this);
        enemyBehaviour = nullptr;
        isHiding = false;
        Deactivate();
    });
}

}  // namespace game
