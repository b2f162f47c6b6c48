#pragma once

#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {

/// A scene on its way in. Its progress holds at 0.9 until activation is allowed.
struct SceneLoad : Object {
    static constexpr float kLoaded = 0.9F;
    int index = 0;
    float progress = 0;
    bool allowActivation = true;
};

/// The scenes by index, and the switch from one to the next.
class Scenes : public System {
public:
    /// The first scene added has index 0.
    void Add(std::string name, Template build);
    /// At once; only between frames.
    void Load(int index);
    /// The new scene replaces the current one at the end of a frame. The result ends with the switch.
    Ref<SceneLoad> LoadAsync(int index);
    /// -1 before the first scene.
    int ActiveIndex() const { return activeIndex; }
    /// The parent of everything in the current scene.
    GameObject& Root() const;
    /// Raised once the new scene's objects are created and enabled.
    Event<> OnActiveSceneChanged;

private:
    friend class Engine;
    void Advance();

    struct Entry {
        std::string name;
        Template build;
    };
    std::vector<Entry> entries;
    std::optional<SceneLoad> load;
    int activeIndex = -1;
};

/// The first T of the current scene, in hierarchy order. It walks the scene: not for every frame.
template <class T>
T* FindInScene(Search search = Search::ActiveOnly) {
    return Use<Scenes>().Root().GetInChildren<T>(search);
}

}  // namespace engine
