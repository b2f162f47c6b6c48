/*
 * Carries out what a series asks for: it boots a game or a plain stage, aims a camera, and writes
 * the drawn frame to a file. Only one harness lives at a time, so each boot or stage ends the
 * scene before it. The sheets build on these steps: they set a stage, let FrameGrid aim the camera
 * and lay out cells, place things in them, run some time and shoot. Series register themselves in
 * a shared list before main starts.
 */
#include "shots/Studio.h"

#include "content/Content.h"
#include "content/models/MeshKit.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"

namespace game {
namespace {

constexpr float kSheetField = 10;  // degrees; so narrow that every cell is seen from nearly the same side
constexpr size_t kMeshesOnPage = 28;

/// Scales and moves the model so that it stands on the point and fills a cell of that size.
void FitModel(GameObject& model, Vec3 foot, float cellSize) {
    // The bounds start inside out, so a model without vertices leaves a negative extent. Below,
    // that means a scale of 1 and no offset.
    Vec3 lowest(1e9F);
    Vec3 highest(-1e9F);
    for (const MeshRenderer* renderer : model.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh) continue;
        for (const Vertex& vertex : renderer->mesh->Vertices()) {
            // Measured in world axes from the model's position, so the model's rotation and
            // present scale count and must be set before fitting.
            const Vec3 point = renderer->gameObject->TransformPoint(vertex.position) - model.Position();
            lowest = glm::min(lowest, point);
            highest = glm::max(highest, point);
        }
    }
    const Vec3 extent = highest - lowest;
    // The longest side fills 80% of the cell: a model of 2 by 4 by 1 in a cell of 3 is scaled by
    // 2.4 / 4 = 0.6. The small minimum prevents a division by zero.
    const float scale = extent.x < 0 ? 1 : cellSize * 0.8F / std::max({extent.x, extent.y, extent.z, 1e-3F});
    const Vec3 base = extent.x < 0 ? kZero : WithY((lowest + highest) * 0.5F, lowest.y);
    model.SetLocalScale(model.LocalScale() * scale);
    // The offset was measured before scaling, so it shrinks or grows with the model. The slight
    // lift keeps flat undersides from flickering against the lawn.
    model.SetPosition(foot - base * scale + kUp * 0.01F);
}

}  // namespace

std::vector<Studio::Series>& Studio::AllSeries() {
    // Series register during static initialization, whose order across files is not fixed. A local
    // static exists as soon as the first of them needs it.
    static std::vector<Series> series;
    return series;
}

bool Studio::Register(const char* name, void (*take)(Studio&)) noexcept {
    // The result carries no news. It gives the SHOTS macro a value to initialize a static with,
    // which is what makes the call happen before main.
    AllSeries().push_back({name, take});
    return true;
}

Harness& Studio::Boot(HarnessOptions options) {
    // The window decides the size, whatever the caller put in the options.
    options.screenSize = Size();
    harness.reset();
    return harness.emplace(std::move(options));
}

Harness& Studio::Stage(Hour hour) {
    Harness& stage = Boot({.bootGame = false});
    content::RegisterAssets();
    const Mesh* lawn = content::MeshOf("studio/lawn", [](content::MeshKit& kit) {
        kit.Plane({400, 400}, content::palette::kGrassDark);
    });
    content::AddModel(Harness::Root(), lawn, kZero, ShadowMode::Off);

    const bool day = hour == Hour::Day;
    GameObject& sun = Harness::Root().AddChild("Sun");
    sun.SetEuler({52, 35, 0});
    sun.Add<Light>(LightType::Sun, Color::Hex(day ? 0xFFF0D4 : 0x8FA6F0), day ? 1 : 0.25F);
    auto& settings = Use<RenderSettings>();
    // The narrow lens of the sheets stands far back, about 75 units for a full page of meshes at
    // 1280x720, so fog and shadow limits move well beyond that.
    settings.fogStart = settings.shadowDistance = 1000;
    if (!day) {
        settings.skyColor = Color::Hex(0x3A4880);
        settings.equatorColor = Color::Hex(0x38406C);
    }
    Look(kZero, 16);
    return stage;
}

void Studio::Look(Vec3 target, float distance, float pitch, float yaw, float fieldOfView) {
    if (!camera) {
        camera = &Harness::Root().AddChild("Studio camera");
        camera->Add<Camera>();
    }
    camera->SetActive(true);
    const Quat rotation = Euler(pitch, yaw, 0);
    // Steps back from the target along the view direction, which leaves the target in the middle
    // of the picture.
    camera->SetPose(target - rotation * kForward * distance, rotation);
    Camera& lens = *camera->Get<Camera>();
    lens.fieldOfView = fieldOfView;
    // The near plane grows with the distance: from 75 units away, anything closer than 3.75 is cut
    // off.
    lens.nearPlane = distance / 20;
    lens.farPlane = distance + 300;
}

void Studio::StopLooking() {
    if (camera) camera->SetActive(false);
}

