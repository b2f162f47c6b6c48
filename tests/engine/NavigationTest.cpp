#include <gtest/gtest.h>

#include <numeric>

#include "engine/navigation/NavFootprint.h"
#include "engine/navigation/NavGraph.h"
#include "engine/navigation/PathAgent.h"
#include "support/Harness.h"

namespace game {
namespace {

class NavigationTest : public testing::Test {
protected:
    /// An island of hexagons 8 apart, two rings wide.
    NavigationTest() {
        graph.scanRoot = &map;
        for (int q = -2; q <= 2; ++q) {
            for (int r = -2; r <= 2; ++r) {
                if (std::abs(q + r) > 2) continue;
                GameObject& tile = Place(map, (kRight * float(q) + Yaw(-60) * kRight * float(r)) * 8.F);
                tile.SetRotation(Yaw(60.F * float(q)));
                tile.Add<NavGround>(8 / std::sqrt(3.F));
            }
        }
    }

    static GameObject& Place(GameObject& parent, Vec3 position) {
        GameObject& thing = parent.AddChild("thing");
        thing.SetPosition(position);
        return thing;
    }
    static PathAgent& Send(Vec3 from, Vec3 to) {
        GameObject& walker = Place(Harness::Root(), from);
        walker.Add<AvoidanceController>();
        auto& agent = walker.Add<PathAgent>();
        agent.destination = to;
        agent.SearchPath();
        return agent;
    }
    bool Open(Vec3 point) const { return Distance(graph.NearestPoint(point).value_or(kUp), point) < 0.01F; }
    static bool Arrived(const PathAgent& agent) { return Distance(agent.Position(), agent.destination) < 1.2F; }

