#pragma once

#include "app/Prelude.h"

namespace engine {
class Animator;
}

namespace game {

class EnemyBehaviour;

/// Drives the upper body of an enemy's animator: swings, flinches, and the death of a kind that is not knocked down.
class UpperBodyController : public Component {
public:
    static constexpr int UpperBodyLayerIndex = 1;

    /// Shown during a swing. May be null.
    GameObject* swingParticles = nullptr;

    bool IsIdleAnimationPlaying() const;
    bool IsAttackAnimationPlaying() const;
    /// The weight jumps at the next frame and is then held for the duration.
    void TweenUpperBodyWeight(float weight, float fadeDuration);
    void StartAttackFlash() const;
    /// The animator calls this as its death state begins.
    void OnDeadStateStarted();

    void OnCreate() override;
    void OnPhysicsStep() override;

protected:
    /// Times are seconds.
    struct Style {
        float swingFadeIn = 0.2F;
        float swingTime = 0.9F;
        float swingFadeOut = 0.2F;
        /// Whether the enemy keeps its old path during a swing.
        bool swingHaltsPathing = false;
        float flinchWeight = 1;
        float flinchFade = 0.2F;
        float flashIntensity = 0.7F;
        float flashFadeIn = 0;
        float flashFadeOut = 0.15F;
    };
    explicit UpperBodyController(const Style& kindStyle) : style(kindStyle) {}

    virtual void ProcessAttack();
    /// An attack is not interrupted by a flinch.
    virtual bool Attacking() const { return IsAttackAnimationPlaying(); }

    Animator* animator = nullptr;
    EnemyBehaviour* enemyBehaviour = nullptr;

private:
    Routine Swing();
    void OnDamageTaken();
    void ProcessDeath();
    void Relax();

    Style style;
    Tween upperBodyWeightTween;
    bool dying = false;
};

/// The melee zombie's and the healer's.
class EnemyAnimationController : public UpperBodyController {
public:
    EnemyAnimationController();
};

/// The thrower's. It also starts the throws.
class ArmoredEnemyAnimationController : public UpperBodyController {
public:
    ArmoredEnemyAnimationController();

    /// Seconds that the player must spend in range between two throws.
    float throwInterval = 4;
    /// Carries over from one life to the next.
    float throwTimer = 0;

private:
    void ProcessAttack() override;
    void ProcessThrowAttack();
    Routine Throw();
};

class CrawlerEnemyAnimationController : public UpperBodyController {
public:
    CrawlerEnemyAnimationController();
};

/// Flinches and dies; the smash is the smasher's own.
class SmasherEnemyAnimationController : public UpperBodyController {
public:
    SmasherEnemyAnimationController();

private:
    void ProcessAttack() override {}
    bool Attacking() const override;
};

}  // namespace game
