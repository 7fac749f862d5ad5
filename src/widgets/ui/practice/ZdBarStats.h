#pragma once

#include "core/interfaces/lifecycle/IDestroyableComponent.h"
#include "platform/display/Sprite.h"

#include <QStringList>
#include <vector>

namespace vistrel {

/// A horizontal bar chart of shares in per cent, one yellow bar for each count, which grow in as they are drawn.
/// `chart->drawResults({12, 3, 9}, {"A", "B", "C"})` puts each option's label in a column in front; colours in place
/// of labels give a square of each colour there.
class ZdBarStats : public Sprite, public virtual IDestroyableComponent {
public:
    static constexpr double FRONT_COLUMN = 60;

    /// Draws nothing until it is given results.
    ZdBarStats(double width, double height);

    void drawResults(const std::vector<double>& counts, const QStringList& frontLabels = {},
                     const std::vector<Rgb>& colors = {});
    /// Draws the last results again in the new size.
    void onResize(double width, double height);

    /// Later results are not drawn.
    void destroy() override;

private:
    void clearDrawing();

    double _width;
    double _height;
    std::vector<double> _counts;
    QStringList _labels;
    std::vector<Rgb> _colors;
    bool _destroyed = false;
};

} // namespace vistrel
