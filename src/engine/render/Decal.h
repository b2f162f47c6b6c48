#pragma once

// Decals share a header with sprites.
#include "engine/render/SpriteRenderer.h"
