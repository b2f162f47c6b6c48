/*
 * Runs coroutines in slices. Start runs a routine up to its first wait, Resume records what it
 * waits for, and each Pass resumes the entries that are due. Ending, stopping or losing the owner
 * only makes an entry not Alive; the end-of-frame pass later destroys its frame and erases it.
 * Until then indices and frames stay valid, even when a routine starts or stops others.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Time.h"

namespace engine {
namespace {

// A wait of a whole number of frames must not lose a frame to rounding.
constexpr double kTimeTolerance = 1e-5;

/// Spare coroutine frames, by size.
struct FramePool {
    static constexpr size_t kGrain = 128;
    std::array<std::vector<void*>, 16> spare;

    ~FramePool() {
        for (const auto& frames : spare) {
            for (void* frame : frames) ::operator delete(frame);
        }
    }
} framePool;

}  // namespace

void* Routine::promise_type::operator new(size_t size) {
    // A size of 300 falls in grade 2 and gets a block of 384 bytes, so any frame of that grade can
    // reuse it. From 2048 bytes on, frames are not pooled.
    const size_t grade = size / FramePool::kGrain;
    if (grade >= framePool.spare.size() || framePool.spare[grade].empty()) {
        return ::operator new((grade + 1) * FramePool::kGrain);
    }
    void* frame = framePool.spare[grade].back();
    framePool.spare[grade].pop_back();
    return frame;
}

void Routine::promise_type::operator delete(void* frame, size_t size) {
    const size_t grade = size / FramePool::kGrain;
    if (grade < framePool.spare.size()) {
        framePool.spare[grade].push_back(frame);
    } else {
        ::operator delete(frame);
    }
}

bool RoutineHandle::Running() const { return id != 0 && Use<RoutineScheduler>().Running(*this); }

void RoutineHandle::Stop() {
    if (id != 0) Use<RoutineScheduler>().Stop(*this);
    id = 0;
}

RoutineScheduler::~RoutineScheduler() {
    for (const Entry& entry : entries) entry.frame.destroy();
}

RoutineHandle RoutineScheduler::Start(Component& owner, Routine routine) {
    RoutineHandle handle;
    // A refused routine keeps its frame, which its own destructor then frees.
    if (!routine.frame || !owner.gameObject->ActiveInHierarchy()) return handle;
    handle.id = ++lastId;
    // Taking the frame out leaves the Routine empty, so it is not destroyed twice. The saved count
    // ends the routine once the owner's deactivations change.
    entries.push_back({handle.id, std::exchange(routine.frame, {}), &owner, owner.deactivations});
    Resume(entries.size() - 1);
    return handle;
}

bool RoutineScheduler::Entry::Due() const {
    // Even a wait of 0 seconds lasts until a later frame.
    const bool laterFrame = Time::FrameCount() > waitFrame;
    switch (kind) {
        case Wait::Kind::GameTime: return laterFrame && Time::Now() + kTimeTolerance >= wakeTime;
        case Wait::Kind::RealTime: return laterFrame && Time::UnscaledNow() + kTimeTolerance >= wakeTime;
        case Wait::Kind::NextFrame: return laterFrame;
        case Wait::Kind::EndOfFrame: return true;
        case Wait::Kind::Condition: return frame.promise().wait.condition();
    }
    return false;
}

void RoutineScheduler::Pass(bool endOfFrame) {
    // The count is fixed first: routines started during the pass have already run their first
    // slice and must not run again in it.
    for (size_t i = 0, count = entries.size(); i < count; ++i) {
        const Entry& entry = entries[i];
        if ((entry.kind == Wait::Kind::EndOfFrame) == endOfFrame && entry.Alive() && entry.Due()) Resume(i);
    }
    if (!endOfFrame) return;
    std::erase_if(entries, [](const Entry& entry) {
        if (entry.Alive()) return false;
        entry.frame.destroy();
        return true;
    });
}

void RoutineScheduler::Resume(size_t index) {
    const Routine::Frame frame = entries[index].frame;
    frame.resume();
    Entry& entry = entries[index];  // only now: the routine may have started others
    if (frame.done()) {
        // The finished frame is suspended at its end and still has to be destroyed by the sweep in
        // Pass.
        entry.stopped = true;
        return;
    }
    const Wait& wait = frame.promise().wait;
    entry.kind = wait.kind;
    entry.waitFrame = Time::FrameCount();
    entry.wakeTime = (wait.kind == Wait::Kind::RealTime ? Time::UnscaledNow() : Time::Now()) + wait.seconds;
}

RoutineScheduler::Entry* RoutineScheduler::Find(RoutineHandle handle) {
    // Binary search works because Start appends rising ids and erasing keeps their order.
    const auto found = std::ranges::lower_bound(entries, handle.id, {}, &Entry::id);
    return found != entries.end() && found->id == handle.id ? &*found : nullptr;
}

bool RoutineScheduler::Running(RoutineHandle handle) {
    const Entry* entry = Find(handle);
    return entry && entry->Alive();
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    // Only a mark, since a routine stopping itself is still running on this frame.
    if (Entry* entry = Find(handle)) entry->stopped = true;
}

}  // namespace engine
