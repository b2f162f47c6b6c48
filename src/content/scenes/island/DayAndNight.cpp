/*
 * Sets up the lighting of a run. Three presets describe day, evening and night, each with an aim
 * object under the sky whose rotation gives the direction of its light. A single sun, a fill light
 * and the character's own lights are then handed to DayNightManager, which gets the presets to
 * show on them. The player must exist beforehand, since some of those lights are looked up on it.
 */
#include "app/run/Game.h"
#include "combat/player/PlayerBehaviour.h"
#include "content/scenes/island/Island.h"
#include "engine/render/Decal.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "world/daynight/DayNightManager.h"

namespace game::content {
namespace {

GameObject& Aimed(GameObject& parent, const char* name, float pitch, float yaw, Vec3 at = kZero) {
    GameObject& object = parent.AddChild(name);
    object.SetLocalPose(at, Euler(pitch, yaw, 0));
    return object;
}

// The sun stays behind the camera, so that what the player sees is lit and shadows fall away up the screen.
DayNightPreset WarmDay(GameObject& sky) {
    // Designated initialisers must follow the order in which DayNightPreset declares its fields,
    // and a field left out keeps its default.
    return {.lightTransform = &Aimed(sky, "MorningSun", 52, -48),
            .lightIntensity = 0.92F,
            .forwardLightIntensity = 0.12F,
            .shadowIntensity = 0.85F,
            .transitionDuration = 3,
            .sunlightColor = Color::Hex(0xFFF0D4),
            .skyColor = Color::Hex(0x8C9DBE),
            .equatorColor = Color::Hex(0x8F8E9C),
            .ease = Ease::InOutSine};
}

DayNightPreset AmberEvening(GameObject& sky) {
    // At a pitch of 21 degrees shadows are about 2.6 times as long as things are high, against 0.8
    // times at the morning's 52.
    return {.lightTransform = &Aimed(sky, "EveningSun", 21, 66),
            .lightIntensity = 2.8F,
            .forwardLightIntensity = 0.1F,
            .shadowIntensity = 0.9F,
            .sunlightColor = Color::Hex(0xFFB260),
            .skyColor = Color::Hex(0x8C88B8),
            .equatorColor = Color::Hex(0x967E8C),
            .ease = Ease::InSine};
}

DayNightPreset BlueNight(GameObject& sky) {
    // Only this preset sets the projector, highlight and spotlight strengths.
    return {.projectorIntensity = 1,
            .lightTransform = &Aimed(sky, "Moon", 44, 58),
            .lightIntensity = 0.62F,
            .forwardLightIntensity = 0.05F,
            .playerHighlightIntensity = 2,
            .spotLightIntensity = 1.8F,
            .shadowIntensity = 0.85F,
            .transitionDuration = 4,
            .sunlightColor = Color::Hex(0x7CA8FF),
            .skyColor = Color::Hex(0x2A4486),
            .equatorColor = Color::Hex(0x2C4070),
            .ease = Ease::InOutSine};
}

/// What keeps the character, and whatever it faces, readable at night.
void AddCharacterLights(DayNightManager& cycle, GameObject& player) {
    // The names are a contract with the player's builder: both children must exist and carry these
    // components, as the results are used unchecked.
    cycle.playerHighlight = player.Find("Highlight")->Get<Light>();
    cycle.spotLight =
        &Aimed(player, "Lantern", 28, 0, {0, 2.6F, 0.2F}).Add<Light>(LightType::Spot, Color::Hex(0xFFDCA8), 0.F, 15.F);
    cycle.spotLight->spotAngle = 75;
    cycle.playerHighlightProjector = player.Find("HighlightRing")->Get<Decal>();
}

}  // namespace

void AddDayAndNight(Game& game) {
    GameObject& sky = game.gameObject->AddChild("Sky");
    auto& cycle = sky.Add<DayNightManager>();
    cycle.dayPreset = WarmDay(sky);
    cycle.eveningPreset = AmberEvening(sky);
    cycle.nightPreset = BlueNight(sky);
    cycle.lightTransform = &sky.AddChild("Sun");
    cycle.directionalLight = &cycle.lightTransform->Add<Light>(LightType::Sun);
    cycle.forwardLight = &Aimed(sky, "Fill", 20, 0).Add<Light>(LightType::Sun, Color::Hex(0xDCE6FF));
    cycle.forwardLight->shadowStrength = 0;
    AddCharacterLights(cycle, *game.playerBehaviour->gameObject);
    // Left until the presets and lights are all assigned, so the run opens in daylight.
    cycle.ShowPreset(cycle.dayPreset);

    auto& air = Use<RenderSettings>();
    // Fog begins beyond the follow cameras' distances of 20 and 26, which leaves the character
    // clear of it.
    air.fogStart = 32;
    air.fogEnd = 220;
    air.shadowDistance = 46;
    game.dayNightManager = &cycle;
}

}  // namespace game::content
