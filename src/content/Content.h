#pragma once

namespace game::content {

void RegisterAssets();

/// Registers the assets and scenes with the running engine, boots the application and asks for the first scene.
void StartGame();

}  // namespace game::content
