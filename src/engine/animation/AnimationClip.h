#pragma once

#include <string>
#include <vector>

#include "engine/animation/Curve.h"
#include "engine/core/Function.h"
#include "engine/core/NameId.h"

namespace engine {

class GameObject;

enum class Wrap { Once, Loop };

/// Keyframes and events for an object and its descendants, which it finds by name ("" is the object itself).
/// Build each clip once and keep it in a static:
///
///     static const AnimationClip clip = AnimationClip("Open", 0.6F)
///         .Rotation("Lid", {{0, kZero}, {0.4F, {-110, 0, 0}, Flow::Overshoot}})
///         .Value("Glow", [](GameObject& glow, float v) { glow.Get<Light>()->intensity = v; }, {{0, 0}, {0.6F, 2}})
///         .Raise(0.2F, "OnLidUp");
class AnimationClip {
public:
    using Setter = Function<void(GameObject& target, float value)>;
    using VectorKeys = std::vector<Key<Vec3>>;
    using FloatKeys = std::vector<Key<float>>;

    enum class Channel : uint8_t { Position, Offset, Orientation, EulerAngles, Scale, Value };
    struct Track {
        std::string target;
        Channel channel = Channel::Position;
        Curve curve;
        Setter set;
    };
    struct TimedEvent {
        float time = 0;
        NameId name;
    };

    AnimationClip(std::string clipName, float seconds, Wrap wrap = Wrap::Once);

    /// Local position.
    AnimationClip& Position(std::string target, const VectorKeys& keys);
    /// Added to the local position at which the target was built.
    AnimationClip& Offset(std::string target, const VectorKeys& keys);
    /// Local Euler angles, blended as numbers, so 0 to 360 is a whole turn.
    AnimationClip& Rotation(std::string target, const VectorKeys& keys);
    /// Local rotation, the short way from key to key.
    AnimationClip& Orientation(std::string target, const std::vector<Key<Quat>>& keys);
    AnimationClip& Scale(std::string target, const VectorKeys& keys);
    AnimationClip& UniformScale(std::string target, const FloatKeys& keys);
    /// Any number: an alpha, a fill, an anchored position. Only a ClipPlayer plays these.
    AnimationClip& Value(std::string target, Setter set, const FloatKeys& keys);
    AnimationClip& Raise(float time, NameId eventName);

    /// The track's value; a rotation of either kind comes as a unit quaternion's (x, y, z, w).
    Vec4 Evaluate(const Track& track, float time) const;

    /// Calls `raise` with each event in [from, to), in order. Both count plays of the clip: 1.5 is half-way through
    /// the second. An event at the very end of a clip that plays once comes when the end is passed.
    template <class Listener>
    void ForEachEvent(float from, float to, Listener raise) const {
        if (events.empty()) return;
        for (int play = loops ? FloorToInt(from) : 0, last = loops ? FloorToInt(to) : 0; play <= last; ++play) {
            for (const TimedEvent& event : events) {
                const float at = float(play) + event.time / length;
                if (at >= from && at < to) raise(event.name);
            }
        }
    }

    std::string name;
    float length;  // seconds, above 0
    bool loops;
    std::vector<Track> tracks;
    std::vector<TimedEvent> events;

private:
    AnimationClip& AddVectors(std::string target, Channel channel, const VectorKeys& keys);
};

inline Vec4 Pack(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
inline Quat UnpackRotation(Vec4 packed) { return {packed.w, packed.x, packed.y, packed.z}; }

/// The object that a track names, under `root`; null, with an error logged, when there is none.
GameObject* FindClipTarget(GameObject& root, const std::string& target);

}  // namespace engine
