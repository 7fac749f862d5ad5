#pragma once

#include "board/minitools/MiniToolManager.h"
#include "core/interfaces/document/IMiniTool.h"
#include "platform/events/InputEvents.h"
#include "platform/library/Library.h"
#include "platform/library/MovieClip.h"

namespace vistrel {

/// What the instruments share: their life in the manager's layer, their artwork, and one gesture at a time.
class MiniTool : public Sprite, public IMiniTool {
public:
    void activateTool(QPointF at) override;
    void deactivateTool() override;
    void onResize() override;
    bool isActive() const override { return _active; }
    /// Switching off ends a gesture as a release does.
    void activateListeners(bool state) override;
    void destroy() override;
    /// Turns the tool, and keeps its upright parts upright.
    void setRotation(double degrees) override;

protected:
    /// What follows a press, until the release anywhere.
    struct Gesture {
        Callback<void(MouseEvent&)> onMove;
        Callback<void()> onEnd;
        /// Whether it also ends when the pointer leaves the window.
        bool endsOutside = false;
    };

    MiniTool(Vistrel& mainApp, MiniToolManager::Id id);

    static LibrarySymbol artwork(const QString& name);
    /// The named part of the artwork.
    Ref<MovieClip> part(const QString& name) const { return find<MovieClip>(name); }
    /// Also gives the object the hand cursor.
    void onPress(const Ref<Sprite>& object, const Listener<MouseEvent>& listener);
    /// Lights the part while the pointer is over it, but only once the pointer has moved since the tool came up: one
    /// that comes up under a resting pointer, as in the middle of the board, shows no handle lit.
    void lightOnHover(const Ref<Sprite>& part, const Callback<void(bool)>& light);

    void beginGesture(Gesture gesture);
    /// The gesture that moves the whole tool.
    void beginMove(MouseEvent& press);
    void close();
    /// A part that stays upright on the screen however the tool turns, as a close cross, which turned by 45 degrees
    /// would read as a plus.
    void keepUpright(const Ref<DisplayObject>& part);

    /// From the tool's origin to the pointer, in the layer's units.
    QPointF reachOf(const MouseEvent& event) const;
    double distanceOf(const MouseEvent& event) const;
    /// Degrees, clockwise from pointing right.
    double angleOf(const MouseEvent& event) const;

    Vistrel& _mainApp;

private:
    void pointerMoved(MouseEvent& event);
    void pointerMovedOver(MouseEvent& event);
    void pointerLeft();
    void endGesture();

    MiniToolManager::Id _id;
    Gesture _gesture;
    std::vector<std::pair<Weak<Sprite>, Callback<void(bool)>>> _lit;
    std::vector<Weak<DisplayObject>> _upright;
    /// Whether the pointer has moved over the tool since it came up.
    bool _pointerMoved = false;
    bool _active = false;
    bool _destroyed = false;
};

} // namespace vistrel
