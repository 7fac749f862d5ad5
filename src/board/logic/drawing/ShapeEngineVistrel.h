#pragma once

#include "board/draw/ShapeEngine.h"
#include "board/logic/drawing/PageDragEngine.h"

namespace vistrel {

/// The board's shape tool, with the shapes list that was loaded at the start.
class ShapeEngineVistrel final : public PageDragEngine<ShapeEngine> {
public:
    explicit ShapeEngineVistrel(Vistrel& mainApp);

    /// Also switches the fill on again, which is no preference.
    void loadPreferences();
    void setFillColor(Rgb color) override;
};

} // namespace vistrel
