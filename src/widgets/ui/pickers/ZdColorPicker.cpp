/*
 * Builds a grid of palette slots and keeps the swatch and the slots' outlines in step with the
 * current colour. A click runs choose(), which redraws through setColorTo() and then calls the
 * owner. The last real colour is kept when no colour is chosen, so the owner can go back to it.
 */
#include "widgets/ui/pickers/ZdColorPicker.h"

#include "widgets/draw/DrawRoundedBox.h"

namespace vistrel {

namespace {

constexpr int COLUMNS = 10;
constexpr double SLOT_CORNER = 6;
constexpr double FRAME_WIDTH = 7;

void drawNoColor(Graphics& graphics, QSizeF size)
{
    constexpr Rgb RED = 0xFF0000;
    const QRectF box({}, size);
    DrawRoundedBox::drawContentBox(graphics, box, {.rounding = SLOT_CORNER, .borderWidth = 0});
    DrawRoundedBox::drawContentBox(graphics, box.adjusted(1, 1, -1, -1),
                                   {.outlineColor = RED, .rounding = 0, .borderWidth = 2});
    graphics.lineStyle(2, RED);
    graphics.moveTo(2, 2);
    graphics.lineTo(size.width() - 2, size.height() - 2);
}

} // namespace

ZdColorPicker::ZdColorPicker(const Options& options) : _options(options)
{
    const auto addSlot = [&](const Callback<void()>& onChosen) {
        // The count of children before adding is the new slot's index: the 13th slot has index 12,
        // so row 1, column 2, which is (66, 33) with slots of 30 and a padding of 3.
        const auto [row, column] = std::div(_chooser->numChildren(), COLUMNS);
        auto slot = _chooser->addChild(make<PickerSlot>(onChosen));
        slot->setPosition(column * (options.slotSize.width() + options.slotPadding),
                          row * (options.slotSize.height() + options.slotPadding));
        return slot;
    };
    for (const Rgb color : BaseStyles::colorPickerArray)
        _slots.push_back(addSlot({this, [this, color] { choose(color, true); }}));
    // This slot stays out of _slots, whose indexes must match the palette's and which markSlot()
    // repaints. The callback reads _color when clicked, not when built.
    if (options.noColorActive)
        drawNoColor(addSlot({this, [this] { choose(_color, false); }})->graphics(), options.slotSize);
    // Draws the palette slots for the first time, with none marked.
    markSlot({});
}

void ZdColorPicker::markSlot(std::optional<Rgb> color)
{
    for (std::size_t index = 0; index < _slots.size(); ++index) {
        const Rgb own = BaseStyles::colorPickerArray.at(index);
        Graphics& graphics = _slots[index]->graphics();
        graphics.clear();
        DrawRoundedBox::drawContentBox(graphics, {{}, _options.slotSize},
                                       {.color = own,
                                        .outlineColor = own == color ? BaseStyles::colorYellow : BaseStyles::colorWhite,
                                        .rounding = SLOT_CORNER,
                                        .borderWidth = 2});
    }
}

void ZdColorPicker::setColorTo(Rgb color, bool state)
{
    Graphics& graphics = _swatch->graphics();
    graphics.clear();
    // Leaves before the stored colour, its visibility and the marked slot are touched. choose()
    // updates the last two itself.
    if (!state)
        return drawNoColor(graphics, _options.swatchSize);
    _color = color;
    _colorVisible = true;
    const QRectF box({}, _options.swatchSize);
    graphics.fillRect(box, color);
    // The inner box covers all but a border of 7: a swatch of 27 keeps a middle of 13 by 13 in the
    // menu's colour.
    if (_isOutline)
        graphics.fillRect(box.adjusted(FRAME_WIDTH, FRAME_WIDTH, -FRAME_WIDTH, -FRAME_WIDTH),
                          BaseStyles::colorBlueMenuTools);
    markSlot(color);
}

void ZdColorPicker::choose(Rgb color, bool visible)
{
    setColorTo(color, visible);
    _colorVisible = visible;
    if (!visible)
        markSlot({});
    _options.onColorChanged(_color, visible);
}

void ZdColorPicker::destroy()
{
    _options.onColorChanged = {};
    _slots.clear();
    _chooser->removeChildren();
    _chooser->graphics().clear();
    _swatch->graphics().clear();
}

} // namespace vistrel
