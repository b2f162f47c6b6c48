#pragma once

namespace game::content {

/// Registers the six templates "gun/<id>" and their meshes.
void RegisterGuns();

}  // namespace game::content
