#include <set>

#include "app/frame/Constants.h"
#include "app/frame/GameObjectPool.h"
#include "combat/player/HarvestToolBehaviour.h"
#include "content/Layers.h"
#include "engine/physics/Physics.h"
#include "world/IslandKit.h"
#include "world/resources/ResourceBehaviour.h"
#include "world/resources/ScrapResourceBehaviour.h"

namespace game::island {
namespace {

/// Looks at every place around the island's nodes where the character can stand, asks the harvest tool what it
/// would lock there, and follows the slide that would then carry the character to its working place. The body is
/// tried by plain overlaps, apart from the character's own collision code.
class PullSurvey {
public:
    explicit PullSurvey(uint64_t islandSeed) : seed(islandSeed) {}

    void Walk(const char* state) {
        const HarvestToolBehaviour& tool = *Player().mineToolBehaviour;
        std::set<std::pair<int, int>> tried;
        for (const ResourceBehaviour* node : Harness::Root().GetAllInChildren<ResourceBehaviour>()) {
            if (!node->Alive()) continue;
            for (float x = -kAround; x <= kAround; x += kSpacing) {
                for (float z = -kAround; z <= kAround; z += kSpacing) {
                    const Vec3 near = node->Position() + Vec3{x, 0, z};
                    const std::pair<int, int> cell{int(std::round(near.x / kSpacing)),
                                                   int(std::round(near.z / kSpacing))};
                    if (x * x + z * z > kAround * kAround || !tried.insert(cell).second) continue;
                    const Vec3 place{float(cell.first) * kSpacing, near.y, float(cell.second) * kSpacing};
                    if (BodyMeetsSomething(place) || !OnTheGround(place)) continue;
                    StandAt(place);
                    if (const ResourceBehaviour* locked = tool.GetClosestResourceInRange())
                        Follow(state, place, *locked);
                }
            }
        }
    }

    int locks = 0;
    int crossings = 0;

private:
    static constexpr float kAround = 4;  // beyond the farthest reach, behind a large tree
    static constexpr float kSpacing = 0.25F;
    static constexpr float kBody = 0.38F;  // a little under the character's radius

    void Follow(const char* state, Vec3 place, const ResourceBehaviour& node) {
        ++locks;
        const Vec3 stand = node.Position() + Direction(node.Position(), place) * node.HarvestingStandDistance();
        const int samples = 1 + int(Distance(place, stand) / 0.05F);
        for (int i = 1; i <= samples; ++i) {
            if (!BodyMeetsSomething(Lerp(place, stand, float(i) / float(samples)))) continue;
            if (++crossings <= 5) {
                ADD_FAILURE() << fmt::format(
                    "seed {}, {}: the slide from ({:.2f}, {:.2f}) to the {} at ({:.1f}, {:.1f}) "
                    "meets something on the way",
                    seed, state, place.x, place.z, node.gameObject->name, node.Position().x, node.Position().z);
            }
            return;
        }
    }

    bool BodyMeetsSomething(Vec3 feet) {
        constexpr LayerMask kHolds = MaskOf(Constants::WOOD, Constants::ROCK, Constants::LOCKED_CHUNK,
                                            content::layers::kProp, content::layers::kCoast);
        for (const float height : {0.55F, 0.95F, 1.4F}) {
            Physics::OverlapSphere(feet + kUp * height, kBody, found, kHolds);
            if (std::ranges::any_of(found, [](const Collider* each) { return !each->IsTrigger(); })) return true;
        }
        return false;
    }

    static bool OnTheGround(Vec3 feet) {
        constexpr LayerMask kFloors = MaskOf(Constants::GROUND, Constants::MOSS, Constants::WOOD_PLANKS);
        return Physics::Raycast({feet + kUp * 0.3F, -kUp}, 0.6F, kFloors).has_value();
    }

    uint64_t seed;
    std::vector<Collider*> found;
};

TEST(Island, NoHarvestLockSlidesTheCharacterThroughAnythingThatHoldsAWalk) {
    for (const uint64_t seed : {1, 2, 3}) {
        Harness game({.seed = seed, .profile = Profile::Maxed});
        StartDay(game);
        // A scrap pile on every loot spot at once, beside the rocks and trees that the spots keep their distance from.
        for (const UnlockableChunk* tile : Map().Tiles()) {
            for (const GameObject* spot : tile->chestSpawnPoints) {
                TheRun().chestPool->TakeAt<ScrapResourceBehaviour>(spot->Position()).Init();
            }
        }
        game.Run(0.1F);
        PullSurvey survey(seed);
        survey.Walk("the neighbours of the camp covered");
        BuyEveryTile(game);
        survey.Walk("every tile bought");
        EXPECT_GT(survey.locks, 10000) << "seed " << seed << ": the survey found the ground that harvests";
        EXPECT_EQ(survey.crossings, 0) << "seed " << seed;
    }
}

}  // namespace
}  // namespace game::island
