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
    // The queue round a goal is the crowd that stands pressed together there, waiting its turn.
    //
    // Of two that notice each other, the one further from its own goal is behind, the other ahead. One leads the queue
    // (LeadsQueue) if it is no post and either is in the front row, within kFrontRow of where it stops, or was chained
    // to the front row in the last frame. One that has no goal, as after a Teleport until it searches again, has 0 to
    // go, and so counts as in the front row wherever it stands.
    //
    // One is in the queue (JoinQueue) if it touches one ahead of it, within kTouchingGap, that leads the queue; it is
    // then chained as well, and so leads the queue for those behind it in the next frame. Each frame that it is chained
    // restores its grace, kQueueGrace. While it touches others ahead of it but none that leads, it stays in the queue
    // until the grace runs out, but is not chained, so it passes the queue on to no one; once it touches no one ahead,
    // it is out at once and its grace is gone. A front-row walker that touches no one ahead of it leads the queue
    // without being in it. Who is in the queue is settled for the whole crowd before anyone gives way.
    //
    // One in the queue, like one that has arrived, takes the mesh's plain slide instead of working its way past walls,
    // and forgets its wall; and the wall rule of Separate is off between it and any other. How it gives way to others
    // is the same as outside the queue.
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
        bool inQueue = false;       // in the queue round its goal, in this frame
        bool chained = false;       // in the queue through one ahead that leads it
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
    static void JoinQueue(const Neighbours& pair);
    static bool LeadsQueue(const Walker& walker);
    static void GiveWay(const Neighbours& pair);
    static float SideRound(Walker& walker, Vec3 side);
    static void Separate(const Neighbours& pair, float longestPush);
    static void Apply(const Walker& walker, NavMesh* mesh, float seconds);
    static void Remember(PathAgent& agent, bool wayOpen, Vec3 position, Vec3 step);

    std::vector<PathAgent*> agents;
    std::vector<Walker> walkers;
    std::vector<Neighbours> neighbours;
};

}  // namespace engine
