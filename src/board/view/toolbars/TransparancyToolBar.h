#pragma once

#include "platform/display/Sprite.h"

namespace vistrel {

class StageObject;
class Vistrel;
class ZdHorizontalSlider;
struct StageScaleEvent;

/// The slider under the selected object that sets its opacity.
class TransparancyToolBar final : public Sprite {
public:
    explicit TransparancyToolBar(Vistrel& mainApp);

    /// Shows it until the selection changes.
    void activateToolBar();
    /// While on, it also shows by itself for a selection that is partly transparent.
    void activateListener(bool state) { _automatic = state; }

private:
    void show();
    void hide();
    void place();
    void selectionChanged();
    void stageScaled(StageScaleEvent& event);

    Vistrel& _mainApp;
    Ref<ZdHorizontalSlider> _slider;
    Weak<StageObject> _object;
    bool _automatic = false;
};

} // namespace vistrel
