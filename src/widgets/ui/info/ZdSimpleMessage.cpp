/*
 * Draws a balloon around a text field as two copies of one outline, a shadow and a bordered fill.
 * Each change of text or arrow position ends in redraw(), which measures the field and draws both
 * shapes again, so the field must have its final size before that. The shapes are added as the
 * members are initialised and the field in the constructor, which puts the text on top.
 */
#include "widgets/ui/info/ZdSimpleMessage.h"

#include "core/style/BaseStyles.h"
#include "platform/text/TextField.h"

namespace vistrel {

namespace {

constexpr double PADDING = 5;
constexpr double ARROW_HALF_BASE = 7;
constexpr double ARROW_REACH = 6;

} // namespace

ZdSimpleMessage::ZdSimpleMessage(const Options& options) : _options(options)
{
    setMouseEnabled(false);
    setMouseChildren(false);
    _shadow->setPosition(2, 2);
    _field = addChild(make<TextField>({.format = BaseStyles::uiTextFormat().with({.color = inkColor()}),
                                       .width = options.maxWidth,
                                       .height = 18,
                                       .autoSize = options.multiline ? AutoSize::Left : AutoSize::None,
                                       .multiline = options.multiline,
                                       .wordWrap = options.multiline}));
    _field->setPosition(PADDING, PADDING);
    setText(options.text);
}

Rgb ZdSimpleMessage::inkColor() const
{
    return _options.type == Type::Warning ? BaseStyles::colorRed : BaseStyles::colorBlue;
}

void ZdSimpleMessage::setText(const QString& text)
{
    if (_options.multiline) {
        _field->setHtmlText(text);
    } else {
        _field->setText(text);
        // A single line takes its width from the text, and maxWidth does not hold it: a text 60
        // wide gives a field of 70 and a box of 80. With several lines the width stays and the
        // height follows the text.
        _field->setWidth(_field->textWidth() + 2 * PADDING);
    }
    redraw();
}

void ZdSimpleMessage::setShiftUpY(double shift)
{
    _arrowShift = shift;
    redraw();
}

void ZdSimpleMessage::redraw()
{
    _shadow->graphics().clear();
    _shadow->graphics().beginFill(BaseStyles::colorBlack, 0.2);
    drawOutline(_shadow->graphics());
    _balloon->graphics().clear();
    _balloon->graphics().lineStyle(1, inkColor());
    _balloon->graphics().beginFill(_options.type == Type::Warning ? BaseStyles::colorRed_10 : BaseStyles::colorBlue_7);
    drawOutline(_balloon->graphics());
}

void ZdSimpleMessage::drawOutline(Graphics& graphics) const
{
    const double right = std::trunc(_field->width() + 2 * PADDING);
    const double bottom = std::trunc(_field->height() + 2 * PADDING);
    const double arrowY = bottom / 2 + _arrowShift;
    // Each edge runs clockwise to the corner at its end.
    const auto edge = [&](QPointF along, QPointF corner, bool hasArrow, QPointF arrowBase) {
        // Turns the direction a quarter to the left, which points out of the box on a clockwise
        // path: along the top, (1, 0) gives (0, -1).
        const QPointF outwards(along.y(), -along.x());
        if (hasArrow) {
            // Base, tip, base. With a field 18 high, bottom is 28, and an unshifted left arrow
            // runs through (0, 21), (-6, 14) and (0, 7).
            graphics.lineTo(arrowBase - along * ARROW_HALF_BASE);
            graphics.lineTo(arrowBase + outwards * ARROW_REACH);
            graphics.lineTo(arrowBase + along * ARROW_HALF_BASE);
        }
        graphics.lineTo(corner - along * BaseStyles::cornerStyle2);
        graphics.curveTo(corner, corner - outwards * BaseStyles::cornerStyle2);
    };
    graphics.moveTo(BaseStyles::cornerStyle2, 0);
    edge({1, 0}, {right, 0}, false, {});
    edge({0, 1}, {right, bottom}, _options.direction == Arrow::Right, {right, arrowY});
    edge({-1, 0}, {0, bottom}, _options.direction == Arrow::Down, {right / 2, bottom});
    edge({0, -1}, {0, 0}, _options.direction == Arrow::Left, {0, arrowY});
    graphics.endFill();
}

void ZdSimpleMessage::destroy()
{
    _balloon->graphics().clear();
    removeChildren();
    removeFromParent();
}

} // namespace vistrel
