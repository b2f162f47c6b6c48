/*
 * Sorts the poolable components below this object by exact class and hands out inactive ones,
 * cloning when none is free. Lookups pass through GetPool, which first runs Collect, so the lists
 * are rebuilt on the next use after AddMembers. A member stays in its list while it is in use;
 * only its object's active state tells whether it is taken.
 */
#include "app/frame/GameObjectPool.h"

#include <stdexcept>

namespace game {

void GameObjectPool::AddMembers(const std::string& name, int count, const Template& build) {
    for (int i = 0; i < count; ++i) gameObject->AddChild(name, build);
    initialized = false;
}

void GameObjectPool::Collect() {
    // The flag is set before the walk because GetPool, called in the loop below, calls Collect
    // again and would otherwise recurse without end.
    if (std::exchange(initialized, true)) return;
    pools.clear();
    for (IPoolable* poolable : gameObject->GetAllInChildren<IPoolable>(Search::IncludeInactive)) {
        auto& member = dynamic_cast<Component&>(*poolable);
        // A poolable on the pool's own object is left out, since it would be made a child of
        // itself below.
        if (member.gameObject == gameObject) continue;
        Pool* pool = GetPool(typeid(member));
        if (!pool) pool = &pools.emplace_back(Pool{&typeid(member), {}});
        pool->pooledObjects.push_back(&member);
        member.gameObject->SetParent(*gameObject);
    }
}

// The game is one program, so each class has one type_info, and addresses spare comparing names.
GameObjectPool::Pool* GameObjectPool::GetPool(const std::type_info& type) {
    Collect();
    const auto found = std::ranges::find(pools, &type, &Pool::poolType);
    return found == pools.end() ? nullptr : &*found;
}

Component* GameObjectPool::GetSourceObject(const std::type_info& type, const Condition& condition) {
    const Pool* pool = GetPool(type);
    if (!pool) {
        Log::Error("Pool for {} not found", gameObject->name);
        return nullptr;
    }
    for (Component* member : pool->pooledObjects) {
        if (!condition || condition(*member)) return member;
    }
    Log::Error("Missing pool prefab reference in {}", gameObject->name);
    return nullptr;
}

Component& GameObjectPool::Take(const std::type_info& type, const Condition& condition) {
    const Component* source = GetSourceObject(type, condition);
    if (!source) throw std::logic_error(gameObject->name + " holds no " + ClassName(type));
    // Not null here: GetSourceObject has just found a member in this same pool.
    std::vector<Component*>& members = GetPool(type)->pooledObjects;
    auto free = std::ranges::find_if(members, [&](const Component* member) {
        // The condition must hold for the free member as well as for the source, so a clone is
        // made even when other kinds of the class are free.
        return !member->gameObject->ActiveSelf() && (!condition || condition(*member));
    });
    if (free == members.end()) {
        auto* clone = dynamic_cast<Component*>(source->gameObject->Clone().Get<IPoolable>());
        // Growing the vector may move its storage, so the iterator that insert returns replaces
        // the old one.
        free = members.insert(free, clone);
    }
    Component& member = **free;
    member.gameObject->SetActive(true);
    return member;
}

void GameObjectPool::DisableAll() {
    Collect();
    for (const Pool& pool : pools) {
        // Walks a copy, because code that runs on deactivation may take a member and so grow the
        // list.
        for (const Component* member : std::vector(pool.pooledObjects)) member->Deactivate();
    }
}

}  // namespace game
