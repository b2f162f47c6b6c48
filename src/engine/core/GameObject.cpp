/*
 * Maintains the scene tree, in which a parent owns its children and each node caches whether it
 * and all its ancestors are active. A changed flag or parent goes through RefreshActivity, which
 * spreads the new state down the tree before any component reacts. Templates build under an
 * inactive root, so creation and enabling wait until the finished tree is activated. Destroy only
 * queues its target for the World.
 */
#include "engine/core/GameObject.h"

#include <stdexcept>

#include "engine/core/World.h"

namespace engine {

GameObject::GameObject(std::string objectName) : name(std::move(objectName)) {}

GameObject::~GameObject() {
    watchers.clear();
    while (!children.empty()) {
        delete children.back();
        children.pop_back();
    }
    while (!components.empty()) {
        // Off the list before it is destroyed, so its destructor no longer finds it through Get.
        const std::unique_ptr<Component> last = std::move(components.back());
        components.pop_back();
    }
}

GameObject& GameObject::AddChild(std::string childName) {
    auto* child = new GameObject(std::move(childName));
    child->parent = this;
    child->activeInHierarchy = activeInHierarchy;
    children.push_back(child);
    return *child;
}

GameObject& GameObject::AddChild(std::string childName, Template build) {
    GameObject& child = AddChild(std::move(childName));
    // Set before the template runs: children inherit the inactive state, and components added to
    // them stay uncreated.
    child.activeSelf = child.activeInHierarchy = false;
    child.source = std::make_unique<Template>(std::move(build));
    (*child.source)(child);
    return child;
}

GameObject& GameObject::Clone() const {
    if (!source) throw std::logic_error(name + " was not built from a template, so it cannot be cloned");
    return parent->AddChild(name, *source);
}

void GameObject::Detach() {
    std::erase(parent->children, this);
    parent = nullptr;
}

void GameObject::SetParent(GameObject& newParent, bool keepWorldPlacement) {
    if (parent == &newParent) return;
    // Taken while the old parent still determines it.
    const Placement before = World();
    Detach();
    parent = &newParent;
    newParent.children.push_back(this);
    Invalidate();
    if (keepWorldPlacement) {
        SetPose(before.position, before.rotation);
        const Vec3 above = newParent.WorldScale();
        // A world scale of 2 under a parent scaled by 4 gives a local 0.5. If the parent is flat
        // on some axis there is nothing to divide by, and the local scale stays.
        if (above.x != 0 && above.y != 0 && above.z != 0) SetLocalScale(before.scale / above);
    }
    RefreshActivity();
}

void GameObject::SetSiblingIndex(size_t index) {
    auto& siblings = parent->children;
    std::erase(siblings, this);
    // The index counts the siblings without this object: moving A to 1 in A B C gives B A C. Too
    // large an index puts it last.
    siblings.insert(siblings.begin() + ptrdiff_t(std::min(index, siblings.size())), this);
}

bool GameObject::IsUnder(const GameObject& ancestor) const {
    return parent && (parent == &ancestor || parent->IsUnder(ancestor));
}

GameObject* GameObject::Find(std::string_view descendantName) {
    for (GameObject* child : children) {
        if (child->name == descendantName) return child;
        if (GameObject* match = child->Find(descendantName)) return match;
    }
    return nullptr;
}

void GameObject::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    RefreshActivity();
}

// Every flag is set before the first callback, so that a handler sees the whole tree in its new state.
void GameObject::RefreshActivity() {
    const bool active = activeSelf && (!parent || parent->activeInHierarchy);
    if (active == activeInHierarchy) return;
    std::vector<Component*>& stack = Use<engine::World>().activationStack;
    // Callbacks may call SetActive again. The nested call appends above this one's entries and
    // trims back to its own start, so ours stay in place; they are read by index because growth
    // can move the buffer.
    const size_t first = stack.size();
    SpreadActivity(active, stack);
    for (size_t i = first, end = stack.size(); i < end; ++i) stack[i]->RefreshRunning();
    stack.resize(first);
}

void GameObject::SpreadActivity(bool active, std::vector<Component*>& changed) {
    activeInHierarchy = active;
    for (const auto& component : components) {
        if (!active) ++component->deactivations;
        changed.push_back(component.get());
    }
    for (GameObject* child : children) {
        // A child that is switched off was inactive already and remains so, with all below it.
        if (child->activeSelf) child->SpreadActivity(active, changed);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component, uint8_t callbacks) {
    component->gameObject = this;
    component->visits = callbacks;
    // Refreshed last, so that OnCreate can already use gameObject and find this component on it.
    components.emplace_back(std::move(component))->RefreshRunning();
}

void GameObject::Remove(Component& component) {
    std::erase(watchers, &component);
    const auto found = std::ranges::find(components, &component, &std::unique_ptr<Component>::get);
    const std::unique_ptr<Component> removed = std::move(*found);
    components.erase(found);
}

GameObject& Instantiate(std::string name, const Template& build, GameObject* parent) {
    GameObject& object = (parent ? *parent : Use<World>().SceneRoot()).AddChild(std::move(name), build);
    object.SetActive(true);
    return object;
}

void Destroy(GameObject& object) { Use<World>().doomedObjects.emplace_back(&object); }

void Destroy(Component& component) { Use<World>().doomedComponents.emplace_back(&component); }

void KeepAcrossScenes(GameObject& object) {
    GameObject& lasting = Use<World>().LastingRoot();
    // An object already deeper under the lasting root keeps its place there.
    if (!object.IsUnder(lasting)) object.SetParent(lasting);
}

}  // namespace engine
