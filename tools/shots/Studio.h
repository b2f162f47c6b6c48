#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "support/Harness.h"

/// Defines a series of pictures:
///
///     SHOTS(night) {
///         studio.Boot().StartNight();
///         studio.Shoot("dusk");  // night_dusk.png
///     }
#define SHOTS(series)                                                                     \
    static void Shots_##series(game::Studio& studio);                                     \
    static const bool kShots_##series = game::Studio::Register(#series, &Shots_##series); \
    static void Shots_##series(game::Studio& studio)

namespace game {

enum class Hour { Day, Night };

/// Takes one series of pictures, of the real game or of things set on a plain stage.
class Studio {
public:
    struct Series {
        const char* name;
        void (*take)(Studio&);
    };
    static bool Register(const char* name, void (*take)(Studio&)) noexcept;
    static std::vector<Series>& AllSeries();

    Studio(Window& target, Renderer& drawer, std::filesystem::path pathPrefix)
        : window(target), renderer(drawer), prefix(std::move(pathPrefix)) {}

    /// The real game, at the picture's size. It ends the game or stage before it.
    Harness& Boot(HarnessOptions options = {});
    /// A lit lawn and a camera, with the assets registered but no game running. Build under Harness::Root().
    Harness& Stage(Hour hour = Hour::Day);
    /// Looks at a point through a camera of the studio's own. A yaw of 0 looks along +z, as the game does.
    void Look(Vec3 target, float distance, float pitch = 50, float yaw = 0, float fieldOfView = 40);
    /// Back to the game's camera.
    void StopLooking();

    /// Writes <series>_<name>.png, or <series>.png without a name.
    void Shoot(const std::string& name = {});

    // Each of these sets a stage of its own and shoots it.
    /// Models in rows, each scaled to fill its cell and turned by `yaw`.
    void ModelSheet(const std::string& name, const std::vector<Template>& models, float yaw = 150);
    /// Every registered mesh whose name starts with the prefix, on as many pages as it takes. Prints their names.
    void MeshSheet(const std::string& name, std::string_view meshPrefix, float yaw = 150);
    /// One row for each effect, showing it at each of these ages in seconds, in cells `cellSize` units wide.
    void EffectSheet(const std::string& name, const std::vector<Template>& effects,
                     const std::vector<float>& ages = {0.05F, 0.12F, 0.25F, 0.45F, 0.8F}, float cellSize = 4,
                     Hour hour = Hour::Night);

    /// False once a picture could not be written.
    bool Succeeded() const { return succeeded; }

private:
    Vec2 Size() const { return window.Size(); }
    /// Frames a grid on the ground, and gives the middle of each cell, row by row from the top left.
    std::vector<Vec3> FrameGrid(int columns, int rows, float cellSize, float pitch);

    Window& window;
    Renderer& renderer;
    std::filesystem::path prefix;
    std::optional<Harness> harness;
    Ref<GameObject> camera;
    bool succeeded = true;
};

}  // namespace game
