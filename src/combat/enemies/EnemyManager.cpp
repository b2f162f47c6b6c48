/*
 * Feeds a night's waves into the world one enemy at a time and keeps track of who is alive.
 * Nightfall copies the wave list from the difficulty table. After that, a frame takes the next
 * kind off the list when the pause has run out and the living are below the limit. A spawn places
 * a pooled object, starts its new life and lists it, and EnemyKilled strikes it off again. When
 * one or two are left alive and at most two are still to come, a second timer kills them off.
 * Spawn points come from the map's tiles, so the map must exist before they can be used.
 */
#include "combat/enemies/EnemyManager.h"

#include "app/camera/CameraRigManager.h"
#include "app/frame/Constants.h"
#include "app/run/DifficultyManager.h"
#include "combat/RunAccess.h"
#include "combat/enemies/kinds/FusedEnemies.h"
#include "combat/enemies/kinds/SmasherEnemyBehaviour.h"
#include "combat/enemies/kinds/SwingingEnemies.h"
#include "world/map/MapGenerator.h"
#include "world/map/UnlockableChunk.h"

namespace game {
namespace {
constexpr float kRingInner = 16;  // enemies appear between these two distances from the player
constexpr float kRingOuter = 28;
constexpr int kMostOfCappedKind = 3;
// Above this many still to come, the pace follows how full the field is. At or below it, the slow
// pace takes over.
constexpr int kFewLeftToSpawn = 5;
constexpr int kStragglers = 2;
constexpr float kFirstStragglerTime = 5;
constexpr float kNextStragglerTime = 3;

// Counts by dynamic_cast, so a class derived from Kind counts towards Kind's cap too.
template <class Kind>
bool AtCapOf(const std::vector<EnemyBehaviour*>& alive) {
    return std::count_if(alive.begin(), alive.end(), [](const EnemyBehaviour* enemy) {
               return dynamic_cast<const Kind*>(enemy) != nullptr;
           }) >= kMostOfCappedKind;
}

EnemyBehaviour& Take(GameObjectPool& pool, EnemyKind kind) {
    switch (kind) {
        case EnemyKind::shambler: return pool.Take<MeleeEnemyBehaviour>();
        case EnemyKind::thrower: return pool.Take<ThrowerMeleeEnemyBehaviour>();
        case EnemyKind::smasher: return pool.Take<SmasherEnemyBehaviour>();
        case EnemyKind::exploder: return pool.Take<ExplodingEnemyBehaviour>();
        case EnemyKind::crawler: return pool.Take<CrawlerEnemyBehaviour>();
        // Any value without a case of its own also becomes a healer.
        default: return pool.Take<HealerEnemyBehaviour>();
    }
}
}  // namespace

void EnemyManager::OnEnable() {
    // The callback uses the current game and its managers unchecked, so it waits for Scene::Ready.
    Scene::Ready(this, [this] {
        Game::Current()->dayNightManager->OnDayToNightTransitionStarted.Subscribe(this, &EnemyManager::OnNightStarted);
        Game::Current()->mapGenerator->OnMapCreated.Subscribe(this, &EnemyManager::GatherSpawnPoints);
    });
}

void EnemyManager::OnDisable() {
    if (const Game* game = Game::Current()) {
        game->dayNightManager->OnDayToNightTransitionStarted.Unsubscribe(this);
        game->mapGenerator->OnMapCreated.Unsubscribe(this);
    }
}

void EnemyManager::OnFrame() {
    ProcessEnemySpawning();
    ProcessLastEnemies();
}

void EnemyManager::GatherSpawnPoints() {
    for (const UnlockableChunk* tile : Game::Current()->mapGenerator->Tiles()) {
        for (const GameObject* point : tile->enemySpawnPoints) spawnPoints.push_back(point->Position());
    }
    // A search adds a point at most once, so with this room GetRandomSpawnPosition never has to
    // grow the list.
    candidates.reserve(spawnPoints.size());
    aliveEnemies.reserve(Constants::MAX_ENEMIES);
}

void EnemyManager::OnNightStarted() {
    FormNightEnemyWaves();
    // Once this timer is spent, ProcessLastEnemies does nothing until it is set again here.
    lastNightEnemiesKillTimer = kFirstStragglerTime;
}

void EnemyManager::FormNightEnemyWaves() {
    const Game& game = *Game::Current();
    const auto& nights = game.difficultyManager->GetNightsDatabaseByDifficultyIndex();
    // Nights past the end of the table repeat the last one: with 10 nights, a DayIndex of 12 reads
    // entry 9. The table must not be empty, or the upper bound would fall below the lower.
    const NightConfig& night = nights[size_t(std::clamp(game.dayNightManager->DayIndex, 0, int(nights.size()) - 1))];
    // A copy, because spawning counts the amounts down and the table must stay whole. Anything
    // left of the previous night is dropped.
    enemyWaves = night.enemyWaves;
    timeTillNextEnemy = 0;
    targetEnemyAmount = night.targetEnemyAmount;
}

int EnemyManager::GetRemainingEnemiesToSpawn() const {
    int remaining = 0;
    for (const WaveEnemies& wave : enemyWaves) remaining += wave.amount;
    return remaining;
}

void EnemyManager::ProcessEnemySpawning() {
    if (GetRemainingEnemiesToSpawn() == 0) return;
    if (timeTillNextEnemy > 0) {
        // The frame that runs the pause out still returns, so the spawn comes on a later one.
        timeTillNextEnemy -= Time::Delta();
        return;
    }
    // The pause stays spent while the field is full, so the next enemy comes as soon as a place is
    // free.
    if (int(aliveEnemies.size()) >= Constants::MAX_ENEMIES) return;
    if (const auto kind = GetNextToSpawnEnemyType()) {
        // The enemy is already off its wave's count. A kind at its cap is therefore passed over
        // for good, not put off, and the pause applies all the same.
        SpawnEnemy(*kind);
        SetTimeTillNextEnemy();
    }
}

std::optional<EnemyKind> EnemyManager::GetNextToSpawnEnemyType() {
    // Waves are drained in list order: 3 shamblers then 2 throwers come out as exactly that,
    // unmixed.
    for (WaveEnemies& wave : enemyWaves) {
        if (wave.amount <= 0) continue;
        --wave.amount;
        return wave.enemyType;
    }
    return std::nullopt;
}

bool EnemyManager::AtCap(EnemyKind enemyType) const {
    switch (enemyType) {
        case EnemyKind::healer: return AtCapOf<HealerEnemyBehaviour>(aliveEnemies);
        case EnemyKind::thrower: return AtCapOf<ThrowerMeleeEnemyBehaviour>(aliveEnemies);
        case EnemyKind::smasher: return AtCapOf<SmasherEnemyBehaviour>(aliveEnemies);
        default: return false;
    }
}

EnemyBehaviour* EnemyManager::SpawnEnemy(EnemyKind enemyType) {
    const Vec3 position = GetRandomSpawnPosition();
    return AtCap(enemyType) ? nullptr : SpawnEnemyAt(enemyType, position);
}

EnemyBehaviour* EnemyManager::SpawnEnemyAt(EnemyKind enemyType, Vec3 position) {
    EnemyBehaviour& enemy = Take(*enemyPool, enemyType);
    enemy.gameObject->SetPosition(position);
    enemy.gameObject->SetForward(Flat(run::Player().Position() - position));
    enemy.Init();
    // Listed after Init and before the event, so a listener finds the new enemy started and
    // already counted.
    aliveEnemies.push_back(&enemy);
    OnEnemiesNumberChanged.Raise();
    return &enemy;
}

// Tries ever weaker choices: a random off-screen point inside the ring, the off-screen point
// nearest to the ring, the point farthest from the player though it is on screen, and, with no
// points at all, a spot 16 units from the player.
Vec3 EnemyManager::GetRandomSpawnPosition() {
    const Vec3 player = run::Player().Position();
    const Camera& camera = *Game::Current()->CameraRigManager->Camera;
    candidates.clear();
    std::optional<Vec3> nearestToRing;
    float smallestGap = 0;
    for (const Vec3& point : spawnPoints) {
        if (Helper::IsVector3OnScreen(point, camera)) continue;
        const float distance = Distance(point, player);
        // Negative inside the ring, otherwise the distance to its nearer edge. At 20 units it is
        // max(-4, -8) = -4, a candidate. At 12 it is 4 and at 30 it is 2, so the point at 30 is
        // the better fallback.
        const float gap = std::max(kRingInner - distance, distance - kRingOuter);
        if (gap < 0) candidates.push_back(point);
        if (!nearestToRing || gap < smallestGap) {
            nearestToRing = point;
            smallestGap = gap;
        }
    }
    if (!candidates.empty()) return Random::Pick(candidates);
    // An enemy that did not spawn would never report its death, and the night could not end.
    if (nearestToRing) return *nearestToRing;
    // The search below needs at least one point, as its result is dereferenced unchecked.
    if (spawnPoints.empty()) return player - kForward * kRingInner;
    return *std::max_element(spawnPoints.begin(), spawnPoints.end(),
                             [player](Vec3 a, Vec3 b) { return Distance(a, player) < Distance(b, player); });
}

void EnemyManager::SetTimeTillNextEnemy() {
    const int alive = int(aliveEnemies.size());
    const auto target = float(targetEnemyAmount);
    const bool plentyLeft = GetRemainingEnemiesToSpawn() > kFewLeftToSpawn;
    // The first true row wins, so the order matters. With a target of 30, plenty left and the
    // field not full, fewer than 10 alive gives 0.12 seconds, fewer than 20 gives 0.4, fewer than
    // 30 gives 1, and from 30 on it is 1.2.
    const std::pair<bool, float> paces[] = {
        {alive >= Constants::MAX_ENEMIES, 1.0F},
        {plentyLeft && alive < RoundToInt(target / 3), 0.12F},
        {plentyLeft && alive < RoundToInt(2 * target / 3), 0.4F},
        {plentyLeft && alive < targetEnemyAmount, 1.0F},
        {true, 1.2F},
    };
    // The last row is true whatever happens, so the search finds one.
    timeTillNextEnemy = std::find_if(std::begin(paces), std::end(paces), [](auto pace) { return pace.first; })->second;
}

// The last one or two may be out of reach; they must not hold up the dawn.
void EnemyManager::ProcessLastEnemies() {
    if (aliveEnemies.empty() || aliveEnemies.size() > kStragglers) return;
    // If the crowd grows again the timer holds its value and does not start over.
    if (GetRemainingEnemiesToSpawn() > kStragglers || lastNightEnemiesKillTimer <= 0) return;
    lastNightEnemiesKillTimer -= Time::Delta();
    if (lastNightEnemiesKillTimer > 0) return;

    // The list is in spawn order, so this is the one that has been out longest.
    EnemyBehaviour* straggler = aliveEnemies.front();
    if (straggler->Alive()) {
        straggler->TakeDefaultDamage(straggler->CurrentHealth);
        lastNightEnemiesKillTimer = kNextStragglerTime;
    } else if (!straggler->gameObject->ActiveSelf()) {
        // With no health and its object already inactive, it needs no blow, just removal from the
        // list.
        EnemyKilled(straggler);
    }
}

void EnemyManager::EnemyKilled(EnemyBehaviour* enemy) {
    // A repeated report finds nothing to erase, so one death is not counted twice.
    if (std::erase(aliveEnemies, enemy) == 0) return;
    ++EnemiesKilled;
    OnEnemiesNumberChanged.Raise();
}

void EnemyManager::ForceKillAllEnemies() {
    // The waves go first, or the next frames would spawn replacements.
    enemyWaves.clear();
    // One that is burning its fuse stays on the list with no health, and ends the loop.
    while (!aliveEnemies.empty() && aliveEnemies.front()->Alive()) {
        // The front is read afresh on each pass because the blow can remove it. The loop relies on
        // the blow leaving the enemy off the list or not alive.
        aliveEnemies.front()->TakeDefaultDamage(aliveEnemies.front()->MaxHealth);
    }
}

}  // namespace game
