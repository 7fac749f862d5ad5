#pragma once

#include "toolFramework/ToolAppBase.h"

#include <QJsonObject>

namespace vistrel {

class BitmapSphereBasic;
class Bitmap;
class MouseEvent;
class XRow;
class ZdCheckbox;
class ZdLabelSizeColor;

/// The earth as a globe that turns by dragging, a degree a pixel, or by itself. Its orientation is the saved state.
class AardeDocClass_414 final : public ToolAppBase {
public:
    static constexpr double AUTO_STEP = 2;

    AardeDocClass_414();

    QRectF getFixedBounds() const override { return {0, 0, 500, 535}; }
    /// Until the picture has come, the state that the tool was opened with.
    QString saveState() override;
    void closeTool() override;
    void resumeTool() override;
    void destroy() override;

    const Ref<BitmapSphereBasic>& sphere() const { return _sphere; }
    bool autoRotating() const { return _autoRotate; }

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void pictureLoaded(const Ref<Bitmap>& picture);
    void applyState();
    void toggleAutoRotate();
    void setAutoRotate(bool on);
    void autoStep(Event& event);
    void pressBoard(MouseEvent& event);
    void endDrag(MouseEvent& event);
    void dragStep(Event& event);

    Ref<XRow> _row;
    Ref<ZdCheckbox> _autoRotateBox;
    Ref<ZdLabelSizeColor> _hint;
    Ref<Sprite> _board;
    Ref<BitmapSphereBasic> _sphere;
    QPointF _previous;
    bool _autoRotate = false;
    bool _dragging = false;
    bool _initialised = false;
    bool _destroyed = false;
    std::optional<QJsonObject> _state;
    bool _stateApplied = false;
};

} // namespace vistrel