    Harness game{{.bootGame = false}};
    GameObject& map = Harness::Root().AddChild("map");
    NavGraph& graph = map.Add<NavGraph>();
};

TEST_F(NavigationTest, ObstaclesCountWhileHiddenOrShrunkUntilTheyAreGone) {
    GameObject& content = Place(map, {8, 0, 0});
    content.SetActive(false);
    GameObject& tree = Place(content, {10, 0, 0});
    tree.Add<NavObstacle>(0.5F);
    content.SetLocalScale(0);
    graph.Scan();
    EXPECT_FALSE(Open({10.7F, 0, 0}));
    EXPECT_TRUE(Open({11.4F, 0, 0}));
    EXPECT_TRUE(Open({4, 0, 0})) << "the seam between two tiles";
    EXPECT_FALSE(Open({19.9F, 0, 0})) << "the edge of the coast";

    GameObject& chest = Place(Harness::Root(), {8, 0, 2});
    chest.Add<NavObstacle>(Vec2{1, 1});
    tree.SetActive(false);
    graph.Rescan({8, 0, 0}, 8);
    EXPECT_TRUE(Open({10, 0, 0}));
    EXPECT_FALSE(Open({8, 0, 2}));
}

TEST_F(NavigationTest, AnAgentWalksRoundAWallThatAppearsOnItsWay) {
    graph.Scan();
    const PathAgent& agent = Send({-14, 0, 0}, {14, 0, 0});
    game.Run(2);
    EXPECT_NEAR(Length(agent.Velocity()), agent.maxSpeed, 0.05F);
    EXPECT_LT(Angle(agent.Forward(), kRight), 2);

    Place(map, kZero).Add<NavObstacle>(Vec2{1, 10});
    graph.Rescan(kZero, 12);
    EXPECT_TRUE(game.RunUntil(
        [&] {
            EXPECT_FALSE(std::abs(agent.Position().x) < 0.7F && std::abs(agent.Position().z) < 5.2F);
            return Arrived(agent);
        },
        10));
}

TEST_F(NavigationTest, AnAgentComesAsNearAsItCanAndObeysItsSwitches) {
    Place(map, kZero).Add<NavObstacle>(Vec2{1, 60});
    Place(map, {-10, 0, 0}).Add<NavObstacle>(1.F);
    graph.Scan();
    EXPECT_FALSE(graph.CanWalk({-5, 0, 0}, {5, 0, 0}));

    // Put down inside an obstacle, it walks out without a jump.
    PathAgent& agent = Send({-10, 0, 0.2F}, {5, 0, 0});
    game.Step();
    EXPECT_LT(Distance(agent.Position(), {-10, 0, 0.2F}), 0.15F);
    game.Run(8);
    EXPECT_NEAR(agent.Position().x, -1, 0.3F);

    agent.canMove = agent.canRotate = false;
    agent.gameObject->SetPosition({12, 1, 3});
    game.Run(1);
    EXPECT_EQ(agent.Position(), Vec3(12, 1, 3));
    agent.canMove = agent.canRotate = true;
    EXPECT_TRUE(game.RunUntil([&] { return Arrived(agent); }, 6));
}

TEST_F(NavigationTest, ACrowdSurroundsItsGoalWithoutStandingInsideEachOther) {
    for (const float z : {-6.F, -3.F, 0.F, 3.F, 6.F}) Place(map, {-6, 0, z}).Add<NavObstacle>(0.6F);
    graph.Scan();
    std::vector<PathAgent*> crowd;
    for (int i = 0; i < 70; ++i) crowd.push_back(&Send({-14, 0, float(i % 7) - 3}, kZero));
    game.Run(20);

    int beyond = 0;
    for (const PathAgent* agent : crowd) {
        EXPECT_GT(Length(agent->Position()), 0.9F);
        EXPECT_LT(Length(agent->Position()), 7);
        beyond += agent->Position().x > 0.5F;
        for (const PathAgent* other : crowd) {
            if (other != agent) ASSERT_GT(Distance(agent->Position(), other->Position()), 0.7F);
        }
    }
    EXPECT_GT(beyond, 10) << "they came from one side, and some must have gone round";
}

/// One that stands to attack is a post in the way of those behind it, with the goal straight beyond it, and perhaps a
/// wall on the side that the walker leans to.
class RoundAPostTest : public NavigationTest, public testing::WithParamInterface<bool> {};

TEST_P(RoundAPostTest, AWalkerHeldUpHeadOnGoesRoundOnOneSide) {
    const bool walled = GetParam();
    if (walled) Place(map, {0, 0, -1.6F}).Add<NavObstacle>(Vec2{4, 1});
    graph.Scan();
    PathAgent& post = Send(kZero, kZero);
    post.gameObject->Get<AvoidanceController>()->radius = 0.65F;
    post.canMove = post.canRotate = false;
    PathAgent& walker = Send({-6, 0, 0.02F}, {2.5F, 0, 0});
    walker.gameObject->Get<AvoidanceController>()->radius = 0.49F;
    // The goal sways a little from side to side, as a character does that dodges about behind the post.
    int frames = 0;
    EXPECT_TRUE(game.RunUntil(
        [&] {
            if (++frames % 6 == 0) {
                walker.destination = {2.5F, 0, frames % 12 == 0 ? 0.3F : -0.3F};
                walker.SearchPath();
            }
            return Arrived(walker);
        },
        6));
}

INSTANTIATE_TEST_SUITE_P(Sides, RoundAPostTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& walled) { return walled.param ? "Walled" : "Open"; });

/// Posts round the goal, or a wall beside it, where a crowd sent there must come to rest: queuing, not jostling.
struct Settling {
    const char* name;
    int posts;    // round the goal; none puts a wall beside it
    float size;   // a post's radius, or the wall's length
    float reach;  // from the goal to the posts, or to the wall
    float turn;   // degrees
};
void PrintTo(const Settling& layout, std::ostream* out) { *out << layout.name; }

class SettlingTest : public NavigationTest, public testing::WithParamInterface<Settling> {
protected:
    SettlingTest() {
        const Settling& layout = GetParam();
        if (layout.posts == 0) {
            GameObject& wall = Place(map, Yaw(layout.turn) * kRight * layout.reach);
            wall.SetRotation(Yaw(layout.turn));
            wall.Add<NavObstacle>(Vec2{1, layout.size});
        }
        for (int post = 0; post < layout.posts; ++post) {
            const float turn = layout.turn + 360.F * float(post) / float(layout.posts);
            Place(map, Yaw(turn) * kRight * layout.reach).Add<NavObstacle>(layout.size);
        }
        graph.Scan();
    }
};

TEST_P(SettlingTest, ACrowdSentToOneGoalComesToRestWithoutStandingInsideItself) {
    constexpr int kWalkers = 30;
    std::vector<PathAgent*> crowd;
    for (int i = 0; i < kWalkers; ++i) {
        // Spread without pattern: round the goal by the golden angle, 7 to 12 away, and of mixed sizes and paces.
        const auto share = [i](float step) { return std::fmod(float(i) * step, 1.F); };
        PathAgent& agent = Send(Yaw(137.5F * float(i)) * kRight * (7 + 5 * share(0.618F)), kZero);
        auto& avoidance = *agent.gameObject->Get<AvoidanceController>();
        avoidance.radius = 0.4F + 0.25F * share(0.382F);
        avoidance.weight = 1 + 0.5F * share(0.271F);
        agent.maxSpeed = 2.5F + 2 * share(0.447F);
        crowd.push_back(&agent);
    }
    game.Run(19);

    // Over the last second: how far each went, and how deep any two stood inside each other.
    std::vector<float> walked(kWalkers, 0);
    float deepest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        std::vector<Vec3> before;
        for (const PathAgent* agent : crowd) before.push_back(agent->Position());
        game.Step();
        for (int a = 0; a < kWalkers; ++a) {
            walked[a] += Distance(before[a], crowd[a]->Position());
            for (int b = a + 1; b < kWalkers; ++b) {
                const float touching = crowd[a]->gameObject->Get<AvoidanceController>()->radius +
                                       crowd[b]->gameObject->Get<AvoidanceController>()->radius;
                deepest = std::max(deepest, touching - Distance(crowd[a]->Position(), crowd[b]->Position()));
            }
        }
    }
    // One at rest is still nudged now and then as the others settle round it. Half a unit in a second is a fifth of
    // the slowest pace, and more than any nudging.
    const int walking = int(std::ranges::count_if(walked, [](float units) { return units > 0.5F; }));
    const float meanSpeed = std::accumulate(walked.begin(), walked.end(), 0.F) / kWalkers;
    RecordProperty("walking", walking);
    RecordProperty("mean_speed", std::to_string(meanSpeed));
    RecordProperty("deepest_overlap", std::to_string(deepest));
    EXPECT_LE(walking, 5);
    EXPECT_LT(meanSpeed, 0.3F);
    EXPECT_LE(deepest, 0.25F);
    for (const PathAgent* agent : crowd) EXPECT_LT(Length(agent->Position()), 7) << "all came near the goal";
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, SettlingTest,
    testing::Values(Settling{"SixPosts", 6, 0.5F, 2.5F, 0}, Settling{"FiveWidePosts", 5, 0.6F, 2.4F, 40},
                    Settling{"FiveFarPosts", 5, 0.4F, 3.0F, 45}, Settling{"SixFarPosts", 6, 0.45F, 2.8F, 75},
                    Settling{"FourPosts", 4, 0.6F, 2.5F, 200}, Settling{"LongWall", 0, 10.0F, 1.8F, 30},
                    Settling{"NearWall", 0, 6.0F, 1.2F, 90}, Settling{"SlantedWall", 0, 7.0F, 2.0F, 225},
                    Settling{"CloseWall", 0, 8.0F, 1.5F, 300}, Settling{"ShortWall", 0, 6.0F, 1.7F, 200}),
    [](const testing::TestParamInfo<Settling>& layout) { return layout.param.name; });

