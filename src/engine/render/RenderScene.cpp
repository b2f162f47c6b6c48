/*
 * Keeps a roster of running drawables for each kind, and moves cameras, trails and particles on at
 * their stages of the frame. Components join and leave as they are enabled and disabled. Each
 * drawable remembers its slot, so leaving needs no search.
 */
#include "engine/render/RenderScene.h"

#include "engine/core/Time.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/ModelViewer.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

void Drawable::OnEnable() { Use<RenderScene>().Add(*this); }
void Drawable::OnDisable() { Use<RenderScene>().Remove(*this); }

void ModelViewer::OnEnable() { Use<RenderScene>().viewers.push_back(this); }

void ModelViewer::OnDisable() {
    std::erase(Use<RenderScene>().viewers, this);
    // The interface must not go on showing the picture of a viewer that is off.
    texture = 0;
}

RenderScene::RenderScene() : seeds(Engine::Current().setup.seed) {
    RunAt(Stage::Camera, [this] {
        for (CameraBrain* brain : brains) brain->Update();
    });
    RunAt(Stage::Particles, [this] { AdvanceEffects(); });
}

void RenderScene::Add(Drawable& drawable) {
    auto& roster = rosters[size_t(drawable.kind)];
    drawable.rosterSlot = uint32_t(roster.size());
    roster.push_back(&drawable);

    drawable.viewer = nullptr;
    for (const ModelViewer* viewer : viewers) {
        // There is no early exit: under nested viewers, the one enabled last wins.
        if (drawable.gameObject->IsUnder(*viewer->gameObject)) drawable.viewer = viewer;
    }
}

void RenderScene::Remove(Drawable& drawable) {
    auto& roster = rosters[size_t(drawable.kind)];
    // A drawable that is not on the roster is ignored; the slot alone proves nothing, as another
    // may have taken it.
    if (drawable.rosterSlot >= roster.size() || roster[drawable.rosterSlot] != &drawable) return;
    // The last entry fills the gap: removing slot 1 of 4 moves slot 3 there. Rosters therefore do
    // not keep the order of enabling.
    roster[drawable.rosterSlot] = roster.back();
    roster.back()->rosterSlot = drawable.rosterSlot;
    roster.pop_back();
}

void RenderScene::AdvanceEffects() {
    for (Drawable* trail : rosters[size_t(Kind::Trail)]) static_cast<TrailRenderer*>(trail)->Advance(Time::Delta());

    for (Drawable* drawable : rosters[size_t(Kind::Particles)]) {
        auto& system = static_cast<ParticleSystem&>(*drawable);
        if (!system.Alive()) continue;
        system.Advance();
        // Only a system that ends in this very step is noted; one that was already over was
        // skipped above.
        if (system.deactivateWhenDone && !system.Alive()) ended.emplace_back(system.gameObject);
    }
    // Only now: switching an object off changes the rosters.
    for (const Ref<GameObject>& object : ended) {
        // Switching one object off may have done away with a later one, hence the check.
        if (object) object->SetActive(false);
    }
    ended.clear();
}

}  // namespace engine
