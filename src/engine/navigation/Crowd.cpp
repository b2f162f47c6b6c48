#include "engine/navigation/Crowd.h"

#include "engine/navigation/Route.h"

namespace engine {
namespace {

constexpr float kResponse = 10;  // how quickly the velocity follows the wish, per second
constexpr float kBrakingDistance = 0.4F;
constexpr float kBackwardsPace = 0.35F;  // share of the speed while facing the wrong way
constexpr float kNoticeGap = 0.7F;       // between two bodies
constexpr float kClosingTime = 0.3F;     // the gap to the one ahead closes no faster than this
constexpr float kSidestep = 1.1F;        // speed for walking round, for each unit of speed that is blocked
constexpr float kPushSpeed = 3;          // at which overlapping bodies part
constexpr int kPasses = 6;
constexpr float kTouchingGap = 0.25F;  // further apart than this, two cannot meet within a usual frame
constexpr float kFrontRow = 0.5F;      // further out than where it stops, pushed there by those behind
constexpr float kQueueGrace = 0.5F;    // seconds
constexpr float kRightOfWay = 1.5F;    // the one ahead counts as this much heavier, or the front is crushed
constexpr float kPostWeight = 1e6F;
constexpr float kHeldStep = 1e-4F;    // shorter than this, what the mesh took from a step is rounding
constexpr float kHeldThatWay = 0.5F;  // the share of a held step along a side for a wall to hold that side
constexpr float kHeldByWall = 0.5F;   // a push this near the way a wall held it back goes into that wall
constexpr float kHeadOn = 0.3F;       // leaning less than this to either side, it could step round on either
constexpr float kWallReach = 0.3F;    // further than this from where a wall held it, that wall is not in its way
constexpr size_t kNeighbourRoom = 1024;

}  // namespace

void Crowd::Add(PathAgent& agent) {
    agents.push_back(&agent);
    walkers.reserve(agents.capacity());
    neighbours.reserve(kNeighbourRoom);
}

void Crowd::Remove(PathAgent& agent) { std::erase(agents, &agent); }

void Crowd::OnMeshChanged(NavMesh& mesh) {
    for (const PathAgent* agent : agents) {
        if (!agent->route->StillValid(mesh)) agent->route->Invalidate();
    }
}

void Crowd::OnMeshReplaced() {
    for (const PathAgent* agent : agents) agent->route->Invalidate();
}

void Crowd::Move(NavMesh* mesh, float seconds) {
    if (seconds <= 0) return;
    walkers.clear();
    for (PathAgent* agent : agents) {
        if (agent->canMove || agent->canRotate) {
            walkers.push_back(Plan(*agent, mesh, seconds));
        } else {
            agent->ForgetSteering();
            if (!agent->avoidance) continue;
            agent->avoidance->speed = 0;
            // Standing still with its avoidance on, it is a post that the others walk round.
            if (!agent->avoidance->Running()) continue;
            walkers.push_back({.agent = agent,
                               .position = Flat(agent->Position()),
                               .radius = agent->avoidance->radius,
                               .weight = kPostWeight,
                               .post = true});
        }
    }

    FindNeighbours();
    for (const Neighbours& pair : neighbours) JoinQueue(pair);
    for (const Neighbours& pair : neighbours) GiveWay(pair);
    for (const Walker& walker : walkers) {
        if (!walker.roundingPost) walker.agent->aside = kZero;
    }
    for (Walker& walker : walkers) {
        PathAgent& agent = *walker.agent;
        const Vec3 wanted = ClampLength(walker.wanted, agent.maxSpeed);
        agent.drive = agent.canMove ? Lerp(agent.drive, wanted, kResponse * seconds) : kZero;
        walker.step = agent.drive * seconds;
    }
    std::erase_if(neighbours, [](const Neighbours& pair) { return pair.gap > kTouchingGap; });
    for (int pass = 0; pass < kPasses; ++pass) {
        for (const Neighbours& pair : neighbours) Separate(pair, kPushSpeed * seconds);
    }
    for (const Walker& walker : walkers) Apply(walker, mesh, seconds);
}

Crowd::Walker Crowd::Plan(PathAgent& agent, NavMesh* mesh, float seconds) {
    Route& route = *agent.route;
    if (std::exchange(agent.searchWanted, false)) route.SetGoal(agent.destination);
    route.Update(mesh, agent.Position());

    Walker walker{&agent, Flat(agent.Position())};
    if (agent.avoidance && agent.avoidance->Running()) {
        walker.radius = agent.avoidance->radius;
        walker.weight = agent.avoidance->weight;
    }
    if (!route.HasGoal()) return walker;

    walker.remaining = Distance(walker.position, route.Goal());
    const Route::Leg leg = route.NextLeg(mesh, seconds);
    float pace = 1;
    if (leg.last) {
        // The path may end short of a goal that stands close to an obstacle.
        const float left = std::min(walker.remaining - agent.endReachedDistance, Distance(walker.position, leg.corner));
        pace = Clamp01(left / kBrakingDistance);
    }

    const Vec3 heading = Direction(walker.position, leg.corner);
    walker.facing = pace < 1 ? Direction(walker.position, route.Goal()) : heading;
    if (agent.canRotate) pace *= Lerp(kBackwardsPace, 1, Dot(heading, agent.Forward()) + 0.3F);
    if (agent.canMove) walker.wanted = heading * (agent.maxSpeed * pace);
    return walker;
}

void Crowd::FindNeighbours() {
    neighbours.clear();
    for (auto a = walkers.begin(); a != walkers.end(); ++a) {
        if (a->radius == 0) continue;
        for (auto b = a + 1; b != walkers.end(); ++b) {
            const float x = a->position.x - b->position.x;
            const float z = a->position.z - b->position.z;
            const float reach = a->radius + b->radius + kNoticeGap;
            if (x * x + z * z >= reach * reach || b->radius == 0) continue;
            Walker* behind = &*a;
            Walker* ahead = &*b;
            if (behind->remaining < ahead->remaining) std::swap(behind, ahead);
            const Vec3 apart = ahead->position - behind->position;
            neighbours.push_back({behind, ahead, Normalized(apart), Length(apart) - a->radius - b->radius});
        }
    }
}

void Crowd::GiveWay(const Neighbours& pair) {
    Walker& walker = *pair.behind;
    const Walker& ahead = *pair.ahead;
    // It keeps its side until no post is in front of it, even where one lets it by for a moment.
    if (ahead.post && !IsZero(walker.agent->aside) && Dot(pair.towards, walker.facing) > 0) walker.roundingPost = true;
    const float allowed = pair.gap / kClosingTime + std::max(0.F, Dot(ahead.agent->velocity, pair.towards));
    const float blocked = Dot(walker.wanted, pair.towards) - std::max(0.F, allowed);
    if (blocked <= 0) return;
    Vec3 side{pair.towards.z, 0, -pair.towards.x};
    if (ahead.post) {
        side *= SideRound(walker, side);
    } else {
        const float lean = Dot(walker.facing, side);
        if (lean < 0) side = -side;
        // Head on, either side would do, but not one into a wall that has just held it back.
        if (std::abs(lean) < kHeadOn && Dot(side, walker.agent->wall) > 0) side = -side;
    }
    walker.wanted += (side * kSidestep - pair.towards) * blocked;
}

// As the front row shifts, the chain to it breaks for moments, so one that still touches one ahead of it stays in the
// queue a while; but only the chain passes the queue on, so a group left standing where it no longer leads breaks up
// at once.
void Crowd::JoinQueue(const Neighbours& pair) {
    if (pair.gap >= kTouchingGap) return;
    Walker& walker = *pair.behind;
    if (LeadsQueue(*pair.ahead)) walker.inQueue = walker.chained = true;
    if (walker.agent->queueGrace > 0) walker.inQueue = true;
}

// A post leads no queue: those behind it are to go round it.
bool Crowd::LeadsQueue(const Walker& walker) {
    return !walker.post &&
           (walker.agent->chainedLastFrame || walker.remaining < walker.agent->endReachedDistance + kFrontRow);
}

// Head on, the side that it leans to would change with every little turn, and it would step to and fro in front of a
// post, or between posts. So it keeps the first way aside, round every post, unless a wall holds it back that way.
float Crowd::SideRound(Walker& walker, Vec3 side) {
    PathAgent& agent = *walker.agent;
    if (IsZero(agent.aside)) agent.aside = Dot(walker.facing, side) < 0 ? -side : side;
    if (Dot(Normalized(agent.held), agent.aside) > kHeldThatWay) agent.aside = -agent.aside;
    walker.roundingPost = true;
    return Dot(side, agent.aside) < 0 ? -1.F : 1.F;
}

void Crowd::Separate(const Neighbours& pair, float longestPush) {
    Walker& a = *pair.behind;
    Walker& b = *pair.ahead;
    const Vec3 apart = b.position + b.step - a.position - a.step;
    const float overlap = a.radius + b.radius - Length(apart);
    if (overlap <= 0) return;
    const Vec3 direction = IsZero(apart) ? kRight : Normalized(apart);
    // A wall takes no push: the mesh would refuse it, and it would only cancel the other's walk. So the other gives
    // all the room, and where neither can, their own ways carry them past each other.
    // In the queue round a goal, both take their usual shares: there the rule would only keep the crowd moving. Against
    // a post too, which takes no step: one that gave it all the room would stay inside it.
    const bool free = !a.inQueue && !b.inQueue && !b.post;
    const bool aHeld = free && Dot(-direction, a.agent->wall) > kHeldByWall;
    const bool bHeld = free && Dot(direction, b.agent->wall) > kHeldByWall;
    if (aHeld && bHeld) return;
    float share = b.weight * kRightOfWay / (a.weight + b.weight * kRightOfWay);
    if (aHeld || bHeld) share = aHeld ? 0 : 1;
    const Vec3 push = direction * std::min(overlap, longestPush);
    a.step -= push * share;
    b.step += push * (1 - share);
}

// The wall is kept until a step goes its way freely, or the walker has left the place where it was held: forgotten at
// once, it would be pushed into every other frame, and two bodies between walls would take turns at being held and
// never part. One that queues or has arrived forgets it, and so is pushed by the crowd as it comes and rests with it.
void Crowd::Remember(PathAgent& agent, bool wayOpen, Vec3 position, Vec3 step) {
    if (!wayOpen || Distance(position, agent.wallAt) > kWallReach || Dot(step, agent.wall) > kHeldStep)
        agent.wall = kZero;
    if (wayOpen && !IsZero(agent.held)) {
        agent.wall = Normalized(agent.held);
        agent.wallAt = position;
    }
}

void Crowd::Apply(const Walker& walker, NavMesh* mesh, float seconds) {
    PathAgent& agent = *walker.agent;
    if (!agent.canMove && !agent.canRotate) return;
    Vec3 position = agent.Position();
    agent.velocity = kZero;
    if (agent.canMove) {
        Vec3 step = walker.step;
        // Those behind must not press the front row onto the goal.
        if (walker.remaining < agent.endReachedDistance)
            step -= walker.facing * std::max(0.F, Dot(step - agent.drive * seconds, walker.facing));
        // Only one that neither queues nor has arrived works its way past walls that hold it.
        const bool wayOpen = !walker.inQueue && walker.remaining >= agent.endReachedDistance;
        position = agent.route->Move(mesh, step, agent.maxSpeed * seconds, wayOpen);
        agent.velocity = (position - walker.position) / seconds;
        const Vec3 held = walker.position + step - position;
        agent.held = Length(held) > kHeldStep ? held : kZero;
        agent.chainedLastFrame = walker.chained;
        agent.queueGrace = walker.chained ? kQueueGrace : walker.inQueue ? agent.queueGrace - seconds : 0;
        Remember(agent, wayOpen, position, step);
    }
    if (agent.avoidance) agent.avoidance->speed = std::min(Length(agent.velocity), agent.maxSpeed);

    Quat rotation = agent.gameObject->Rotation();
    if (agent.canRotate && !IsZero(walker.facing)) {
        const float yaw = YawOf(agent.Forward());
        const float most = agent.rotationSpeed * seconds;
        rotation = Yaw(yaw + std::clamp(DeltaAngle(yaw, YawOf(walker.facing)), -most, most));
    }
    agent.gameObject->SetPose(position, rotation);
}

}  // namespace engine
