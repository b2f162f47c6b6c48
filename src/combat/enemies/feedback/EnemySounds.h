#pragma once

#include "app/Prelude.h"

// Each sits on or under its enemy's object, and names the sounds of that enemy's events.
namespace game {

class ZombieSounds : public Component {
public:
    void OnCreate() override;
};

class SmasherZombieSounds : public Component {
public:
    void OnCreate() override;
};

class ExploderEnemySounds : public Component {
public:
    void OnCreate() override;
};

}  // namespace game
