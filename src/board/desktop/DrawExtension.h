#pragma once

#include "board/desktop/IDrawExtension.h"
#include "board/draw/InkStroke.h"
#include "platform/display/Sprite.h"

#include <map>

namespace vistrel {

/// The content of the drawing window: the live ink of any number of pointers. It takes no input itself, so the bars
/// under it stay within reach of another finger. Pointers that rest for more than a second end their strokes, as the
/// board's own engine does.
class DrawExtension final : public Sprite, public IDrawExtension {
public:
    DrawExtension();

    void setDrawController(const Ref<IDrawExtensionController>& controller) override { _controller = controller; }
    void setSize(QSize size) override { setScrollRect(QRectF(QPointF(), size)); }
    void setLayerVisible(bool visible) override { setVisible(visible); }
    void setDrawType(const QString& toolMode, const BrushSettings& brush) override;
    void externalMouseDown(int pointer, QPointF point) override;
    bool externalMouseMove(int pointer, QPointF point) override;
    bool externalMouseUp(int pointer, QPointF point) override;
    void activateListeners(bool state) override;
    void endStrokes() override;
    void destroy() override { activateListeners(false); }

private:
    void handOver(int pointer);
    void restartIdleTime();

    Weak<IDrawExtensionController> _controller;
    QString _toolMode;
    BrushSettings _brush;
    std::map<int, InkStroke> _strokes;
};

} // namespace vistrel
