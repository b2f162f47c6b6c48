/*
 * Fills the light part of a view's uniforms. In the world the brightest sun lights the scene and
 * casts the shadows, other suns melt into one fill light, and the lights of other types that weigh
 * most take the few local slots; a studio gets fixed lights that follow its camera. The view's
 * eye, axes, size and frustum must be set beforehand, since choosing lights and fitting the shadow
 * map read them.
 */
#include "engine/render/plan/Lighting.h"

#include <limits>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderScene.h"
#include "engine/render/RenderSettings.h"

namespace engine {
namespace {

constexpr float kVignette = 0.3F;
constexpr float kLowestReceiver = -1.5F;  // the heights between which shadows must fall
constexpr float kHighestReceiver = 3;
constexpr float kCasterReach = 30;  // how far towards the sun things may stand and still cast into the picture
constexpr float kExtentStep = 2;    // the map's size changes in steps, or its edges would crawl

/// Display colours are taken as the square roots of linear ones, here and in the shaders.
Vec3 Linear(Color color) { return {color.r * color.r, color.g * color.g, color.b * color.b}; }
Vec3 Radiance(const Light& light) { return Linear(light.color) * light.intensity; }
float Brightness(Vec3 linear) { return Dot(linear, {0.3F, 0.55F, 0.15F}); }

/// Keeps the lights that matter most, in order.
class LocalLights {
public:
    explicit LocalLights(const ViewPlan& lit) : view(lit) {}

    void Consider(const Light& light) {
        if (light.range <= 0 || !view.frustum.Touches(light.Position(), light.range)) return;
        // Distance from the light to the line of sight. A light of brightness 1 and range 10
        // weighs 100 / 8 = 12.5 on that line and 100 / 20 = 5 when 12 units beside it.
        const float offAxis = Length(Cross(light.Position() - view.Eye(), view.forward));
        Candidate candidate{Brightness(Radiance(light)) * light.range * light.range / (8 + offAxis), &light};
        for (Candidate& kept : best) {
            // Each swap hands the weaker light down the list, so it stays sorted and the weakest
            // falls out.
            if (candidate.weight > kept.weight) std::swap(candidate, kept);
        }
    }

