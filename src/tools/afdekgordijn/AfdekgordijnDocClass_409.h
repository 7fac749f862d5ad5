#pragma once

#include "toolFramework/ToolAppBase.h"

namespace vistrel {

class Stage;

/// A sheet laid over the page that hides what lies beneath. The teacher drags the handle at its lower right corner to
/// make it larger or smaller and so uncovers the page step by step. The picture comes from the tool's configuration,
/// so two tools share this class.
class AfdekgordijnDocClass_409 final : public ToolAppBase {
public:
    AfdekgordijnDocClass_409();

    QString saveState() override;
    void activateListeners(bool state) override;
    void destroy() override;

    /// The sheet and the handle of the curtain's picture; empty before set-up or without a handle.
    Ref<DisplayObject> sheet() const;
    Ref<Sprite> handle() const;
    bool dragging() const { return bool(_dragStage); }

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void handlePressed(MouseEvent& event);
    void pointerMoved(MouseEvent& event);
    void released(MouseEvent& event);
    void pointerLeft(MouseEvent& event);
    void endDrag();
    void updateSheet();
    QRectF handleRange() const;
    QRectF dragRange() const;

    Ref<MovieClip> _curtain;
    Weak<Stage> _dragStage;
    Weak<Stage> _listenedStage;
};

} // namespace vistrel