/// A tile of an island where a run once jammed for good: a row of posts with narrow gaps, and a wall below them, so
/// that the way south bends west between the two. Three bodies stand as they stood there: one in the passage, one
/// pressed into a gap above it, and one pressing from behind.
class WedgeTest : public testing::TestWithParam<Vec3> {
protected:
    WedgeTest() {
        Ground({-6.928F, 20}, 90);
        Ground({-13.856F, 16}, -150);
        Ground({-13.856F, 8}, -30);
        Ground({-6.928F, 12}, 150);
        // The cells of the mesh count from the corner of all the ground. This tile puts them where they were on that
        // island, so that the posts come out cell for cell the same.
        Ground({-34.64F, -40}, 0);
        Place({-6.928F, 17.5F}).Add<NavObstacle>(Vec2{2.4F, 0.6F});
        for (const float x : {-4.628F, -6.128F, -7.728F}) Place({x, 19.6F}).Add<NavObstacle>(0.25F);
        Place({-9.728F, 19.8F}).Add<NavObstacle>(0.3F);
        Place({-11.954F, 15.505F}).Add<NavObstacle>(0.7F);
        Place({-7.45F, 13.895F}).Add<NavObstacle>(0.35F);
        Place({-8.83F, 11.505F}).Add<NavObstacle>(0.35F);
        graph.Scan();
    }

