#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"
#include "platform/graphics/BitmapData.h"

#include <QVector3D>

#include <vector>

namespace vistrel {

class BitmapTransformer;

/// A ball drawn in plain 2D: a world picture, taken as twice as wide as high, is cut into 30 by 30 pieces, and each
/// is laid on one cell of a turned, perspective latitude-longitude mesh. Cells are drawn farthest first, so the
/// nearer half covers the rest. The centre is the sprite's origin.
class BitmapSphereBasic final : public Sprite, public virtual IDestroyableComponent {
public:
    static constexpr int MESH = 30;
    static constexpr double FOCAL_LENGTH = 2000;
    static constexpr double START_THETA = 188, START_PHI = 65;

    explicit BitmapSphereBasic(const Ref<BitmapData>& picture);

    /// Draws the ball seen from these angles in degrees, without making them the current ones.
    void renderView(double theta, double phi);
    /// Turns further by these degrees and draws.
    void goRotate(double theta, double phi);
    /// Makes these the current angles and draws.
    void setView(double theta, double phi);
    double getRotTheta() const { return _theta; }
    double getRotPhi() const { return _phi; }
    double radius() const { return _radius; }

    void destroy() override;

private:
    Ref<BitmapData> _picture;
    Ref<Sprite> _layer = addChild(make<Sprite>());
    Ref<BitmapTransformer> _transformer;
    double _radius = 0;
    double _theta = START_THETA, _phi = START_PHI;
    std::vector<QVector3D> _vertices;
    std::vector<Ref<BitmapData>> _pieces;
};

} // namespace vistrel
