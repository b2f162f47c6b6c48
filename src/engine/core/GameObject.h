#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Function.h"
#include "engine/core/Transform.h"

namespace engine {

/// Builds and wires an object tree under an inactive root. Cloning runs it again.
using Template = Function<void(GameObject& root)>;

enum class Search { ActiveOnly, IncludeInactive };

/// A node of the scene. Its parent owns it; Destroy ends it at the end of the frame.
class GameObject final : public Transform {
public:
    ~GameObject() override;

    std::string name;
    /// Physics layer, 0 to 31. Colliders read it when they are enabled.
    int layer = 0;

    /// A new, active, empty child at this object's origin.
    GameObject& AddChild(std::string childName);
    /// A new child built by the template. It is left inactive.
    GameObject& AddChild(std::string childName, Template build);
    /// A pristine, inactive sibling from the template that built this object.
    GameObject& Clone() const;
    void SetParent(GameObject& newParent, bool keepWorldPlacement = true);
    /// Later siblings are drawn over earlier ones on a canvas.
    void SetSiblingIndex(size_t index);
    bool IsUnder(const GameObject& ancestor) const;
    /// The first descendant of that name, depth first, active or not.
    GameObject* Find(std::string_view descendantName);

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// Creation, enabling and disabling all happen inside this call, in hierarchy order.
    void SetActive(bool active);

    /// On an active object the component is created and enabled at once.
    template <class T, class... Args>
    T& Add(Args&&... args);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    /// This object first, then its ancestors, active or not.
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !Parent() ? match : Parent()->GetInParents<T>();
    }
    /// This object first, then depth first. ActiveOnly goes by each descendant's own flag.
    template <class T>
    T* GetInChildren(Search search = Search::ActiveOnly) const {
        if (T* match = Get<T>()) return match;
        for (const GameObject* child : Children()) {
            if (!child->activeSelf && search == Search::ActiveOnly) continue;
            if (T* match = child->GetInChildren<T>(search)) return match;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::ActiveOnly) const {
        std::vector<T*> matches;
        Gather(search, matches);
        return matches;
    }

private:
    friend class World;

    explicit GameObject(std::string objectName);
    void Attach(std::unique_ptr<Component> component, uint8_t callbacks);
    void Remove(Component& component);
    void Detach();
    void RefreshActivity();
    void SpreadActivity(bool active, std::vector<Component*>& changed);

    template <class T>
    void Gather(Search search, std::vector<T*>& matches) const {
        for (const auto& component : components) {
            if (auto* match = dynamic_cast<T*>(component.get())) matches.push_back(match);
        }
        for (const GameObject* child : Children()) {
            if (child->activeSelf || search == Search::IncludeInactive) child->Gather(search, matches);
        }
    }

    bool activeSelf = true;
    bool activeInHierarchy = false;
    std::vector<std::unique_ptr<Component>> components;
    std::unique_ptr<Template> source;
};

/// Builds the template and activates it, under the parent or else in the current scene.
GameObject& Instantiate(std::string name, const Template& build, GameObject* parent = nullptr);
/// Disables and destroys at the end of the frame.
void Destroy(GameObject& object);
void Destroy(Component& component);
/// Moves the object out of its scene, so that it lasts as long as the engine.
void KeepAcrossScenes(GameObject& object);

}  // namespace engine

#include "engine/core/Component.h"  // completes GameObject::Add