    void Write(ViewUniforms& uniforms) const {
        uniforms.spotCone = {0, 0, 0, 1};
        bool hasSpot = false;
        size_t count = 0;
        for (const Candidate& candidate : best) {
            const Light* light = candidate.light;
            // There is room for one cone, so further spots are dropped and their places are not
            // refilled.
            if (!light || (hasSpot && light->type == LightType::Spot)) continue;
            ViewUniforms::LocalLight& written = uniforms.lights[count++];
            written = {{light->Position(), 1 / light->range}, {Radiance(*light), 0}};
            if (light->type != LightType::Spot) continue;
            hasSpot = true;
            // The cone belongs to the first slot; the light that stood there moves into this one.
            std::swap(written, uniforms.lights.front());
            const float outer = std::cos(light->spotAngle * kToRadians / 2);
            // With an angle of 60 degrees, the dot product with the direction to the light, plus
            // w, gives 0 at 30 degrees off the axis and 1 at 15. The floor avoids dividing by zero
            // for a very narrow cone.
            const float sharpness = 1 / std::max(std::cos(light->spotAngle * kToRadians / 4) - outer, 1e-4F);
            uniforms.spotCone = Vec4(-light->Forward(), -outer) * sharpness;
        }
    }

private:
    struct Candidate {
        float weight = 0;
        const Light* light = nullptr;
    };
    const ViewPlan& view;
    std::array<Candidate, kMostLights> best;
};

/// Fits the shadow map round the part of the ground that the camera sees.
void FitShadows(ViewPlan& view, const Camera& camera, const Light& sun, float distance) {
    // The other up vector serves a sun that shines almost straight down, where kUp would be
    // parallel to it.
    const Quat toLight = Inverse(LookRotation(sun.Forward(), sun.Forward().y < -0.99F ? kForward : kUp));
    Vec3 lowest(std::numeric_limits<float>::max());
    Vec3 highest = -lowest;
    for (const Vec2& corner : {Vec2{0, 0}, Vec2{0, 1}, Vec2{1, 0}, Vec2{1, 1}}) {
        const Vec3 ray = camera.ViewportToWorldPoint({corner, 1}) - view.Eye();
        for (const float height : {kLowestReceiver, kHighestReceiver}) {
            // Depth at which the ray meets that height: from an eye at 10, falling 0.5 per unit,
            // height 3 is met at 14. Rays that do not fall run the whole distance.
            const float depth = ray.y < 0 ? std::clamp((height - view.Eye().y) / ray.y, 0.F, distance) : distance;
            const Vec3 point = view.Eye() + ray * depth;
            const Vec3 inLight = toLight * WithY(point, std::min(point.y, kHighestReceiver));
            lowest = glm::min(lowest, inLight);
            highest = glm::max(highest, inLight);
        }
    }
    lowest.z -= kCasterReach;

    view.shadowMapSize = view.size.y > 800 ? 2048 : 1280;
    // An extent of 41 becomes ceil(20.75) * 2 = 42; the added quarter step leaves a margin of at
    // least 0.5 for the rounding of the centre.
    const Vec3 extent = glm::ceil((highest - lowest) / kExtentStep + 0.25F) * kExtentStep;
    const Vec3 texel = extent / float(view.shadowMapSize);
    // Moving by whole texels keeps shadow edges from shimmering as the camera moves.
    const Vec3 centre = glm::round((lowest + highest) * 0.5F / texel) * texel;

    ViewUniforms& uniforms = view.uniforms;
    uniforms.shadowProjection = Compose(-2.F * centre / extent, kNoRotation, 2.F / extent) * glm::mat4_cast(toLight);
    uniforms.shadow = {1 / float(view.shadowMapSize), std::max(texel.x, texel.y), 0, 0};
    uniforms.toSun.w = std::min(sun.shadowStrength, 1.F);
    view.shadowFrustum = Frustum(uniforms.shadowProjection);
}

}  // namespace

void LightWorld(ViewPlan& view, const Camera& camera) {
    const RenderSettings& settings = Use<RenderSettings>();
    ViewUniforms& uniforms = view.uniforms;

    const Light* sun = nullptr;
    Vec3 allSuns = kZero;
    Vec3 toAllSuns = kZero;
    LocalLights locals(view);
    Use<RenderScene>().ForEach<Light>(Drawable::Kind::Light, nullptr, [&](const Light& light) {
        if (light.intensity <= 0) return;
        if (light.type != LightType::Sun) {
            locals.Consider(light);
            return;
        }
        allSuns += Radiance(light);
        toAllSuns -= light.Forward() * Brightness(Radiance(light));
        if (!sun || Brightness(Radiance(light)) > Brightness(Radiance(*sun))) sun = &light;
    });
    if (sun) {
        uniforms.toSun = {-sun->Forward(), 0};
        uniforms.sunColor = {Radiance(*sun), 0};
        // Taking the chosen sun out again leaves the others' directions, weighted by brightness.
        uniforms.toFill = {Normalized(toAllSuns + sun->Forward() * Brightness(Radiance(*sun))), 0};
        uniforms.fillColor = {allSuns - Radiance(*sun), 0};
        // toSun must be written by now, as FitShadows puts the shadow strength in its w.
        if (sun->shadowStrength > 0) FitShadows(view, camera, *sun, settings.shadowDistance);
    }
    locals.Write(uniforms);

    uniforms.skyColor = {Linear(settings.skyColor), 0};
    uniforms.equatorColor = {Linear(settings.equatorColor), 0};
    const Vec3 daylight = glm::min(Linear(settings.skyColor) + allSuns * 0.65F, kOne);
    // Back to display colours, because the quads multiply theirs by it: linear 0.25 becomes 0.5.
    view.daylight = {std::sqrt(daylight.x), std::sqrt(daylight.y), std::sqrt(daylight.z)};
    uniforms.fogColor = {Linear(settings.fogColor) * daylight, 0};
    uniforms.fog = {settings.fogStart, 1 / std::max(settings.fogEnd - settings.fogStart, 1.F), settings.shadowDistance,
                    kVignette};
    uniforms.player = settings.playerPosition;
}

void LightStudio(ViewPlan& view) {
    // Directions follow the view's axes; a negative last number lies on the eye's side.
    const auto from = [&](float right, float up, float behind) {
        return Vec4(Normalized(view.right * right + view.up * up + view.forward * behind), 0);
    };
    ViewUniforms& uniforms = view.uniforms;
    uniforms.toSun = from(-0.55F, 0.6F, -0.7F);
    uniforms.sunColor = {0.92F, 0.82F, 0.68F, 0};
    uniforms.toFill = from(0.9F, 0.25F, 0.4F);
    uniforms.fillColor = {0.3F, 0.45F, 0.8F, 0};
    uniforms.skyColor = {0.42F, 0.44F, 0.52F, 0};
    uniforms.equatorColor = {0.34F, 0.32F, 0.37F, 0};
    uniforms.fog = {0, 0, 1, 0};
    uniforms.player = {0, -1e4F, 0, 0};
    view.daylight = kWhite;
}

}  // namespace engine
