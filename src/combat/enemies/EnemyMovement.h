#pragma once

#include "app/Prelude.h"

namespace engine {
class Animator;
class AvoidanceController;
class PathAgent;
}  // namespace engine

namespace game {

class EnemyBehaviour;

/// Steers one enemy towards the player.
class EnemyMovement : public Component {
public:
    Animator* animator = nullptr;
    PathAgent* aiPath = nullptr;
    /// May be null.
    AvoidanceController* rvoController = nullptr;
    int runVariationsCount = 1;
    /// Set while an attack holds the enemy in place.
    bool forceStopNavigation = false;

    void Setup(EnemyBehaviour* enemy);
    float GetModifiedMoveSpeed() const;
    /// The slowdown lasts for the rest of this life.
    void SetupSlowDownEffect(bool isHealer, bool isCrossbow);
    void ForceStopNavigation() { forceStopNavigation = true; }
    void ForceEnableNavigation();
    bool CanSeePlayer(float distance) const;

    void OnFrame() override;

protected:
    virtual bool CanNavigate() const;
    virtual void RefreshPath();
    virtual Vec3 GetMoveToPoint(float distanceToPlayer) const;
    /// Searches a new path, and again after `interval` seconds.
    void HeadOff(float distanceToPlayer, float interval);

    EnemyBehaviour* enemyBehaviour = nullptr;

private:
    float GetMoveSpeed() const;
    void ShowSlowMarker();
    void ProcessStuck();

    float pathRecalculateTimer = 0;
    float stuckTimer = 0;
    bool seesPlayer = false;  // as of the last path search: only the animator needs it, and rays are dear
    float pace = 0;           // the real ground speed, smoothed
    float healerSlowdownPenaltyMultiplier = 1;
    float crossbowProjectileMovementSlowdownMultiplier = 1;
};

/// Walks straight at the player, and looks again more often.
class SmasherEnemyMovement : public EnemyMovement {
protected:
    void RefreshPath() override;
    Vec3 GetMoveToPoint(float distanceToPlayer) const override;
};

}  // namespace game
