#pragma once

#include "toolFramework/ToolAppBase.h"

namespace vistrel {

class Bitmap3dScene;
class HoverDragController;

/// A staircase of twenty cubes on a tiled floor, lit by one lamp and seen by an orbiting camera: a try-out of the 3D
/// scene inside a page. A press on a cube takes it away, a drag on the picture turns the camera and the wheel brings
/// it nearer or further. It keeps no state, so a reopened page shows the whole staircase again.
class Zd3dTestContent final : public ToolAppBase {
public:
    static constexpr QSize RENDER_SIZE{640, 480};

    Zd3dTestContent();

    void closeTool() override;
    void resumeTool() override;
    void destroy() override;

    const Ref<Bitmap3dScene>& scene() const { return _scene; }
    const Ref<HoverDragController>& cameraControl() const { return _controller; }

private:
    void appInit() override;

    Ref<Bitmap3dScene> _scene;
    Ref<HoverDragController> _controller;
    bool _built = false;
};

} // namespace vistrel
