/*
 * Draws the field's frame and switches it between two heights, moving its y so that the lower edge
 * stays at BOTTOM. Changes of mode or colour are stored first and then painted by redraw(); a mode
 * switch ends by calling the callback.
 */
#include "tools/moment/Views/ToolPlayFieldView.h"

#include "core/style/BaseStyles.h"

namespace vistrel::moment {

ToolPlayFieldView::ToolPlayFieldView(Callback<void()> onResized)
    : _onResized(std::move(onResized)), _border(BaseStyles::colorBlue_50)
{
    setName("toolPlayfield");
    // Without the callback, as the field is still being constructed.
    toInstructionMode(false);
}

void ToolPlayFieldView::toInstructionMode(bool doViewUpdate)
{
    _practice = false;
    setY(BOTTOM - INSTRUCTION_HEIGHT);
    redraw();
    if (doViewUpdate)
        _onResized();
}

void ToolPlayFieldView::toPracticeMode()
{
    // Set before redraw(), which takes its height from it.
    _practice = true;
    // 490 - 393 = 97, against 40 for instruction.
    setY(BOTTOM - PRACTICE_HEIGHT);
    redraw();
    _onResized();
}

void ToolPlayFieldView::setColor(Rgb border, Rgb background, double backgroundAlpha)
{
    _border = border;
    _background = background;
    _alpha = backgroundAlpha;
    redraw();
}

void ToolPlayFieldView::setNormalColor()
{
    _wrong = false;
    setColor(BaseStyles::colorBlue_50, 0xFFFFFF);
}

void ToolPlayFieldView::setWrongColor()
{
    _wrong = true;
    setColor(BaseStyles::colorRed, BaseStyles::colorRed_10);
}

void ToolPlayFieldView::redraw()
{
    graphics().clear();
    graphics().lineStyle(1, _border);
    graphics().beginFill(_background, _alpha);
    graphics().drawRect(0, 0, WIDTH, fieldHeight());
    graphics().endFill();
    graphics().lineStyle();
}

} // namespace vistrel::moment
