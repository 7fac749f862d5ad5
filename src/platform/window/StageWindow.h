#pragma once

#include "platform/display/Stage.h"

class QWindow;

namespace vistrel {

/// A window of the system with a stage in it. It feeds the stage with mouse, pen, touch, keys and dropped files.
class StageWindow final : public virtual Object {
public:
    struct Options {
        QString title;
        QSize size{1366, 768};
        QSize minimumSize;
        /// Without a frame, above all other windows, and see-through where the stage's colour is.
        bool overlay = false;
    };

    explicit StageWindow(const Options& options);
    ~StageWindow() override;

    Ref<Stage> stage() const;
    void show();
    /// Fills the screen's free area, also where no window manager does that for it.
    void showMaximized();
    void hide();
    void minimize();
    /// Restores the window and brings it to the front.
    void activate();
    bool isMinimized() const;
    /// Asks as the close button does: CLOSING, and unless that is prevented, CLOSE on the stage.
    void close();
    /// For the host, where it needs more of the system's window than this.
    QWindow& native() const;

    /// Whether the desktop has a compositor, which shows what lies under the see-through parts of an overlay.
    static bool desktopComposites();

private:
    class Surface;
    std::unique_ptr<Surface> _surface;
};

} // namespace vistrel
