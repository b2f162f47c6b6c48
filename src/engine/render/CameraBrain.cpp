/*
 * Each update lets the virtual cameras track, picks the active one and puts the resulting shot on
 * the brain's object and its Camera. A change of active camera starts a blend from the old shot,
 * and `last` always holds what was shown most recently, so that an interrupted blend can carry on
 * from there.
 */
#include "engine/render/CameraBrain.h"

#include "engine/core/Time.h"
#include "engine/render/RenderScene.h"
#include "engine/tween/Ease.h"

namespace engine {
namespace {

constexpr float kShakeDegrees = 0.14F;  // for each unit of amplitude
constexpr float kLongAgo = 1e9F;

/// Smooth and irregular, between -1 and 1.
float Wobble(double cycles, double phase) {
    const double angle = cycles * 2 * kPi;
    // The weights add up to 1, which keeps the sum in range; the uneven rates keep it from
    // repeating soon.
    return float(0.65 * std::sin(angle + phase) + 0.35 * std::sin(angle * 1.73 + phase * 3));
}

}  // namespace

void CameraBrain::OnEnable() { Use<RenderScene>().brains.push_back(this); }
void CameraBrain::OnDisable() { std::erase(Use<RenderScene>().brains, this); }

VirtualCamera* CameraBrain::ActiveVirtualCamera() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : Use<RenderScene>().virtualCameras) {
        if (!best || camera->priority > best->priority) best = camera;
    }
    return best;
}

CameraBrain::Shot CameraBrain::ShotOf(const VirtualCamera& camera) {
    Shot shot{camera.Position(), camera.gameObject->Rotation(), camera.fieldOfView};
    if (camera.noiseAmplitude != 0) {
        const double cycles = Time::Now() * camera.noiseFrequency;
        // Each axis has its own rate and phase, so the three do not swing together.
        const Vec3 wobble{Wobble(cycles, 0), Wobble(cycles * 0.83, 2), Wobble(cycles * 0.61, 4)};
        shot.rotation *= Euler(wobble * camera.noiseAmplitude * kShakeDegrees);
    }
    return shot;
}

void CameraBrain::Update() {
    const float delta = ignoreTimeScale ? Time::UnscaledDelta() : Time::Delta();
    // All of them track, not just the active one, so a camera being left or newly chosen is up to
    // date.
    for (VirtualCamera* camera : Use<RenderScene>().virtualCameras) camera->Track(delta);

    VirtualCamera* active = ActiveVirtualCamera();
    if (!active) return;
    if (active != shown.Get()) {
        // Must be asked before blendAge is reset. In the middle of a blend no single camera
        // matches the picture, so the blend starts from the frozen mix in `origin`.
        leaving = Blending() ? nullptr : shown.Get();
        origin = last;
        // With nothing shown before, the age is past any usual blend, and the picture cuts
        // straight to the camera.
        blendAge = shown ? 0 : kLongAgo;
        shown = active;
    }

    last = ShotOf(*active);
    blendAge += delta;
    if (Blending()) {
        if (leaving) origin = ShotOf(*leaving);
        // Blending() is false for a blendSeconds of 0, so this does not divide by zero. At 1
        // second of 2, the ease is given 0.5.
        const float progress = Evaluate(Ease::InOutSine, blendAge / blendSeconds);
        last = {Lerp(origin.position, last.position, progress), Slerp(origin.rotation, last.rotation, progress),
                Lerp(origin.fieldOfView, last.fieldOfView, progress)};
    }
    gameObject->SetPose(last.position, last.rotation);
    if (Camera* camera = OutputCamera()) camera->fieldOfView = last.fieldOfView;
}

}  // namespace engine
