/*
 * Builds keyframe clips and reads values back from them. Each track call appends one track and
 * returns the clip, so that calls chain. Keys are widened to Vec4, which lets one kind of curve
 * serve vectors, rotations and single numbers. Evaluate turns the blended Vec4 back into what the
 * track's channel means, and FindClipTarget finds the object that a track names.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
// Progress and event times are divided by the length, so it must not be 0.
constexpr float kShortestClip = 0.001F;
}  // namespace

AnimationClip::AnimationClip(std::string clipName, float seconds, Wrap wrap)
    : name(std::move(clipName)), length(std::max(seconds, kShortestClip)), loops(wrap == Wrap::Loop) {}

AnimationClip& AnimationClip::Position(std::string target, const VectorKeys& keys) {
    return AddVectors(std::move(target), Channel::Position, keys);
}

AnimationClip& AnimationClip::Offset(std::string target, const VectorKeys& keys) {
    return AddVectors(std::move(target), Channel::Offset, keys);
}

AnimationClip& AnimationClip::Rotation(std::string target, const VectorKeys& keys) {
    return AddVectors(std::move(target), Channel::EulerAngles, keys);
}

AnimationClip& AnimationClip::Scale(std::string target, const VectorKeys& keys) {
    return AddVectors(std::move(target), Channel::Scale, keys);
}

AnimationClip& AnimationClip::Orientation(std::string target, const std::vector<Key<Quat>>& keys) {
    Curve& curve = tracks.emplace_back(Track{std::move(target), Channel::Orientation}).curve;
    Vec4 last = Pack(kNoRotation);
    for (const Key<Quat>& key : keys) {
        const Vec4 packed = Pack(key.value);
        // A quaternion and its negative are the same rotation, but blending between opposite signs
        // takes the long way round. Each key therefore gets the sign nearer to the key before it:
        // after (0, 0, 0, 1), a key of (0, 0, 0, -1) is stored as (0, 0, 0, 1).
        last = glm::dot(packed, last) < 0 ? -packed : packed;
        curve.Add(key.time, last, key.flow);
    }
    return *this;
}

AnimationClip& AnimationClip::UniformScale(std::string target, const FloatKeys& keys) {
    Curve& curve = tracks.emplace_back(Track{std::move(target), Channel::Scale}).curve;
    for (const Key<float>& key : keys) curve.Add(key.time, Vec4(key.value), key.flow);
    return *this;
}

AnimationClip& AnimationClip::Value(std::string target, Setter set, const FloatKeys& keys) {
    Curve& curve = tracks.emplace_back(Track{std::move(target), Channel::Value, {}, std::move(set)}).curve;
    for (const Key<float>& key : keys) curve.Add(key.time, Vec4(key.value), key.flow);
    return *this;
}

AnimationClip& AnimationClip::Raise(float time, NameId eventName) {
    // Keeps events sorted by time, equal times in the order they were added, because ForEachEvent
    // walks the list as it stands.
    events.insert(std::ranges::upper_bound(events, time, {}, &TimedEvent::time), {time, eventName});
    return *this;
}

AnimationClip& AnimationClip::AddVectors(std::string target, Channel channel, const VectorKeys& keys) {
    Curve& curve = tracks.emplace_back(Track{std::move(target), channel}).curve;
    for (const Key<Vec3>& key : keys) curve.Add(key.time, {key.value, 0}, key.flow);
    return *this;
}

Vec4 AnimationClip::Evaluate(const Track& track, float time) const {
    const Vec4 value = track.curve.At(time, loops);
    // Blending the four numbers shortens a quaternion, so it is brought back to unit length. Euler
    // angles are converted only after blending, or a whole turn would collapse to none.
    if (track.channel == Channel::Orientation) return glm::normalize(value);
    if (track.channel == Channel::EulerAngles) return Pack(Euler(Vec3(value)));
    return value;
}

GameObject* FindClipTarget(GameObject& root, const std::string& target) {
    GameObject* found = target.empty() ? &root : root.Find(target);
    if (!found) Log::Error("A clip animates \"{}\", which is not under \"{}\"", target, root.name);
    return found;
}

}  // namespace engine
