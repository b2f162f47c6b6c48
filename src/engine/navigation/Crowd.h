#pragma once

#include <vector>

#include "engine/navigation/PathAgent.h"

namespace engine {

class NavMesh;

/// Moves all running agents together, so that they flow round each other and queue instead of pushing through.
class Crowd {
public:
    void Add(PathAgent& agent);
    void Remove(PathAgent& agent);
    void OnMeshChanged(NavMesh& mesh);
    void OnMeshReplaced();
    void Move(NavMesh* mesh, float seconds);

private:
    struct Walker {
        PathAgent* agent = nullptr;
        Vec3 position = kZero;
        Vec3 facing = kZero;  // where it wants to look
        Vec3 wanted = kZero;  // velocity
        Vec3 step = kZero;
        float radius = 0;  // 0 without avoidance
        float weight = 1;
        float remaining = 0;        // straight to its goal
        bool post = false;          // stands still, and the others walk round it
        bool queueing = false;      // in the crowd round its goal
        bool chained = false;       // touching the front row, or one ahead that queues
        bool roundingPost = false;  // still giving way to a post
    };
    struct Neighbours {
        Walker* behind;  // the one further from its goal, which gives way
        Walker* ahead;
        Vec3 towards;
        float gap;
    };

    static Walker Plan(PathAgent& agent, NavMesh* mesh, float seconds);
    void FindNeighbours();
    static void GiveWay(const Neighbours& pair);
    static float SideRound(Walker& walker, Vec3 side);
    static bool InQueue(const Walker& walker);
    static void Separate(const Neighbours& pair, float longestPush);
    static void Apply(const Walker& walker, NavMesh* mesh, float seconds);
    static void Remember(PathAgent& agent, bool wayOpen, Vec3 position, Vec3 step);

    std::vector<PathAgent*> agents;
    std::vector<Walker> walkers;
    std::vector<Neighbours> neighbours;
};

}  // namespace engine
