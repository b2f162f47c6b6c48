/*
 * Builds the tweens that move, turn, scale and punch a Transform or send it along a path, and
 * computes the value each shows. The factories wrap a getter and a setter in closures, then may
 * change the motion, which is safe to do late because nothing reads it before the tween is first
 * shown. Apply later reads the start value, works out the true end for that motion and writes the
 * eased result.
 */
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

using Motion = TweenState::Motion;

constexpr int kSamplesPerSpan = 10;

Tween WithMotion(Tween tween, Motion motion) {
    Use<Tweens>().Find(tween)->settings.motion = motion;
    return tween;
}

/// Tweens a Vec3 of the object, given as a getter and a setter.
template <auto Get, auto Set>
Tween TweenPlacement(Transform& object, Vec3 to, float seconds) {
    return TweenValue(
        &object, [&object] { return (object.*Get)(); }, [&object](Vec3 value) { (object.*Set)(value); }, to, seconds);
}

template <auto Get, auto Set>
Tween TweenPlacement(Transform& object, Axis axis, float to, float seconds) {
    // Reads the whole vector again at each write, so that other tweens or code can move the other
    // two axes meanwhile.
    const auto write = [&object, axis](float value) {
        Vec3 whole = (object.*Get)();
        whole[axis] = value;
        (object.*Set)(whole);
    };
    return TweenValue(
        &object, [&object, axis] { return (object.*Get)()[axis]; }, write, to, seconds);
}

constexpr auto kSetScale = static_cast<void (Transform::*)(Vec3)>(&Transform::SetLocalScale);

// Makes a punch of an ordinary tween, whose `to` is from now on the offset to swing by, not an end
// value.
Tween AsPunch(Tween tween, int vibrato, float elasticity) {
    TweenState::Settings& settings = Use<Tweens>().Find(tween)->settings;
    settings.motion = Motion::Punch;
    // At least two, as the last swing is the return to rest. A vibrato of 10 over 0.5 seconds
    // gives 5.
    settings.swings = std::max(2, int(float(vibrato) * settings.duration));
    settings.elasticity = Clamp01(elasticity);
    return tween;
}

/// How much of the punch shows at t. Each swing is slower and smaller than the last, and is eased by itself.
float PunchAt(const TweenState::Settings& settings, float t) {
    const auto reach = [&settings](int swing) {
        // Before the first swing and at the end of the last one nothing of the punch shows.
        if (swing < 0 || swing >= settings.swings - 1) return 0.F;
        const float decayed = 1 - float(swing) / float(settings.swings);
        return swing % 2 == 0 ? decayed : -decayed * settings.elasticity;
    };
    // Swing n, counted from 0, lasts n + 1 beats, so 5 swings take 15. At t = 0.5 that is beat
    // 7.5; the loop takes off 1, 2 and 3, which leaves 1.5 of the 4 beats of swing 3, on its way
    // from 0.6 to -0.4 times the elasticity.
    float beats = t * float(settings.swings * (settings.swings + 1)) / 2;
    int swing = 0;
    while (swing < settings.swings - 1 && beats > float(swing + 1)) beats -= float(++swing);
    return glm::mix(reach(swing - 1), reach(swing), Evaluate(settings.ease, beats / float(swing + 1)));
}

// Runs from b at t = 0 to c at t = 1; a and d only shape the bend.
Vec3 CatmullRom(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
    return b + 0.5F * t * (c - a + t * (2.F * a - 5.F * b + 4.F * c - d + t * (3.F * (b - c) + d - a)));
}

Vec3 PointAlong(const std::vector<Vec4>& path, float fraction) {
    const float distance = Clamp01(fraction) * path.back().w;
    // The search leaves out the first and last samples, so `next` has a sample before it and falls
    // back to the last one. The path needs at least two samples.
    const auto next = std::lower_bound(path.begin() + 1, path.end() - 1, distance,
                                       [](const Vec4& sample, float wanted) { return sample.w < wanted; });
    const Vec4 previous = *(next - 1);
    // Samples at the same distance, as from repeated points, would divide by zero; the later one
    // is taken instead.
    return Lerp(Vec3(previous), Vec3(*next),
                next->w > previous.w ? (distance - previous.w) / (next->w - previous.w) : 1);
}

}  // namespace

