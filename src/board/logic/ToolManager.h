#pragma once

#include "platform/object/Object.h"

#include <QString>

namespace vistrel {

class IBrushProperties;
class Vistrel;

/// The one place that switches tool modes: it turns the engines on and off, and tells the event hub.
class ToolManager final : public virtual Object {
public:
    static constexpr auto TOOLARROW = "tool_arrow", TOOLTRANSFORM = "tool_transform", TOOLPOTLOOD = "tool_potlood",
                          TOOLPEN = "tool_pen", TOOLMATHRECOGNITION = "tool_mathRecognition",
                          TOOLTEXTRECOGNITION = "tool_textRecognition", TOOLMARKER = "tool_marker",
                          TOOLPENARROW = "tool_penarrow", TOOLERASER = "tool_eraser", TOOLLIJN = "tool_lijn",
                          TOOLLIJNDOTTED = "tool_lijnDotted", TOOLLIJNARROWEND = "tool_lijnArrowEnd",
                          TOOLLIJNARROWSTARTEND = "tool_lijnArrowStartEnd", TOOLSHAPE = "tool_shape",
                          TOOLPAN = "tool_pan", TOOLTEXT = "tool_text", TOOLZOOMIN = "tool_zoom_in",
                          TOOLZOOMOUT = "tool_zoom_out";

    explicit ToolManager(Vistrel& mainApp) : _mainApp(mainApp) {}

    /// Does nothing if that mode is active. Only the shape mode has a sub-tool: the index of its shape.
    void setActiveToolTo(const QString& whichTool, const QString& subTool = {});
    /// Switches the active mode off, around a flyout, an alert or a page change. It keeps its name.
    void finishTools();
    void reActivateTool();

    QString getActiveTool() const { return _active.tool; }
    QString getActiveSubTool() const { return _active.subTool; }
    QString getPreviouseTool() const { return _previous.tool; }
    /// Whether one of the pens or the recognition inks is active.
    bool drawToolActive() const;
    bool lineToolActive() const;
    bool recognitionToolActive() const;
    /// The engine that draws or erases in the active mode, if any.
    Ref<IBrushProperties> activeEngine() const;

private:
    struct Mode {
        QString tool;
        QString subTool;
        bool operator==(const Mode&) const = default;
    };

    void activate(const Mode& mode);
    void finish(const Mode& mode);
    /// Switches what belongs to that mode alone.
    void switchMode(const Mode& mode, bool on);
    void switchArrow(bool on);
    void switchTransform(bool on);
    void switchText(bool on);
    void switchInk(const QString& tool, bool on);
    void setPageInput(bool enabled);
    void setMiniToolsInput(const QString& tool);

    Vistrel& _mainApp;
    Mode _active;
    Mode _previous;
};

} // namespace vistrel
