#include "app/frame/GameObjectPool.h"
#include "app/run/Game.h"
#include "combat/player/HarvestToolBehaviour.h"
#include "combat/player/PlayerBehaviour.h"
#include "playtest/Bot.h"
#include "world/daynight/DayNightManager.h"
#include "world/loot/Chest.h"
#include "world/map/MapGenerator.h"
#include "world/map/UnlockableChunk.h"
#include "world/resources/Resource.h"
#include "world/resources/StoneResourceBehaviour.h"
#include "world/resources/WoodResourceBehaviour.h"

// What the bot does by day: chests first, then tiles, then whichever resource it has less of.
namespace game::playtest {
namespace {

enum class Job { Open, Buy, Harvest };

struct Errand {
    Job job;
    Vec3 goal;
    /// Near enough to do the job.
    float reach;
    /// Added to the way's length when errands are compared.
    float reluctance;
};

constexpr float kTileReach = 5.6F;  // from its middle: the side lies at 4, and the prompt answers within 2 of it
constexpr float kNodeReach = 1.9F;

void AddNode(const Game& run, ResourceBehaviour& node, std::vector<Errand>& errands) {
    if (!node.Alive() || !node.gameObject->ActiveInHierarchy() ||
        !run.playerBehaviour->mineToolBehaviour->CanHarvestResource(&node))
        return;
    const int woodAhead = run.Wood->Amount - run.Stone->Amount;
    int surplus = -5;
    if (dynamic_cast<WoodResourceBehaviour*>(&node)) surplus = woodAhead;
    if (dynamic_cast<StoneResourceBehaviour*>(&node)) surplus = -woodAhead;
    errands.push_back({Job::Harvest, node.Position(), kNodeReach, float(surplus)});
}

std::vector<Errand> ListErrands(const Game& run) {
    std::vector<Errand> errands;
    for (const Chest* chest : run.chestPool->gameObject->GetAllInChildren<Chest>()) {
        if (!chest->triggered) errands.push_back({Job::Open, chest->Position(), 1.3F, -200});
    }
    for (auto* pile : run.chestPool->gameObject->GetAllInChildren<ResourceBehaviour>()) AddNode(run, *pile, errands);
    for (const UnlockableChunk* tile : run.mapGenerator->Tiles()) {
        if (tile->IsUnlocked) {
            for (ResourceBehaviour* node : tile->resourceBehaviours) AddNode(run, *node, errands);
        } else if (!tile->comingSoon && run.Souls->CanAfford(tile->UnlockPrice)) {
            errands.push_back({Job::Buy, tile->Position(), kTileReach, float(tile->UnlockPrice * 3 - 150)});
        }
    }
    return errands;
}

}  // namespace

void Bot::WorkDay() {
    const Game& run = *Game::Current();
    const PlayerBehaviour& player = *run.playerBehaviour;
    if (player.mineToolBehaviour->Target) return;

    terrain.StartFrom(player.Position());
    std::optional<Errand> chosen;
    // With nothing to do it paces, which also answers the movement hint.
    Terrain::Route route{std::numeric_limits<float>::max(), Yaw(float(turns) * 45) * kForward};
    for (const Errand& errand : ListErrands(run)) {
        if (thrifty && errand.job == Job::Buy) continue;
        const auto way = terrain.RouteTo(errand.goal, errand.reach - 0.1F);
        if (!way || way->length + errand.reluctance >= route.length) continue;
        route = {way->length + errand.reluctance, way->heading};
        chosen = errand;
    }
    const bool there =
        chosen && chosen->job != Job::Open && Length(Flat(chosen->goal - player.Position())) <= chosen->reach;
    // A tile is bought while walking into its cover, in case another one is nearer from here.
    const bool buying = there && chosen->job == Job::Buy;
    hands.HoldCollect(buying);
    if (buying) {
        hands.Steer(chosen->goal - player.Position());
        heading = kZero;
    } else {
        Steer(there ? kZero : route.heading);
    }
}

}  // namespace game::playtest
