#pragma once

#include <array>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/Humanoid.h"
#include "engine/core/Core.h"

namespace engine {

class AnimationClip;
class AnimatorController;
class BakedController;

/// Runs a controller's state machines and poses its object's descendants. Disabling it leaves the bones to others
/// and keeps its states; deactivating its object also takes it back to its first states and weights.
class Animator : public Component {
public:
    /// Add it once the bones are built: it takes their placement as the rest pose. The controller must outlive it.
    explicit Animator(const AnimatorController& animatorController);
    ~Animator() override;

    /// A parameter that the controller never reads is kept all the same.
    void SetFloat(NameId name, float value);
    void SetInteger(NameId name, int value) { SetFloat(name, float(value)); }
    void SetBool(NameId name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetTrigger(NameId name) { SetFloat(name, 1); }
    void ResetTrigger(NameId name) { SetFloat(name, 0); }
    float GetFloat(NameId name) const;
    bool GetBool(NameId name) const { return GetFloat(name) != 0; }

    /// A layer at weight 0 still runs its states and raises its events. A missing layer is ignored.
    void SetLayerWeight(int layer, float weight);
    float GetLayerWeight(int layer) const;

    /// Enters the state at once, with no fade, on the first layer that has it. `progress` is a fraction of it.
    void Play(NameId state, float progress = 0);
    NameId CurrentState(int layer) const;
    bool IsInState(int layer, NameId state) const { return CurrentState(layer) == state; }

    /// Null when the body has no such bone. It searches by name: keep the result.
    GameObject* GetBone(Bone bone) const { return gameObject->Find(BoneName(bone)); }
    /// Poses the bones as the controller's clip of that name has them at that time; false when there is no such clip.
    bool SampleClip(std::string_view clipName, float seconds);
    /// Brings every bone up to date, seen or not: for the moment before physics takes the body over.
    void PoseNow();

    bool realTime = false;
    float speed = 1;
    /// Multiplies the clips' offsets, so that one clip suits tall and short bodies.
    float offsetScale = 1;
    /// Above 0, the body is taken to lie within this distance of the object, and is posed only now and then while
    /// the main camera cannot see that far. States and events run on regardless.
    float cullRadius = 0;
    /// Frames from one pose to the next while in view; a crowd takes turns.
    int poseInterval = 1;

    Event<NameId> OnClipEvent;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Animations;
    class Rewinder;
    struct Machine;
    struct Binding;
    struct Parameter {
        NameId name;
        float value = 0;
    };

    void Advance();
    void TakeTransition(size_t layer);
    void ClearTriggers(uint64_t triggers);
    float ParameterAt(int index, float otherwise) const;
    void AdvanceLayer(size_t layer, float seconds);
    void Enter(size_t layer, size_t state, float fade, float progress);
    void Rewind();
    void Bind();
    void Write(const Vec4* pose);

    const BakedController& controller;
    std::vector<Parameter> parameters;  // the controller's own come first, in its order
    std::vector<Machine> machines;      // one for each layer
    std::vector<Binding> bindings;      // one for each animated object
    std::vector<Vec4> restPose;
    uint64_t takenTriggers = 0;
    bool poseStale = true;  // others may have moved the bones
    bool released = false;  // a final state has played out
};

}  // namespace engine
