/*
 * Circles orbs around the player at night and passes a burning or freezing effect to enemies they
 * touch. The skill only moves, turns, shows and hides the origin object; the orbs react to their
 * own trigger contacts.
 */
#include "combat/skills/OrbSkill.h"

#include "app/frame/Constants.h"
#include "combat/RunAccess.h"
#include "combat/enemies/EnemyBehaviour.h"
#include "engine/physics/Collider.h"

namespace game {
namespace {
constexpr int kFirstNightIndex = 4;
constexpr int kBurnSeconds = 2;
}  // namespace

void RotatingCharacterOrbSpecialSkill::OnDusk() {
    // Index 4 is the fifth night; before it the orbs stay asleep.
    if (run::NightIndex() < kFirstNightIndex) return;
    origin->SetLocalScale(0);
    // Ends a dawn shrink still under way, whose completion would switch the orbs off again.
    KillTweens(origin);
    TweenScale(*origin, 1, 0.5F);
    origin->SetActive(true);
}

void RotatingCharacterOrbSpecialSkill::OnDawn() {
    KillTweens(origin);
    TweenScale(*origin, 0, 0.2F).OnComplete([this] { origin->SetActive(false); });
}

void RotatingCharacterOrbSpecialSkill::OnFrame() {
    if (!Game::Current()) return;
    const GameObject& player = *run::Player().gameObject;
    origin->SetPosition(player.Position() + kUp);
    origin->RotateLocal(AngleAxis(rotationSpeed * Time::Delta(), player.Up()));
}

void DamageOrb::OnTriggerEnter(Collider& other) {
    if (other.Layer() != Constants::ENEMY_CONTROLLER || !run::Player().Alive()) return;
    auto* enemy = other.gameObject->Get<EnemyBehaviour>();
    if (enemy && enemy->Alive()) Afflict(*enemy);
}

void FireDamageOrb::Afflict(EnemyBehaviour& enemy) { enemy.SetOnFire(kBurnSeconds); }
void FrostDamageOrb::Afflict(EnemyBehaviour& enemy) { enemy.SetOnFrost(); }

}  // namespace game
