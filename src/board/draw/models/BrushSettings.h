#pragma once

#include "platform/graphics/Color.h"
#include "platform/object/Object.h"

#include <QString>

namespace vistrel {

/// How a stroke is drawn. Every stroke has a copy of its own.
struct BrushSettings {
    /// The line's width; for the calligraphic pen that of the nib.
    double brushSize = 3;
    Rgb lineColor = 0;
    Rgb fillColor = 0;
    double fillAlpha = 1;
    bool fillOn = false;
    /// Whether the tool offers a fill colour.
    bool fillAllowed = false;
    /// The opacity as it was chosen, and as the finished stroke is rendered.
    double lineAlpha = 1;
    double alpha = lineAlpha;
    bool arrowStart = false;
    bool arrowEnd = false;
    /// "round", "square" or "none".
    QString capStyle = "round";
    bool dotted = false;
};

/// An engine or object whose brush the menu bar can show. Derive from it virtually.
class IBrushProperties : public virtual Object {
public:
    virtual const BrushSettings& getBrushProperties() const = 0;
};

} // namespace vistrel
