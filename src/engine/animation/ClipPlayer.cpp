/*
 * Plays a clip straight from its curves, with no baking or blending. `Play` binds the clip's
 * tracks to objects and shows the first frame; each `Advance` then moves `progress`, poses the
 * objects and raises events. `targets` runs parallel to the tracks of the bound clip and remembers
 * the value each channel had before, which offsets build on and which `Bind` puts back when
 * another clip takes over.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/animation/Animations.h"

namespace engine {
namespace {
using Channel = AnimationClip::Channel;

Vec4 Read(const GameObject& object, Channel channel) {
    switch (channel) {
        case Channel::Orientation:
        case Channel::EulerAngles: return Pack(object.LocalRotation());
        case Channel::Scale: return {object.LocalScale(), 0};
        // A Value track also lands here, but its reading is never put back, since `Write` ignores
        // that channel.
        default: return {object.LocalPosition(), 0};
    }
}

void Write(GameObject& object, Channel channel, Vec4 value) {
    switch (channel) {
        case Channel::Position:
        case Channel::Offset: object.SetLocalPosition(Vec3(value)); break;
        case Channel::Orientation:
        case Channel::EulerAngles: object.SetLocalRotation(UnpackRotation(value)); break;
        case Channel::Scale: object.SetLocalScale(Vec3(value)); break;
        case Channel::Value: break;
    }
}
}  // namespace

void ClipPlayer::Play(const AnimationClip* next, Callback onEnd) {
    if (!next) return;
    // Replaying the bound clip keeps its targets and their built values, and saves the search.
    if (next != clip) Bind(*next);
    ended = std::move(onEnd);
    progress = 0;
    playing = true;
    Apply();
}

void ClipPlayer::Stop(const AnimationClip* which) {
    if (which != clip) return;
    playing = false;
    ended = {};
}

void ClipPlayer::OnEnable() {
    Use<Animations>().players.Join(this);
    // A clip started while the player was disabled goes on, and `playOnEnable` does not replace
    // it.
    if (!playing) Play(playOnEnable);
}

void ClipPlayer::OnDisable() {
    Use<Animations>().players.Leave(this);
    Stop();
}

void ClipPlayer::Advance() {
    if (!playing) return;
    const AnimationClip& current = *clip;
    const float from = progress;
    const float to = from + (realTime ? Time::UnscaledDelta() : Time::Delta()) * speed / current.length;
    // `to` itself stays unwrapped for the events: a step from 0.9 to 1.1 spans the loop's seam,
    // while `progress` becomes 0.1.
    progress = current.loops ? to - std::floor(to) : to;
    Apply();

    // Handlers may start another clip, so this one is wound up before any of them runs.
    const bool finished = !current.loops && to > 1;
    // Moved out first, so that the callback runs once and a handler that calls `Play` can store a
    // new one.
    const Callback onEnd = finished ? std::move(ended) : Callback();
    playing = !finished;
    current.ForEachEvent(from, to, [this](NameId name) { OnClipEvent.Raise(name); });
    if (onEnd) onEnd();
    if (finished) OnClipEnded.Raise();
}

void ClipPlayer::Bind(const AnimationClip& next) {
    // This must come before `clip` changes, as the tracks are still the old clip's. It also comes
    // before the new readings, so that an object moved by both clips is read where it was built
    // and not in mid-motion.
    for (size_t i = 0; i < targets.size(); ++i) {
        if (targets[i].object) Write(*targets[i].object, clip->tracks[i].channel, targets[i].built);
    }
    clip = &next;
    targets.clear();
    for (const AnimationClip::Track& track : next.tracks) {
        GameObject* object = FindClipTarget(*gameObject, track.target);
        targets.push_back({object, object ? Read(*object, track.channel) : Vec4(0)});
    }
}

void ClipPlayer::Apply() const {
    for (size_t i = 0; i < targets.size(); ++i) {
        GameObject* object = targets[i].object;
        if (!object) continue;
        const AnimationClip::Track& track = clip->tracks[i];
        const Vec4 value = clip->Evaluate(track, progress * clip->length);
        if (track.channel == Channel::Value) track.set(*object, value.x);
        // Offsets start from the built value each time and so do not pile up: built at 2 with an
        // offset of 0.5, the object is at 2.5.
        Write(*object, track.channel, track.channel == Channel::Offset ? targets[i].built + value : value);
    }
}

}  // namespace engine
