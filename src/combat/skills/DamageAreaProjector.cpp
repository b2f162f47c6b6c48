/*
 * Keeps a ground marker under a followed object and fills it as a countdown runs. Setup resets the
 * age and draws the first frame; OnFrame then advances the age, redraws and trails the target.
 * Release, called by whoever placed the marker, or daylight ends it.
 */
#include "combat/skills/DamageAreaProjector.h"

#include "combat/RunAccess.h"
#include "engine/render/Decal.h"

namespace game {
namespace {
constexpr float kHeight = 0.2F;
constexpr float kFadeIn = 0.25F;  // seconds
constexpr float kAreaAlpha = 0.14F;
constexpr float kFillAlpha = 0.3F;
}  // namespace

void DamageAreaProjector::Setup(GameObject* followed, float blastRadius, float speed, float fillSeconds,
                                float fillDelaySeconds, bool friendly) {
    target = followed;
    radius = blastRadius;
    followSpeed = speed;
    fillDuration = fillSeconds;
    fillDelay = fillDelaySeconds;
    gameObject->SetLocalEuler({90, 0, 0});
    if (followed) gameObject->SetPosition(followed->Position());

    const Color color = friendly ? friendlyColor : enemyColor;
    outline->color = color;
    area->color = color.WithAlpha(kAreaAlpha);
    fill->color = color.WithAlpha(kFillAlpha);
    outline->size = area->size = Vec2(2 * radius);
    age = 0;
    ShowFill();
}

void DamageAreaProjector::Release(const GameObject& followed) {
    if (target == &followed) Disable();
}

void DamageAreaProjector::OnFrame() {
    age += Time::Delta();
    ShowFill();
    if (target) {
        // Covers a share of the remaining gap: at speed 10 and a 0.02 s frame, a fifth. Without a
        // target the marker stays put.
        gameObject->SetPosition(Lerp(Position(), WithY(target->Position(), kHeight), Time::Delta() * followSpeed));
    }
    if (Game::Current() && run::IsDay()) Disable();
}

void DamageAreaProjector::ShowFill() {
    // With a fill of 2 s and no delay, age 1 gives 0.5. A duration of 0 shows it full at once and
    // avoids the division.
    const float progress = fillDuration > 0 ? Clamp01((age - fillDelay) / fillDuration) : 1;
    fill->size = area->size * progress;
    const float shown = Clamp01(age / kFadeIn);
    outline->fadeFactor = area->fadeFactor = fill->fadeFactor = shown * shown;
}

}  // namespace game
