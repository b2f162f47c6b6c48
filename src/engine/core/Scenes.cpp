#include "engine/core/Scenes.h"

#include "engine/core/World.h"

namespace engine {

void Scenes::Add(std::string name, Template build) { entries.push_back({std::move(name), std::move(build)}); }

GameObject& Scenes::Root() const { return Use<World>().SceneRoot(); }

void Scenes::Load(int index) {
    const Entry& entry = entries.at(size_t(index));
    Use<World>().UnloadScene();
    activeIndex = index;
    Root().name = entry.name;
    entry.build(Root());
    Root().SetActive(true);
    OnActiveSceneChanged.Raise();
}

Ref<SceneLoad> Scenes::LoadAsync(int index) {
    load.emplace().index = index;
    return &*load;
}

// A scene is code, so there is nothing to stream in: it is built in the frame that activates it.
void Scenes::Advance() {
    if (!load) return;
    load->progress = SceneLoad::kLoaded;
    if (!load->allowActivation) return;
    const int index = load->index;
    load.reset();
    Load(index);
}

}  // namespace engine
