#pragma once

// What nearly every component needs.
#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/NameId.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
