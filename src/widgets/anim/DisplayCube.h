#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"

#include <array>
#include <optional>

namespace vistrel {

/// A cube of six flat display objects, placed in the page's perspective. The faces turn together as one body and are
/// stacked back to front and lit by their depth after every turn, so no 3D engine is needed. All faces are squares as
/// wide as the front. Nothing turns before the cube is first on the stage, where it shows its front.
class DisplayCube final : public Sprite, public virtual IDestroyableComponent {
public:
    DisplayCube(const Ref<DisplayObject>& front, const Ref<DisplayObject>& right, const Ref<DisplayObject>& back,
                const Ref<DisplayObject>& left, const Ref<DisplayObject>& top, const Ref<DisplayObject>& bottom,
                bool shadow = false, bool borders = false);

    /// Puts the child `back` of every face on that frame.
    void setToFrame(int frame);
    /// The frame of the front face's `back`.
    int getCurrentFrame() const;

    /// Turns the body to these angles in degrees, about x first, then y, then z.
    void renderView(double rx, double ry, double rz);
    /// Turns the body further; each angle is kept below a whole turn, with its sign.
    void rotateXYZ(double dx, double dy, double dz);
    void turnFront() { renderView(0, 0, 0); }
    void turnRight() { renderView(0, 90, 0); }
    void turnBack() { renderView(0, 180, 0); }
    void turnLeft() { renderView(0, 270, 0); }
    void turnTop() { renderView(90, 0, 0); }
    void turnBottom() { renderView(-90, 0, 0); }

    /// Writing x or y only turns the body; writing z also stacks the faces again, so that a tween of all three
    /// stacks once a step.
    double rotX() const;
    double rotY() const;
    double rotZ() const;
    void setRotX(double degrees);
    void setRotY(double degrees);
    void setRotZ(double degrees);

    double shadDist() const { return _shadowDistance; }
    void setShadDist(double distance);
    Rgb shadColor() const { return _shadowColor; }
    void setShadColor(Rgb color);
    Rgb bordColor() const { return _borderColor; }
    void setBordColor(Rgb color);
    double bordThick() const { return _borderThickness; }
    void setBordThick(double thickness);

    bool isReady() const { return _ready; }
    double size() const { return _size; }
    /// The face holders back to front, as they are stacked now.
    std::vector<Ref<Sprite>> stackedSides() const;

    void destroy() override;

    enum Face { Front, Right, Back, Left, Top, Bottom };
    /// The six faces as given, and the holders that place them, in the order of `Face`.
    std::array<Ref<DisplayObject>, 6> objects;
    std::array<Ref<Sprite>, 6> sides;
    /// A velocity that the cube never reads, for its owner to keep.
    std::optional<double> nSpeedX, nSpeedY;

private:
    void reachedStage();
    void sortAndShade();
    void drawShadow();
    void drawBorders();

    Ref<Sprite> _container = addChild(make<Sprite>());
    Ref<Sprite> _body;
    std::array<Ref<Shape>, 6> _borders;
    Ref<Shape> _shadow;
    double _size = 0;
    bool _ready = false;
    bool _destroyed = false;
    bool _shadowOn;
    Rgb _shadowColor = 0x666666;
    double _shadowDistance = 100;
    bool _bordersOn;
    Rgb _borderColor = 0xCC0000;
    double _borderThickness = 2;
};

} // namespace vistrel
