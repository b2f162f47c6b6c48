#pragma once

#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class AimRig;
class Animator;
class ClipPlayer;

/// Advances the running animators and clip players, and then applies the aim rigs.
class Animations : public System {
public:
    /// Members are visited in the order they joined, and may join or leave during a visit.
    template <class T>
    class Roster {
    public:
        void Join(T* member) { members.push_back(member); }
        void Leave(T* member) { std::ranges::replace(members, member, nullptr); }
        template <class Visit>
        void ForEach(Visit visit) {
            std::erase(members, nullptr);
            for (size_t i = 0, count = members.size(); i < count; ++i) {
                if (members[i]) visit(*members[i], i);
            }
        }

    private:
        std::vector<T*> members;
    };

    Animations();

    Roster<Animator> animators;
    Roster<ClipPlayer> players;
    Roster<AimRig> rigs;

private:
    void Advance();
};

}  // namespace engine
