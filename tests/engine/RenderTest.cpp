/*
 * Follows a scene on its way to a picture, at three depths. The View tests step cameras, particles
 * and the frame plan through a harness without drawing. The mesh tests build geometry and measure
 * it with no scene at all. The Drawing tests render into an offscreen window and read colours back
 * from the captured pixels; there the fixture opens window and renderer first, then the test
 * builds its harness and scene, and Draw() turns what the scene holds at that moment into a
 * Picture.
 */
#include <gtest/gtest.h>

#include "content/models/MeshKit.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/Light.h"
#include "engine/render/ModelViewer.h"
#include "engine/render/Renderer.h"
#include "engine/render/plan/FramePlan.h"
#include "support/Harness.h"

namespace game {
namespace {

using content::AddModel;
using content::MeshKit;

constexpr Vec2 kSize{320, 180};

const Mesh* Cube() {
    return content::MeshOf("test/cube", [](MeshKit& kit) { kit.Box(kOne * 2.F, {1, 0, 0}); });
}

/// An empty scene, seen from above and behind.
class View : public testing::Test {
protected:
    View() {
        camera.gameObject->SetPosition({0, 12, -10});
        camera.gameObject->LookAt(kZero);
    }

    Harness game{{.screenSize = kSize, .bootGame = false}};
    GameObject& root = Harness::Root();
    Camera& camera = root.AddChild("Camera").Add<Camera>();
};

TEST_F(View, CameraConvertsBetweenWorldAndScreen) {
    EXPECT_LT(Length(Vec2(camera.WorldToScreenPoint(kZero)) - kSize / 2.F), 0.01F);
    const Vec3 point{3, 0, 2};
    const Vec3 seen = camera.WorldToScreenPoint(point);
    EXPECT_GT(seen.x, kSize.x / 2);
    EXPECT_GT(seen.y, kSize.y / 2);
    EXPECT_LT(Distance(camera.ScreenToWorldPoint(seen), point), 1e-3F);
    EXPECT_LT(Angle(camera.ScreenPointToRay(Vec2(seen)).direction, point - camera.Position()), 0.1F);
    // This point is behind the eye: its offset from the camera is (0, 8, -20) against a view
    // direction of (0, -12, 10), and a negative z is how that is told.
    EXPECT_LT(camera.WorldToViewportPoint({0, 20, -30}).z, 0);
    EXPECT_FALSE(camera.Sees({15, 0, 0}, 1));
    EXPECT_TRUE(camera.Sees({15, 0, 0}, 6));
}

TEST_F(View, BrainFollowsBlendsByPriorityAndShakes) {
    auto& brain = camera.gameObject->Add<CameraBrain>();
    GameObject& target = root.AddChild("Target");
    auto& near = root.AddChild("Near").Add<VirtualCamera>();
    auto& far = root.AddChild("Far").Add<VirtualCamera>();
    near.follow = far.follow = &target;
    // Ninety degrees of pitch puts each virtual camera right above its target, at heights 10 and
    // 20, so the real camera's y tells whose view is in force.
    near.Frame(90, 10);
    far.Frame(90, 20);
    game.Step();
    EXPECT_NEAR(camera.Position().y, 10, 1e-3F);

    far.priority = 1;
    target.SetPosition({5, 0, 0});
    // Priority decides at once, before a step is taken; the position takes blendSeconds to catch
    // up and is near the mean height of 15 half-way.
    EXPECT_EQ(brain.ActiveVirtualCamera(), &far);
    game.Run(brain.blendSeconds / 2);
    EXPECT_NEAR(camera.Position().y, 15, 0.3F);
    game.Run(brain.blendSeconds);
    EXPECT_LT(Distance(camera.Position(), {5, 20, 0}), 0.01F);

    far.noiseAmplitude = 6;
    EXPECT_TRUE(game.RunUntil([&] { return Angle(camera.Forward(), -kUp) > 0.3F; }, 0.2F));
}

TEST_F(View, AnEffectPlaysWhereItIsPlacedStandsStillInAPauseAndSwitchesItselfOff) {
    GameObject& effect = root.AddChild("Effect", [](GameObject& built) {
        built.Add<OneShotEffect>();
        built.AddChild("Stream").Add<ParticleSystem>(
            ParticleStyle{.burst = 5, .rate = 20, .duration = 0.5F, .lifetime = 1});
    });
    const auto& system = *effect.GetInChildren<ParticleSystem>();
    for (const float x : {3.F, -8.F}) {
        effect.SetActive(true);
        effect.SetPosition({x, 0, 0});
        // After 0.6 seconds emission is over and no particle has reached its lifetime of 1: 5 from
        // the burst plus 20 * 0.5 from the rate makes 15.
        game.Run(0.6F);
        EXPECT_NEAR(float(system.Particles().size()), 15, 1);
        for (const Particle& particle : system.Particles()) EXPECT_EQ(particle.position.x, x);

        Time::SetScale(0);
        // Two seconds would outlast the effect, but they do not count at a time scale of 0. The
        // second after the pause brings its age to 1.6, past the 1.5 by which the last particle
        // dies.
        game.Run(2);
        EXPECT_TRUE(effect.ActiveSelf());
        Time::SetScale(1);
        game.Run(1);
        EXPECT_FALSE(effect.ActiveSelf());
    }
}

TEST_F(View, CopiesOfAMeshShareADrawCallAndWhatIsOutOfSightCostsNothing) {
    for (int i = 0; i < 10; ++i) AddModel(root, Cube(), {float(i) - 5, 0, 0}).material.flashProgress = float(i) / 10;
    // The next four cubes must stay out of the world's instances: one is far off, one disabled,
    // one casts shadows without being seen, and one belongs to a ModelViewer's studio and is
    // counted there.
    AddModel(root, Cube(), {200, 0, 0});
    AddModel(root, Cube()).SetEnabled(false);
    AddModel(root, Cube(), kZero, ShadowMode::ShadowsOnly);
    GameObject& studio = root.AddChild("Studio");
    studio.Add<ModelViewer>();
    AddModel(studio, Cube());

    FramePlan plan;
    plan.Prepare();
    ASSERT_EQ(plan.World()->batches.size(), 1U);
    EXPECT_EQ(plan.World()->instances.size(), 10U);
    EXPECT_EQ(plan.Studios()[0].instances.size(), 1U);
}

TEST(Mesh, ASilhouetteLosesBevelsButKeepsItsSizeAndBones) {
    MeshKit kit;
    kit.BevelBox(kOne, 0.04F, kWhite).Bone(3);
    const Mesh mesh = kit.Build();
    const Mesh& silhouette = mesh.Silhouette();
    // Two triangles for each of a box's six faces: the bevel strips are gone.
    EXPECT_EQ(silhouette.CasterCount(), 12);
    EXPECT_LT(Distance(silhouette.Highest(), mesh.Highest()), 0.05F);
    EXPECT_EQ(silhouette.Vertices().front().bone, 3);
}

TEST(MeshKit, SolidsAreClosedAndFaceOutwards) {
    const std::vector<Vec2> concave{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // Expected volumes follow from geometry, such as pi / 3 for a cone of radius and height 1.
    // Round shapes are made of flat facets and miss it slightly, which the 2 percent tolerance
    // absorbs.
    const std::vector<std::pair<float, Function<void(MeshKit&)>>> volumes{
        {6,
         [](MeshKit& kit) {
             kit.Box({1, 2, 3}, kWhite);
         }},
        {1, [](MeshKit& kit) { kit.BevelBox(kOne, 0.02F, kWhite); }},
        {kPi / 3, [](MeshKit& kit) { kit.Cone(1, 1, kWhite, 64); }},
        {kPi * 4 / 3, [](MeshKit& kit) { kit.Blob(kOne, kWhite, 0, 3); }},
        {2 * kPi * kPi * 3, [](MeshKit& kit) { kit.Torus(3, 1, kWhite, 64, 64); }},
        {3, [&](MeshKit& kit) { kit.Extrude(concave, 1, kWhite); }},
        {6, [&](MeshKit& kit) { kit.Prism(concave, 1, kWhite).MirrorX(); }},
        {kPi * 2, [](MeshKit& kit) { kit.Limb(kUp, -kUp, 1, 1, kWhite, 64); }}};
    for (const auto& [expected, build] : volumes) {
        MeshKit kit;
        build(kit);
        kit.All().At(3, 4, 5);  // a hole shows in the volume only away from the origin
        const Mesh mesh = kit.Build();
        float volume = 0;
        // Sums signed tetrahedra between the origin and each triangle, which is three consecutive
        // vertices. Faces turned away from the origin add and faces turned towards it subtract,
        // leaving the enclosed volume; a triangle wound the wrong way flips its sign and spoils
        // the sum.
        for (auto corner = mesh.Vertices().begin(); corner != mesh.Vertices().end(); corner += 3) {
            volume += Dot(corner[0].position, Cross(corner[1].position, corner[2].position)) / 6;
        }
        EXPECT_NEAR(volume, expected, expected * 0.02F);
    }
}

/// Real frames, on whatever driver there is. A GL error is logged, which fails the test.
class Drawing : public testing::Test {
protected:
    void SetUp() override {
        std::string problem;
        window = Window::Open("Test", kSize, problem, Window::Mode::Offscreen);
        ASSERT_TRUE(window) << problem;
        renderer.emplace(*window);
    }
    Picture Draw() {
        renderer->Draw();
        EXPECT_EQ(renderer->GlErrorCount(), 0);
        return window->Capture();
    }
    // Screen y counts from the bottom and picture rows from the top, hence the flip: with a height
    // of 180, y 0 reads row 179. The point must be in view.
    static Color ColorAt(const Picture& picture, Vec3 point) {
        const Vec3 pixel = Camera::Main()->WorldToScreenPoint(point);
        return picture.At(int(pixel.x), picture.height - 1 - int(pixel.y));
    }
    // Cuts each channel to 16 levels before counting, so 100 and 110 both become 6 and slight
    // gradients do not pass for content.
    static size_t ColorCount(const Picture& picture) {
        std::set<std::array<uint8_t, 3>> colors;
        for (size_t i = 0; i < picture.pixels.size(); i += 4) {
            colors.insert({uint8_t(picture.pixels[i] / 16), uint8_t(picture.pixels[i + 1] / 16),
                           uint8_t(picture.pixels[i + 2] / 16)});
        }
        return colors.size();
    }

    std::unique_ptr<Window> window;
    std::optional<Renderer> renderer;
};

TEST_F(Drawing, AFigureShowsThroughTallSceneryButNotThroughItself) {
    const Harness game({.screenSize = kSize, .bootGame = false});
    GameObject& root = Harness::Root();
    GameObject& eye = *root.AddChild("Camera").Add<Camera>().gameObject;
    eye.SetPosition({0, 13, -10});
    eye.LookAt(kUp);
    GameObject& bone = root.AddChild("Bone");
    auto& figure = root.AddChild("Skin").Add<SkinnedMeshRenderer>(Cube());
    figure.Bind({&bone});
    figure.material.ghostColor = {0, 1, 0};
    bone.SetPosition(kUp);
    // The crown sits right on the line of sight: 70 percent of the way from (0, 13, -10) to (0, 1,
    // 0) is (0, 4.6, -3). The figure's cube is red, so strong green at its centre has to come from
    // the ghost colour.
    MeshRenderer& crown = AddModel(root, Cube(), {0, 4.6F, -3});

    EXPECT_GT(ColorAt(Draw(), kUp).g, 0.9F);
    crown.SetEnabled(false);
    for (const bool standsOut : {false, true}) {
        figure.material.standsOut = standsOut;
        EXPECT_LT(ColorAt(Draw(), kUp).g, 0.5F);
    }
}

TEST_F(Drawing, ASkinFollowsItsBoneAndCastsAShadowInEveryMode) {
    const Harness game({.screenSize = kSize, .bootGame = false});
    GameObject& root = Harness::Root();
    GameObject& eye = *root.AddChild("Camera").Add<Camera>().gameObject;
    eye.SetPosition({0, 12, -10});
    eye.LookAt(kZero);
    root.AddChild("Sun").Add<Light>(LightType::Sun).gameObject->SetForward({1, -1, 0});
    AddModel(root, content::MeshOf("test/floor", [](MeshKit& kit) { kit.Plane({60, 60}, kWhite); }));
    GameObject& bone = root.AddChild("Bone");
    // The skin is bound with the bone at (0, 1, 0) and follows its movement from there, so the
    // later move to (-3, 4, 0) carries the cube's centre from the origin to (-3, 3, 0).
    bone.SetPosition(kUp);
    root.AddChild("Skin").Add<SkinnedMeshRenderer>(Cube()).Bind({&bone});
    bone.SetPosition({-3, 4, 0});

    for (const AntiAliasing mode : {AntiAliasing::None, AntiAliasing::Fxaa, AntiAliasing::Smaa}) {
        for (const float scale : {1.F, 0.5F}) {
            Use<Screen>().antiAliasing = mode;
            Use<Screen>().renderScale = scale;
            const Picture picture = Draw();
            const Color cube = ColorAt(picture, {-3, 3, 0});
            EXPECT_GT(cube.r, cube.g + 0.3F);
            // Sunlight falls along (1, -1, 0), so the shadow of a cube at (-3, 3, 0) lands on the
            // origin. It must be darker than the floor at x = 4 yet not black.
            const Color shaded = ColorAt(picture, kZero);
            EXPECT_GT(shaded.g, 0.3F);
            EXPECT_GT(ColorAt(picture, {4, 0, 0}).r, shaded.r + 0.2F);
        }
    }
}

TEST_F(Drawing, NoSceneOfTheGameIsBlank) {
    constexpr size_t kLeastColors = 60;
    Harness game({.screenSize = kSize});
    game.RunToPreRun();
    EXPECT_GT(ColorCount(Draw()), kLeastColors);
    game.StartRun();
    game.Run(1);
    EXPECT_GT(ColorCount(Draw()), kLeastColors);
    game.StartNight();
    game.Run(6);
    EXPECT_GT(ColorCount(Draw()), kLeastColors);
    EXPECT_GT(renderer->Stats().triangles, 1000);
}

}  // namespace
}  // namespace game
