/*
 * Answers small shared questions for a run, from enemy searches to screen tests, paths and
 * rounding, and plays a few interface tweens. The closest-enemy search and the canvas conversion
 * read the scene through Game::Current without a null test, so they may be called only while it is
 * set. The two path builders share one arc routine and the two screen tests one viewport test, so
 * a change there reaches both callers. Each tween function first stops what already runs on its
 * object.
 */
#include "app/run/Helper.h"

#include "app/camera/CameraRigManager.h"
#include "app/frame/Constants.h"
#include "app/frame/Extensions.h"
#include "app/run/Game.h"
#include "combat/enemies/EnemyBehaviour.h"
#include "combat/enemies/EnemyManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"
#include "world/daynight/DayNightManager.h"

namespace game::Helper {
namespace {

// Keeps the aim from flicking between enemies that are about as near.
constexpr float kCloserBy = 0.4F;
constexpr float kExtraBottomMargin = 0.3F;
constexpr int kDropForce = 50;

struct QueryBuffer : System {
    std::vector<Collider*> colliders;
};

// A quadratic Bezier curve with a parabola added on top. At t = 0.5 it has taken half of
// controlOffset and the full height, so an upward offset of 2 with height 2 peaks 1 + 2 = 3 above
// the midpoint. Both additions vanish at the ends.
Path Arc(Vec3 start, Vec3 end, Vec3 controlOffset, float height, int segments) {
    const Vec3 control = (start + end) / 2.F + controlOffset;
    Path path;
    for (int i = 0; i <= segments; ++i) {
        // Zero segments give the start point alone, and the max keeps that case from dividing by
        // zero.
        const float t = float(i) / float(std::max(segments, 1));
        path.push_back(Lerp(Lerp(start, control, t), Lerp(control, end, t), t) + kUp * (height * 4 * t * (1 - t)));
    }
    return path;
}

// The depth test is needed because a point behind the camera can still project into the x and y
// bounds.
bool InViewport(Vec3 point, Vec2 lowest, Vec2 highest) {
    return point.x >= lowest.x && point.x <= highest.x && point.y >= lowest.y && point.y <= highest.y && point.z > 0;
}

}  // namespace

bool RollChance(float chance) { return Random::Range(0.F, 100.F) < chance; }

EnemyBehaviour* FindClosestEnemy(Vec3 origin, std::span<EnemyBehaviour* const> ignoreEnemies, float range) {
    const Game& run = *Game::Current();
    if (run.dayNightManager->IsDay) return nullptr;
    EnemyBehaviour* closest = nullptr;
    for (EnemyBehaviour* enemy : run.enemyManager->aliveEnemies) {
        const float distance = Distance(origin, enemy->Position());
        // The margin applies to the first candidate too. With a range of 10, an enemy at 8 passes
        // the limit of 9.6; after it one at 7.7 fails the new limit of 7.6, and one at 7.5 wins.
        if (distance >= range - kCloserBy || !enemy->IsVisibleByPlayer() || Extensions::Contains(ignoreEnemies, enemy))
            continue;
        closest = enemy;
        range = distance;
    }
    return closest;
}

EnemyList GetEnemiesInRange(Vec3 originPosition, float range) {
    std::vector<Collider*>& colliders = Use<QueryBuffer>().colliders;
    Physics::OverlapSphere(originPosition, range, colliders, MaskOf(Constants::ENEMY_CONTROLLER));
    EnemyList enemies;
    for (const Collider* collider : colliders) {
        if (auto* enemy = collider->gameObject->Get<EnemyBehaviour>()) enemies.push_back(enemy);
    }
    return enemies;
}

bool IsVector3OnScreen(Vec3 worldPosition, const Camera& camera) {
    return InViewport(camera.WorldToViewportPoint(worldPosition), {0, 0}, {1, 1});
}

bool IsVector3OnScreen(Vec3 worldPosition, const Camera& camera, Vec2 screenOffset) {
    // An offset of (0.1, 0.1) accepts x from -0.1 to 1.1 and y from -0.4 to 1.1.
    return InViewport(camera.WorldToViewportPoint(worldPosition), -screenOffset - Vec2{0, kExtraBottomMargin},
                      1.F + screenOffset);
}

Vec2 ConvertWorldPositionToCanvasAnchorPosition(Vec3 worldPosition) {
    const Game& run = *Game::Current();
    return Extensions::WorldToCanvas(*run.uiCanvasRectTransform, worldPosition, *run.CameraRigManager->Camera);
}

bool IsVector3WithinDeviation(Vec3 vectorA, Vec3 vectorB, float deviation) {
    // Compared axis by axis, so the tolerance is a box: with a deviation of 1, a difference of (1,
    // 1, 1) passes though the distance is about 1.73.
    const Vec3 difference = glm::abs(vectorA - vectorB);
    return difference.x <= deviation && difference.y <= deviation && difference.z <= deviation;
}

Path GetParabolicPath(Vec3 start, Vec3 end, float height, float xOffset, int segments) {
    return Arc(start, end, {xOffset, height, 0}, height, segments);
}

Path GetParabolicPathHorizontal(Vec3 start, Vec3 end, float height, float yOffset, int segments) {
    return Arc(start, end, {height, yOffset, 0}, height, segments);
}

Vec3 GetRandomResourceDropForce() {
    const auto draw = [] { return float(Random::Range(-kDropForce, kDropForce)); };
    return {draw(), draw(), draw()};
}

float RoundToDecimals(float value, int decimalsAmount) {
    float scale = 1;
    for (int i = 0; i < decimalsAmount; ++i) scale *= 10;
    // Relies on the default rounding mode: 1.25 to one decimal becomes 12.5, then 12, then 1.2.
    return std::nearbyint(value * scale) / scale;
}

// Testing against 0 rather than 1 also covers negative odd numbers, whose remainder is -1. So 4
// gives 3, 0 gives -1 and -3 stays.
int FloorToUnevenNumber(int number) { return number % 2 != 0 ? number : number - 1; }

void PlayButtonDownAnimation(RectTransform& rect) {
    KillTweens(rect.gameObject);
    // A press that interrupts an earlier tween starts from full size again, while the release
    // starts from whatever scale the press had reached.
    rect.gameObject->SetLocalScale(1);
    TweenScale(*rect.gameObject, 0.9F, 0.1F).SetEase(Ease::InSine).InRealTime();
}

void PlayButtonUpAnimation(RectTransform* rect) {
    if (!rect) return;
    KillTweens(rect->gameObject);
    TweenScale(*rect->gameObject, 1, 0.06F).SetEase(Ease::InSine).InRealTime();
}

void ScrollToElementVertical(const RectTransform& scrollTarget, const RectTransform& viewport,
                             RectTransform& parentContent, float duration) {
    // Never below zero, so content shorter than the viewport stays at the top and the clamp below
    // gets valid bounds.
    const float farthest = std::max(parentContent.Size().y - viewport.Size().y, 0.F);
    // Centres the element. With a viewport of 400 and content of 1000, an element at y = -700
    // scrolls to 500, one at -100 to 0 and one at -950 to the limit of 600.
    const float target = std::abs(scrollTarget.gameObject->LocalPosition().y) - viewport.Size().y / 2;
    KillTweens(parentContent.gameObject);
    TweenAnchoredPosition(parentContent, kAxisY, std::clamp(target, 0.F, farthest), duration)
        .SetEase(Ease::InOutSine)
        .InRealTime();
}

}  // namespace game::Helper
