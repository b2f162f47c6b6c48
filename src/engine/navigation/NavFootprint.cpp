/*
 * Enters each footprint in Navigation's list as it is created.
 */
#include "engine/navigation/NavFootprint.h"

#include "engine/navigation/Navigation.h"

namespace engine {

void NavFootprint::OnCreate() { Use<Navigation>().Add(*this); }

}  // namespace engine