void Studio::Shoot(const std::string& name) {
    Use<Screen>().antiAliasing = AntiAliasing::Smaa;
    renderer.Draw();
    const std::string file = prefix.string() + (name.empty() ? "" : "_" + name) + ".png";
    const bool saved = window.Capture().SavePng(file);
    // One failed picture marks the whole studio as failed, but the series goes on.
    succeeded = succeeded && saved;
    fmt::print("{}{}: {} draw calls, {} triangles\n", saved ? "" : "CANNOT WRITE ", file, renderer.Stats().drawCalls,
               renderer.Stats().triangles);
}

std::vector<Vec3> Studio::FrameGrid(int columns, int rows, float cellSize, float pitch) {
    // Seen at an angle, ground depth looks shortened by the sine of the pitch. At 32 degrees a
    // cell of 3 needs a depth of about 5.7 to look 3 high.
    const float rowDepth = cellSize / std::sin(pitch * kToRadians);
    // Takes whichever needs more room, the rows or the columns converted to height by the
    // picture's shape, plus a tenth as margin.
    const float height = cellSize * std::max(float(rows), float(columns) * Size().y / Size().x) * 1.1F;
    Look(kUp * cellSize * 0.3F, height / 2 / std::tan(kSheetField * kToRadians / 2), pitch, 0, kSheetField);
    std::vector<Vec3> cells;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            // Centred on the origin: three columns of width 3 lie at -3, 0 and 3. The first row
            // has the largest z, which is the top of the picture.
            cells.emplace_back((float(column) - float(columns - 1) / 2) * cellSize, 0,
                               (float(rows - 1) / 2 - float(row)) * rowDepth);
        }
    }
    return cells;
}

void Studio::ModelSheet(const std::string& name, const std::vector<Template>& models, float yaw) {
    constexpr float kCell = 3;
    Harness& stage = Stage();
    const auto count = float(models.size());
    // Chooses rows so that the grid has roughly the picture's shape: 28 models at 1280x720 give 4
    // rows and then 7 columns. At least one row keeps the division below valid.
    const int rows = std::max(1, RoundToInt(std::sqrt(count * Size().y / Size().x)));
    const std::vector<Vec3> cells = FrameGrid(int(std::ceil(count / float(rows))), rows, kCell, 32);
    for (size_t i = 0; i < models.size(); ++i) {
        GameObject& turntable = Harness::Root().AddChild("Turntable");
        // Turning and scaling apply to the parent, so whatever transform the template gives its
        // model is kept.
        Instantiate("Model", models[i], &turntable);
        turntable.SetRotation(Yaw(yaw));
        FitModel(turntable, cells[i], kCell);
    }
    stage.Run(0.3F);
    Shoot(name);
}

void Studio::MeshSheet(const std::string& name, std::string_view meshPrefix, float yaw) {
    // The assets have to be registered before their names can be listed. ModelSheet then sets a
    // fresh stage for each page.
    Stage();
    std::vector<std::string> names = Assets<Mesh>::Names();
    std::erase_if(
        names, [&](const std::string& each) { return !each.starts_with(meshPrefix) || each.starts_with("studio/"); });
    for (size_t first = 0; first < names.size(); first += kMeshesOnPage) {
        std::vector<Template> models;
        for (size_t i = first; i < std::min(first + kMeshesOnPage, names.size()); ++i) {
            const Mesh* mesh = content::MeshOf(names[i]);
            models.emplace_back([mesh](GameObject& root) { root.Add<MeshRenderer>(mesh); });
            fmt::print("{} ({})  ", names[i], mesh->TriangleCount());
        }
        fmt::print("\n");
        // The first page has the plain name and later ones count from 2, so mesh 28 opens
        // "models2" for a sheet called "models". Without a match no picture is written.
        ModelSheet(first == 0 ? name : fmt::format("{}{}", name, first / kMeshesOnPage + 1), models, yaw);
    }
}

void Studio::EffectSheet(const std::string& name, const std::vector<Template>& effects, const std::vector<float>& ages,
                         float cellSize, Hour hour) {
    Harness& stage = Stage(hour);
    const std::vector<Vec3> cells = FrameGrid(int(ages.size()), int(effects.size()), cellSize, 50);
    // The oldest start first, so that all have their age at one moment.
    for (size_t column = ages.size(); column-- > 0;) {
        for (size_t row = 0; row < effects.size(); ++row) {
            GameObject& effect = Instantiate("Effect", effects[row]);
            effect.SetPosition(cells[row * ages.size() + column] + kUp * std::max(effect.Position().y, 0.1F));
        }
        // Runs only the difference to the next younger column. With the default ages the steps are
        // 0.35, 0.2, 0.13, 0.07 and 0.05, so the first column started has lived 0.8 seconds at the
        // end. The ages must therefore be in ascending order.
        stage.Run(ages[column] - (column == 0 ? 0 : ages[column - 1]));
    }
    Shoot(name);
}

}  // namespace game
