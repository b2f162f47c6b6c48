/*
 * Fills one floating number with a text and colour chosen by the damage type, then leaves the
 * motion and the switching off to Rise().
 */
#include "screens/feedback/DamageFloatingInfo.h"

#include "combat/enemies/DamageType.h"
#include "screens/hud/HudKit.h"

namespace game {
namespace {

Color ColorOf(DamageType damageType) {
    const DatabaseConfig& database = *App::Database;
    switch (damageType) {
        case DamageType::Critical:
        case DamageType::MysticExplosion: return database.red;
        case DamageType::Fire: return database.yellow;
        case DamageType::Frost: return database.blue;
        case DamageType::Heal: return database.green;
        case DamageType::Mystic: return database.mysticDamage;
        default: return kWhite;
    }
}

}  // namespace

void DamageFloatingInfo::Setup(DamageType damageType, int amount) {
    // The random part keeps numbers that appear together from vanishing in step. Life is 0.35 to
    // 0.45 seconds, or 0.55 to 0.65 for a critical hit.
    float life = 0.35F + Random::Range(0.F, 0.1F);
    // A heal of zero falls through to the plain number, still in green.
    if (damageType == DamageType::Heal && amount > 0) {
        damageText->Format("+{}", amount);
    } else if (damageType == DamageType::Critical) {
        damageText->Format(R"(<sprite="Critical Damage" name="damage">{})", amount);
        life += 0.2F;
    } else {
        damageText->SetNumber(amount);
    }
    damageText->color = ColorOf(damageType);
    Rise(life);
}

}  // namespace game