    void Ground(Vec2 at, float yaw) {
        GameObject& tile = Place(at);
        tile.SetRotation(Yaw(yaw));
        tile.Add<NavGround>(8 / std::sqrt(3.F));
    }
    GameObject& Place(Vec2 at) {
        GameObject& thing = map.AddChild("thing");
        thing.SetPosition({at.x, 0, at.y});
        return thing;
    }
    PathAgent& Send(Vec2 from, float radius, float weight, float speed) {
        GameObject& walker = Harness::Root().AddChild("walker");
        walker.SetPosition({from.x, 0, from.y});
        auto& avoidance = walker.Add<AvoidanceController>();
        avoidance.radius = radius;
        avoidance.weight = weight;
        auto& agent = walker.Add<PathAgent>();
        agent.maxSpeed = speed;
        agent.destination = GetParam();
        agent.SearchPath();
        return agent;
    }

    Harness game{{.bootGame = false}};
    GameObject& map = Harness::Root().AddChild("map");
    NavGraph& graph = map.Add<NavGraph>();
};

TEST_P(WedgeTest, AGroupWedgedAmongPostsWorksItselfFree) {
    const std::array<PathAgent*, 3> group{&Send({-6.631F, 18.318F}, 0.65F, 1.5F, 4.68F),
                                          &Send({-7.259F, 19.181F}, 0.65F, 1.5F, 4.68F),
                                          &Send({-6.605F, 20.016F}, 0.49F, 1, 2.99F)};
    EXPECT_TRUE(game.RunUntil(
        [&] {
            return std::ranges::all_of(
                group, [&](const PathAgent* agent) { return Distance(agent->Position(), GetParam()) < 3.5F; });
        },
        6));
    game.Run(2);
    for (const PathAgent* agent : group) {
        for (const PathAgent* other : group) {
            if (other == agent) continue;
            EXPECT_GT(Distance(agent->Position(), other->Position()),
                      agent->gameObject->Get<AvoidanceController>()->radius +
                          other->gameObject->Get<AvoidanceController>()->radius - 0.1F);
        }
    }
}

// Out of the passage to the west, and on round the posts to the south-west.
INSTANTIATE_TEST_SUITE_P(Goals, WedgeTest, testing::Values(Vec3{-10.5F, 0, 16.8F}, Vec3{-14, 0, 11}),
                         [](const testing::TestParamInfo<Vec3>& goal) {
                             return goal.index == 0 ? "West" : "SouthWest";
                         });

}  // namespace
}  // namespace game
