/*
 * Defines the sets of names that tables, saves and code share. Each member's spelling is also its
 * stored text, so renaming one cuts it off from existing data, while its position gives its
 * number.
 */
#pragma once

#include "app/data/NamedEnum.h"

namespace game {

NAMED_ENUM(ResourceType, wood, stone, gold, soul, coin, scrap)

NAMED_ENUM(Difficulty, Normal, Hard, Nightmare)

NAMED_ENUM(EnemyKind, shambler, healer, thrower, smasher, exploder, crawler)

NAMED_ENUM(CharacterStatName, MAX_HEALTH, MOVE_SPEED, RESOURCE_CARRY_PENALTY, RESOURCE_CARRY_LIMIT, WOOD_HARVEST_SPEED,
           ROCK_HARVEST_SPEED, AXE_DAMAGE, PICKAXE_DAMAGE)

NAMED_ENUM(GunStatName, GUN_STAT_DAMAGE, GUN_STAT_FIRE_RATE, GUN_STAT_RELOAD_TIME, GUN_STAT_CLIP_BULLETS,
           GUN_STAT_BULLETS_PER_SHOT, GUN_STAT_MOVE_SPEED_PENALTY, GUN_STAT_CRITICAL_DAMAGE_CHANCE)

}  // namespace game
