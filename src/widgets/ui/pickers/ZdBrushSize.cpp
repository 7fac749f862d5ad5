/*
 * Lays out a grid of dots, one for each line width, and keeps the swatch and the frame around the
 * current slot in step with the size. A click runs choose(), which redraws through
 * setBrushSizeTo() and then tells the owner. Slots follow the order of the size list, so an index
 * into that list is also a grid place.
 */
#include "widgets/ui/pickers/ZdBrushSize.h"

#include "core/style/BaseStyles.h"

namespace vistrel {

namespace {

constexpr int COLUMNS = 5;
constexpr Rgb DOT_COLOR = 0x333333;
constexpr Rgb FRAME_COLOR = 0xFEB626;

void drawDot(Graphics& graphics, QSizeF ground, double corner, double diameter)
{
    graphics.beginFill(BaseStyles::colorWhite);
    graphics.drawRoundRect(0, 0, ground.width(), ground.height(), corner);
    graphics.endFill();
    graphics.beginFill(DOT_COLOR);
    graphics.drawCircle(ground.width() / 2, ground.height() / 2, diameter / 2);
    graphics.endFill();
}

} // namespace

ZdBrushSize::ZdBrushSize(const Options& options) : _options(options)
{
    if (_options.brushSizes.empty())
        _options.brushSizes = Options().brushSizes;
    for (const int size : _options.brushSizes) {
        const auto slot = make<PickerSlot>(Callback<void()>{this, [this, size] { choose(size); }});
        drawDot(slot->graphics(), options.slotSize, 6, size);
        // The slot is not a child yet, so the count of children is its own index. That is also why
        // the frame joins after the loop.
        slot->setPosition(slotPosition(_chooser->numChildren()));
        _chooser->addChild(slot);
    }
    _frame->graphics().lineStyle(2, FRAME_COLOR);
    _frame->graphics().drawRect({{}, options.slotSize});
    _chooser->addChild(_frame)->setVisible(false);
    _contentHeight = _chooser->height() - 5;
    _swatch->setScrollRect(QRectF({}, options.swatchSize));
}

QPointF ZdBrushSize::slotPosition(int index) const
{
    // With slots of 51 and a padding of 4, index 7 is row 1, column 2, and lands at (110, 55).
    const auto [row, column] = std::div(index, COLUMNS);
    return {column * (_options.slotSize.width() + _options.slotPadding),
            row * (_options.slotSize.height() + _options.slotPadding)};
}

void ZdBrushSize::setBrushSizeTo(int size)
{
    _size = size;
    _swatch->graphics().clear();
    // A dot may be up to 4 wider than the swatch, whose scroll rect cuts the overhang: size 32 is
    // drawn 31 wide on a swatch of 27.
    drawDot(_swatch->graphics(), _options.swatchSize, 0, std::min<double>(size, _options.swatchSize.width() + 4));

    const auto found = std::ranges::find(_options.brushSizes, size);
    _frame->setVisible(found != _options.brushSizes.end());
    if (_frame->visible())
        _frame->setPosition(slotPosition(int(found - _options.brushSizes.begin())));
}

void ZdBrushSize::choose(int size)
{
    setBrushSizeTo(size);
    _options.onBrushChanged(size);
}

void ZdBrushSize::destroy()
{
    _options.onBrushChanged = {};
    _chooser->removeChildren();
    _chooser->graphics().clear();
    _swatch->graphics().clear();
}

} // namespace vistrel
