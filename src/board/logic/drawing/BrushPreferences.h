#pragma once

#include "board/draw/models/BrushSettings.h"

namespace vistrel {

/// The user's stored colour and size for one tool.
class BrushPreferences {
public:
    /// `tool` is the middle of the keys: "Pen" for "toolPenColor" and "toolPenBrushSize".
    explicit BrushPreferences(const QString& tool) : _prefix("tool" + tool) {}

    /// Changes only what is stored.
    void loadInto(BrushSettings& brush) const;
    void storeLineColor(Rgb color) const;
    void storeFillColor(Rgb color) const;
    void storeBrushSize(double size) const;

private:
    QString _prefix;
};

} // namespace vistrel