void TweenState::Apply(float t) {
    // The start is read once, at the first showing, and later cycles keep it.
    if (!std::exchange(settings.begun, true) && read) {
        settings.from = read();
        if (settings.motion == Motion::By) settings.to += settings.from;
        for (int i = 0; i < 3 && settings.motion == Motion::TurnTo; ++i) {
            // From 350 to 10 degrees the end becomes 370, so the turn is 20 degrees forward and
            // not 340 back.
            settings.to[i] = settings.from[i] + DeltaAngle(settings.from[i], settings.to[i]);
        }
    }
    if (settings.motion == Motion::Punch) {
        write(settings.from + settings.to * PunchAt(settings, t));
        return;
    }
    float progress = Evaluate(settings.ease, t);
    // Each finished cycle adds the whole change once more: a quarter into the third cycle, linear
    // progress is 2.25.
    if (settings.loopKind == LoopKind::Incremental) progress += float(settings.cycle);
    // Writes the end value itself, free of rounding.
    write(progress == 1 ? settings.to : settings.from + (settings.to - settings.from) * progress);
}

Tween TweenPosition(Transform& object, Vec3 to, float seconds) {
    return TweenPlacement<&Transform::Position, &Transform::SetPosition>(object, to, seconds);
}
Tween TweenPosition(Transform& object, Axis axis, float to, float seconds) {
    return TweenPlacement<&Transform::Position, &Transform::SetPosition>(object, axis, to, seconds);
}
Tween TweenLocalPosition(Transform& object, Vec3 to, float seconds) {
    return TweenPlacement<&Transform::LocalPosition, &Transform::SetLocalPosition>(object, to, seconds);
}
Tween TweenLocalPosition(Transform& object, Axis axis, float to, float seconds) {
    return TweenPlacement<&Transform::LocalPosition, &Transform::SetLocalPosition>(object, axis, to, seconds);
}
Tween TweenScale(Transform& object, Vec3 to, float seconds) {
    return TweenPlacement<&Transform::LocalScale, kSetScale>(object, to, seconds);
}
Tween TweenScale(Transform& object, float to, float seconds) { return TweenScale(object, kOne * to, seconds); }
Tween TweenScale(Transform& object, Axis axis, float to, float seconds) {
    return TweenPlacement<&Transform::LocalScale, kSetScale>(object, axis, to, seconds);
}
Tween TweenRotation(Transform& object, Vec3 degrees, float seconds) {
    return WithMotion(TweenPlacement<&Transform::EulerAngles, &Transform::SetEuler>(object, degrees, seconds),
                      Motion::TurnTo);
}
Tween TweenLocalRotation(Transform& object, Vec3 degrees, float seconds) {
    // TurnTo replaces the By that TweenSpin has set, before the first showing could add the start
    // to the end.
    return WithMotion(TweenSpin(object, degrees, seconds), Motion::TurnTo);
}
Tween TweenSpin(Transform& object, Vec3 degrees, float seconds) {
    return WithMotion(TweenPlacement<&Transform::LocalEuler, &Transform::SetLocalEuler>(object, degrees, seconds),
                      Motion::By);
}

Tween PunchScale(Transform& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return AsPunch(TweenScale(object, punch, seconds), vibrato, elasticity);
}
Tween PunchRotation(Transform& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    // Punch replaces By here too, so the punch stays an offset.
    return AsPunch(TweenSpin(object, punch, seconds), vibrato, elasticity);
}
Tween PunchPosition(Transform& object, Vec3 punch, float seconds, int vibrato, float elasticity) {
    return AsPunch(TweenLocalPosition(object, punch, seconds), vibrato, elasticity);
}

Tween TweenPath(Transform& object, std::span<const Vec3> points, float seconds, float lookAhead) {
    // Without a reader the start stays 0, so x carries the eased progress from 0 to 1.
    const Tween tween = TweenVector(&object, {}, {}, Vec4{1}, seconds);
    TweenState& state = *Use<Tweens>().Find(tween);
    std::vector<Vec4>& path = state.path;
    path.reserve(points.size() * kSamplesPerSpan);
    // Also drops samples left by an earlier tween in this slot, since Update does not clear the
    // path.
    path.assign(1, Vec4(points.front(), 0));
    const int last = int(points.size()) - 1;
    // The first and last points stand in for the neighbours that the end spans lack.
    const auto at = [&](int index) { return points[size_t(std::clamp(index, 0, last))]; };
    for (int span = 0; span < last; ++span) {
        for (int step = 1; step <= kSamplesPerSpan; ++step) {
            const Vec3 point =
                CatmullRom(at(span - 1), at(span), at(span + 1), at(span + 2), float(step) / kSamplesPerSpan);
            // w adds up the straight distances between samples, which lets PointAlong move at even
            // speed.
            path.emplace_back(point, path.back().w + Distance(Vec3(path.back()), point));
        }
    }
    // Holding the path by reference works because the pool never moves a state.
    state.write = [&object, &path, lookAhead](Vec4 progress) {
        object.SetPosition(PointAlong(path, progress.x));
        if (lookAhead > 0) object.LookAt(PointAlong(path, progress.x + lookAhead));
    };
    return tween;
}

}  // namespace engine
