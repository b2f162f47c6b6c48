#pragma once

namespace game::content {

/// Registers "gun/<id>" for each gun, with its moving parts and what it fires. A gun's origin is the middle of the
/// right fist and its barrel runs along +z.
void RegisterGunMeshes();

}  // namespace game::content
