#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace engine {

/// Resumes routines in the order they began. Internal to the core.
class RoutineScheduler : public System {
public:
    ~RoutineScheduler() override;

    RoutineHandle Start(Component& owner, Routine routine);
    void ResumeDue() { Pass(false); }
    void ResumeEndOfFrame() { Pass(true); }
    bool Running(RoutineHandle handle);
    void Stop(RoutineHandle handle);

private:
    struct Entry {
        uint64_t id;
        Routine::Frame frame;
        Ref<Component> owner;
        uint32_t ownerDeactivations;
        bool stopped = false;
        Wait::Kind kind = Wait::Kind::NextFrame;
        uint64_t waitFrame = 0;
        double wakeTime = 0;

        bool Alive() const { return !stopped && owner && owner->deactivations == ownerDeactivations; }
        bool Due() const;
    };

    void Pass(bool endOfFrame);
    void Resume(size_t index);
    Entry* Find(RoutineHandle handle);

    /// By id. A frame is only destroyed between passes, never while its routine may be running.
    std::vector<Entry> entries;
    uint64_t lastId = 0;
};

}  // namespace engine
