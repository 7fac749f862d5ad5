/*
 * Loads the stored line preferences into the brush on construction, so that the tool starts with
 * the colours and size last kept.
 */
#pragma once

#include "board/draw/DrawLineEngine.h"
#include "board/logic/drawing/PageDragEngine.h"

namespace vistrel {

/// The board's straight-line tool.
class DrawLineEngineVistrel final : public PageDragEngine<DrawLineEngine> {
public:
    explicit DrawLineEngineVistrel(Vistrel& mainApp) : PageDragEngine(mainApp, BrushPreferences("Lijn"))
    {
        loadPreferences();
    }

    void loadPreferences() { preferences.loadInto(brush); }
};

} // namespace vistrel
