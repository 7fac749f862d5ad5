#pragma once

#include "platform/a3d/IUpdate.h"
#include "platform/a3d/View3D.h"
#include "platform/display/Stage.h"

#include <vector>

namespace vistrel {

class Bitmap;
class Event;

/// One camera and one view that shows it, rendered once a frame where anything in it changed, after which the
/// registered per-frame objects are called. It leaves the stage's settings as they are; `destroy` lets go of the
/// view and the stage's listeners.
class Basic3DScene : public virtual Object {
public:
    /// With a target, the render is shown there as a picture; without one it shows nowhere until a subclass shows it.
    explicit Basic3DScene(const Ref<Stage>& stage, const Ref<DisplayObjectContainer>& target = {},
                          QSize size = {640, 480});

    void orthographicCamera(double height = 500) { view->orthographicLens(height); }
    void perspectiveCamera(double fieldOfView = 60) { view->perspectiveLens(fieldOfView); }

    /// Follows the stage's size and renders from now on. Call once, when the content is in place.
    void addListeners();
    void addUpdatableObject(const Ref<IUpdate>& item) { _updatables.push_back(item); }
    /// A paused scene neither renders nor calls its per-frame objects.
    void setPaused(bool paused) { _paused = paused; }
    bool paused() const { return _paused; }

    void destroy() override;

    /// The camera belongs to the view; the scene graph that tools add to is the view's too.
    Ref<View3D> view;

protected:
    virtual void renderHandler(Event& event);
    virtual void resizeHandler(Event& event);
    /// Where a render lands.
    virtual void showRender(const QImage& picture);

    Weak<Stage> _stage;

private:
    Ref<Bitmap> _picture;
    std::vector<Ref<IUpdate>> _updatables;
    bool _listening = false;
    bool _paused = false;
};

} // namespace vistrel
