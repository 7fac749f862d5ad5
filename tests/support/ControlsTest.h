#pragma once

#include "core/input/MouseInputControler.h"
#include "support/StageTest.h"
#include "widgets/assets/Assets.h"
#include "widgets/assets/Icons.h"

namespace vistrel {

/// A stage with the pointer router and the program's icons, as controls expect it.
class ControlsTest : public StageTest {
protected:
    ControlsTest() { Icons::GETICONBRIDGE = icons; }

    static Ref<Sprite> block(double width, double height, Rgb color = 0x35DB00)
    {
        auto sprite = make<Sprite>();
        sprite->graphics().fillRect({0, 0, width, height}, color);
        return sprite;
    }

    Ref<MouseInputControler> router = MouseInputControler::getInstance(stage);
    Ref<Assets> icons = make<Assets>();
    int calls = 0;
    Callback<void()> count{unowned, [this] { ++calls; }};
};

} // namespace vistrel
