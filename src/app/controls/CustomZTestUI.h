/*
 * Replaces a graphic's depth test with the chosen comparison while the component is enabled, and
 * puts the first one back when it is disabled.
 */
#pragma once

#include "app/Prelude.h"
#include "engine/ui/Graphic.h"

namespace game {

/// While enabled, decides whether scenery hides the world graphic on its object.
class CustomZTestUI : public Component {
public:
    DepthTest comparison = DepthTest::LessEqual;

    void SetOverlay(bool overlay) {
        comparison = overlay ? DepthTest::Always : DepthTest::LessEqual;
        // When not running, the choice is only stored, and the next OnEnable applies it.
        if (Running()) Apply(comparison);
    }

    void OnCreate() override {
        graphic = gameObject->Get<Graphic>();
        // Must be read before the first Apply, or the replacement itself would be restored on
        // disabling.
        if (graphic) original = graphic->depthTest;
    }
    void OnEnable() override { Apply(comparison); }
    void OnDisable() override { Apply(original); }

private:
    void Apply(DepthTest test) const {
        if (graphic) graphic->depthTest = test;
    }

    Ref<Graphic> graphic;
    DepthTest original = DepthTest::Always;
};

}  // namespace game
