#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"
#include "tools/xySimple/rules/FigureRecord.h"

namespace vistrel {

/// A figure of the coordinate plane that draws itself: a dot for one point, else a line through its points, closed
/// and filled when its fill is on, with the coordinates of its points when asked.
class xySimpleObjectData final : public Sprite, public virtual IDestroyableComponent {
public:
    explicit xySimpleObjectData(FigureRecord record) : record(std::move(record)) {}

    /// `scale` pixels a grid unit, the grid's origin at (centerX, centerY); labels divide by `assetAdjust`.
    void renderFromCenter(double scale, double centerX, double centerY, double assetAdjust, bool coordOn);
    void destroy() override;

    FigureRecord record;

private:
    void drawText(const QString& text, double xx, double yy);
};

} // namespace vistrel
