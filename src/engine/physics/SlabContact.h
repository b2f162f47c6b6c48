#pragma once

class btCollisionDispatcher;

namespace engine {

/// Has Bullet work out capsules against hexagonal slabs directly. Limbs on the ground are most of a night's
/// contacts; its general search costs several times as much, and finds only one end of a lying limb in a step.
void RegisterSlabContact(btCollisionDispatcher& dispatcher);

}  // namespace engine
