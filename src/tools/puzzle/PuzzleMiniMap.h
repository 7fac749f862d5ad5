#pragma once

#include "core/interfaces/lifecycle/IActivateListeners.h"
#include "platform/display/Sprite.h"

namespace vistrel {

class BitmapData;
class Shape;

/// The whole picture, small, in the field's top right corner, for the pupils to look at while they puzzle. A click
/// folds it away but for the corner with its arrow, and another brings it back.
class PuzzleMiniMap final : public Sprite, public virtual IActivateListeners {
public:
    static constexpr double SIZE = 145;
    static constexpr double CORNER = 28;
    /// Beyond the field's right edge, where the map's own edge lies.
    static constexpr double RIGHT_EDGE = 852;

    explicit PuzzleMiniMap(const Ref<BitmapData>& picture);

    bool open() const { return _open; }
    QPointF openPlace() const { return {RIGHT_EDGE - SIZE, 0}; }
    QPointF foldedPlace() const { return {821.5, 29.5 - SIZE}; }
    void toggleMap();
    void activateListeners(bool state) override;
    void destroy() override;

private:
    void drawArrow();

    Ref<Shape> _arrow;
    bool _open = true;
    bool _listening = false;
};

} // namespace vistrel
