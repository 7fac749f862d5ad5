#pragma once

#include <QStringList>

namespace vistrel {

/// The layout of a place-value chart: whole places to the left of a boundary, decimal places to its right, all
/// columns as wide as the left side allows.
struct PlaceColumns {
    static constexpr double BOUNDARY_WITH_DECIMALS = 460, BOUNDARY_WHOLE = 800, MAX_WIDTH = 112;

    /// The titles of a comma-separated list; an empty text gives one empty title.
    static QStringList titles(const QString& text) { return text.split(','); }
    /// Whole pixels: the boundary shared out over the left columns, at most the widest.
    static int columnWidth(double boundary, int leftColumns);
    static int bounded(double count, int titles);
};

} // namespace vistrel
