/*
 * Collects the fixed numbers and names that different parts of the game must agree on, from scene
 * indices and layers to balance values, sound names and language codes. Being inline constexpr,
 * each has one definition for all files that include it and can be used at compile time. The
 * balance values can be tuned by themselves, whereas an index or a text has a counterpart in
 * scenes, sounds or saves and must change together with it.
 */
#pragma once

#include <array>
#include <string_view>

namespace game::Constants {

// Scenes, by index.
inline constexpr int INTRO_SCENE = 0;
// An index follows the order of the scenes, so inserting one earlier shifts those after it.
inline constexpr int MAIN_MENU_SCENE = 1;
inline constexpr int GAME_SCENE = 2;

// Physics layers.
inline constexpr int PLAYER = 6;
// These are layer numbers, not bit masks: the mask for this one would be 1 << 7, which is 128. The
// numbers have gaps, so they cannot be looped over.
inline constexpr int WOOD = 7;
inline constexpr int ROCK = 8;
inline constexpr int GROUND = 9;
inline constexpr int ENEMY = 11;
inline constexpr int PICKABLE_MATERIAL = 12;
inline constexpr int ENEMY_CONTROLLER = 19;
inline constexpr int FLESH = 20;
inline constexpr int OCCLUSION_PROBE = 21;
inline constexpr int LOCKED_CHUNK = 23;
inline constexpr int MOSS = 24;
inline constexpr int WOOD_PLANKS = 25;

// The hours of the day, and general values.
inline constexpr float HOUR_DURATION = 3.5F;
// From 6 to 21 is 15 hours, which at an HOUR_DURATION of 3.5 comes to 52.5.
inline constexpr int MORNING_TIME = 6;
inline constexpr int EVENING_TIME = 21;
// Written as 24 rather than 0, so that the hours keep rising: the 3 hours from 21 last 10.5.
inline constexpr int NIGHT_TIME = 24;
// A language's name, unlike the codes in LanguageConstants that App::SetLanguage works with.
inline constexpr std::string_view DEFAULT_LANGUAGE_KEY = "English";
inline constexpr float RESOURCE_DETECTION_DISTANCE = 1.8F;
inline constexpr int MAX_ENEMIES = 70;
inline constexpr float HEIGHT_FROM_GROUND = 1.4F;
inline constexpr float MAX_RESOURCE_GRAPPLE_DIST = 4.5F;
inline constexpr float FORCE_RELEASE_MATERIAL_DISTANCE = 4.0F;
// A factor, not a percentage: 20 damage becomes 30.
inline constexpr float BULLET_CRITICAL_DAMAGE_MULTIPLIER = 1.5F;

// What in-run skills start from. Chances are percentages.
inline constexpr int BASE_ENEMY_DROP_WOOD_CHANCE = 3;
// An int, so 3 / 100 would be 0; turn it into a float before dividing.
inline constexpr int BASE_ENEMY_DROP_STONE_CHANCE = 3;
inline constexpr int BASE_EXPLODING_ENEMY_DAMAGE = 12;
inline constexpr float BASE_EXPLODING_ENEMY_RANGE = 2.0F;
inline constexpr float BASE_FIRE_SPREAD_CHANCE = 15;
inline constexpr float BASE_FIRE_START_KNOCKDOWN_CHANCE = 10;
inline constexpr float BASE_BURNING_BULLET_CHANCE = 15;
// Goes with the duration below: 3 a second for 3 seconds makes 9, so raising either raises the
// total.
inline constexpr int BASE_ENEMY_BURNING_DAMAGE_PER_SECOND = 3;
inline constexpr int BASE_ENEMY_BURNING_DURATION = 3;
inline constexpr float BASE_DYNAMITE_CHANCE_TO_SET_ENEMY_ON_FIRE = 40;
inline constexpr float BASE_DYNAMITE_DAMAGE = 10;
inline constexpr float BASE_DYNAMITE_EXPLOSION_RANGE = 1.8F;
inline constexpr float BASE_DYNAMITE_RECHARGE_TIME = 10;
inline constexpr int BASE_HEALER_HEAL_AMOUNT = 12;
inline constexpr int BASE_THROWER_FRIENDLY_FIRE_DAMAGE = 12;
inline constexpr int BASE_THROWER_FRIENDLY_FIRE_RANGE = 2;
inline constexpr int BASE_ENEMY_DEATH_SPIKE_DAMAGE = 8;
inline constexpr int BASE_ENEMY_DEATH_SPIKE_CHANCE = 10;
inline constexpr int BASE_FROST_DURATION = 2;
inline constexpr int BASE_FROST_DAMAGE = 4;
inline constexpr int BASE_FROST_BULLET_CHANCE = 9;
inline constexpr int BASE_FROST_SPREAD_CHANCE_ON_ENEMY_DEATH = 22;
inline constexpr float BASE_ICE_CRAWLER_EXPLOSION_RANGE = 2.5F;
inline constexpr float BASE_FROST_FOOTSTEP_CHANCE = 2.0F;
inline constexpr int BASE_HUNTING_RIFLE_PENETRATION = 3;
inline constexpr int BASE_BULLET_HIT_DAMAGE_REDUCTION = 20;

// Mixer buses and sound parameters.
inline constexpr std::string_view MasterBusPath = "Bus:/";
inline constexpr std::string_view UIBusPath = "Bus:/UI";
// This bus and the music one share the parent GAMEPLAY, whereas the UI bus sits directly under the
// master.
inline constexpr std::string_view SfxBusPath = "Bus:/GAMEPLAY/SFX";
inline constexpr std::string_view MusicBusPath = "Bus:/GAMEPLAY/MUSIC";
inline constexpr std::string_view DayMusicIntensity = "DayMusicIntensity";
inline constexpr std::string_view GamePause = "GamePause";
inline constexpr std::string_view ResourceHitIndex = "ResourceHitIndex";
inline constexpr std::string_view BulletImpactSurface = "BulletImpactSurface";
// The text differs from the constant's name here, as it does in some of those below. The text is
// what counts: the constant can be renamed freely, the text cannot.
inline constexpr std::string_view FootstepsSurface = "FootstepSurface";
inline constexpr std::string_view TimeOfDay = "TimeOfDay";
inline constexpr std::string_view GameplayLowPasFilter = "GameplaySFXLowPassFilter";
// The parameter itself is called "Zombies".
inline constexpr std::string_view MusicIntensity = "Zombies";
inline constexpr std::string_view DayNight = "DayNight";
inline constexpr std::string_view UIButtonProgress = "UIButtonProgress";
inline constexpr std::string_view GatlingGunSpinIntensity = "GatlingGunSpinIntensity";

// Tutorial steps, as they are saved.
inline constexpr std::string_view MovementTutorial = "MovementTutorial";
inline constexpr std::string_view WoodHarvestTutorial = "WoodHarvestTutorial";
// App::CreateNewSaveIfNeeded looks for this text in the save and resets all progress if it is
// absent. Changing it would therefore wipe the existing saves.
inline constexpr std::string_view StoneHarvestTutorial = "StoneHarvestTutorial";
inline constexpr std::string_view FirstNightTutorial = "FirstNightTutorial";
inline constexpr std::string_view SkillUnlockTutorial = "SkillUnlockTutorial";
inline constexpr std::string_view BackpackTutorial = "BackpackTutorial";
inline constexpr std::string_view ChestTutorial = "ChestTutorial";
// A new step has to be added to the array below as well. The order there is its own:
// MovementTutorial is declared first here but stands seventh there.
inline constexpr std::string_view ChunkUnlockTutorial = "ChunkUnlockTutorial";
/// Every step, in the order the tutorial lists them.
inline constexpr std::array TutorialSteps = {WoodHarvestTutorial, StoneHarvestTutorial, FirstNightTutorial,
                                             BackpackTutorial,    ChestTutorial,        ChunkUnlockTutorial,
                                             MovementTutorial,    SkillUnlockTutorial};

}  // namespace game::Constants

namespace game::LanguageConstants {

// What App falls back on when the system language matches none of the others.
inline constexpr std::string_view english = "en";
inline constexpr std::string_view german = "de";
inline constexpr std::string_view french = "fr";
inline constexpr std::string_view dutch = "nl";
inline constexpr std::string_view russian = "ru";
inline constexpr std::string_view polish = "pl";
// Chosen for every system language that begins with "pt", since the region is ignored.
inline constexpr std::string_view portuguese_brazilian = "pt-BR";
// Stands for Spanish in the automatic choice, so "es-MX" leads here too.
inline constexpr std::string_view european_spanish = "es-ES";
inline constexpr std::string_view latin_american_spanish = "es-US";
inline constexpr std::string_view japanese = "ja";
inline constexpr std::string_view korean = "ko";
// The automatic choice for Chinese, unless the system names one of the listed traditional
// variants, such as "zh-HK".
inline constexpr std::string_view chinese_simplified = "zh-CN";
inline constexpr std::string_view chinese_traditional = "zh-TW";

}  // namespace game::LanguageConstants
