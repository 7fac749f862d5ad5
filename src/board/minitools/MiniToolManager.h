#pragma once

#include "platform/display/Sprite.h"

#include <array>

namespace vistrel {

class IMiniTool;
class Vistrel;

/// Shows and hides the measuring instruments, which float above the page and are no part of a document. Each is made
/// when it is first asked for, and goes a minute after it was closed.
class MiniToolManager final : public virtual Object {
public:
    /// In the order of the toolbar's buttons. Any other id is ignored.
    enum Id { SETSQUARE, RULER, COMPASS, PROTRACTOR, STOPWATCH, TOOL_COUNT };

    explicit MiniToolManager(Vistrel& mainApp);

    void toggleTool(int id);
    /// Shows the tool in the middle of the screen, and selects the arrow mode.
    void activateTool(int id);
    void deactiveateTool(int id);
    /// For a tool that is being destroyed.
    void destroyMiniTool(int id);

    /// While the tools are disabled, presses pass through them to the page.
    void setMiniToolsEnabled(bool enabled);
    const Ref<Sprite>& getMiniToolsLayer() const { return _layer; }

private:
    static bool isId(int id) { return id >= 0 && id < TOOL_COUNT; }

    Ref<IMiniTool> create(int id) const;
    std::vector<Ref<IMiniTool>> activeTools() const;
    void stageScaled();

    Vistrel& _mainApp;
    Ref<Sprite> _layer;
    std::array<Ref<IMiniTool>, TOOL_COUNT> _tools;
    bool _enabled = true;
};

} // namespace vistrel
