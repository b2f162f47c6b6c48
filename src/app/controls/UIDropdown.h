#pragma once

#include "app/Prelude.h"
#include "engine/ui/Controls.h"

namespace game {

/// A dropdown that asks for the button sounds.
class UIDropdown : public Dropdown {
public:
    void OnSubmit() override;
    void OnPointerClick() override;
    void OnSelect() override;
};

}  // namespace game
