#pragma once

#include "widgets/ui/layout/LayoutContainer.h"

#include <QMarginsF>
#include <limits>

namespace vistrel {

/// Flows its children, visible or not, into rows or columns that wrap. Add the children, then call positionItems().
class ZdGridLayout : public LayoutContainer {
public:
    struct Options {
        /// The width, or when vertical the height, beyond which the flow wraps.
        double size = std::numeric_limits<double>::infinity();
        bool vertical = false;
        bool snapToPixel = true;
        /// The size that every child counts as; 0 for its own.
        double forceWidth = 0;
        double forceHeight = 0;
    };

    ZdGridLayout() = default;
    explicit ZdGridLayout(const Options& options) : _options(options) {}

    /// The room round every child.
    void setMargin(double top = 0, double right = 0, double bottom = 0, double left = 0)
    {
        _margins = {left, top, right, bottom};
    }
    void setMarginTop(double margin) { _margins.setTop(margin); }
    void setMarginRight(double margin) { _margins.setRight(margin); }
    void setMarginBottom(double margin) { _margins.setBottom(margin); }
    void setMarginLeft(double margin) { _margins.setLeft(margin); }
    double size() const { return _options.size; }
    void setSize(double size) { _options.size = size; }
    bool vertical() const { return _options.vertical; }
    void setVertical(bool vertical) { _options.vertical = vertical; }
    void setForceWidth(double width) { _options.forceWidth = width; }
    void setForceHeight(double height) { _options.forceHeight = height; }

    void positionItems();
    /// The bottom of the last child at the last layout.
    double height() const override;
    void removeAndDestroyChildren(bool destroyThem = true);
    void destroy() override { removeAndDestroyChildren(); }

private:
    Options _options;
    QMarginsF _margins;
    double _laidOutHeight = 0;
};

} // namespace vistrel
