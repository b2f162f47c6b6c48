#pragma once

// The two mesh renderers share a header.
#include "engine/render/MeshRenderer.h"
