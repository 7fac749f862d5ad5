/*
 * Implements the things a value container can hold: a library picture with a fixed value, and a
 * wedge that draws itself from its denominator. A wedge is redrawn in full by draw() whenever its
 * denominator or label setting changes, with a new fraction label as its child. Until it has a
 * denominator it draws nothing and counts as 0.
 */
#include "toolFramework/objectTypes/valueContainers/ValueItems.h"

#include "core/util/display/ColorUtils.h"
#include "toolFramework/AssetLibraryLoader.h"
#include "widgets/draw/DrawWedge.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

#include <QLineF>
#include <cmath>

namespace vistrel {

ValueItem::ValueItem(const AssetLibraryLoader& library, const QString& picture, double value, const QString& labelText)
    : _picture(addChild(library.instanceSprite(picture))), _value(value), _labelText(labelText)
{}

void ValueItem::destroy()
{
    // The member is cleared along with the child, so displayObject() gives nothing from here on.
    removeChild(std::exchange(_picture, {}));
    DragItem::destroy();
}

ZdFractureLabel::ZdFractureLabel(double numerator, double denominator, Rgb color)
{
    constexpr double FONT_SIZE = 12, LINE_WIDTH = 13, TEXT_OFFSET = 7.5;
    for (const auto& [number, middle] : {std::pair{numerator, -TEXT_OFFSET}, std::pair{denominator, TEXT_OFFSET}}) {
        const auto text = addChild(make<ZdLabelSizeColor>(QString::number(number), FONT_SIZE, color));
        text->setPosition(-text->width() / 2, middle - text->height() / 2);
    }
    graphics().fillRect({-LINE_WIDTH / 2, -0.5, LINE_WIDTH, 1}, color);
    // The label must not catch a press that is meant for the wedge beneath it.
    setMouseEnabled(false);
}

ValueItemWedge::ValueItemWedge(Rgb color, double denominator, bool showLabel) : color(color), _showLabel(showLabel)
{
    setDenominator(denominator);
}

void ValueItemWedge::setDenominator(double denominator)
{
    if (denominator == 0 || !std::isfinite(denominator))
        return;
    _denominator = denominator;
    draw();
}

QString ValueItemWedge::labelText() const
{
    return QString::number(_denominator);
}

void ValueItemWedge::setLabelText(const QString& text)
{
    // Text that is no number converts to 0 and is dropped here; "inf" passes this test but is
    // refused by setDenominator().
    if (const double denominator = text.toDouble(); denominator > 0)
        setDenominator(denominator);
}

void ValueItemWedge::setShowLabel(bool show)
{
    _showLabel = show;
    draw();
}

void ValueItemWedge::draw()
{
    graphics().clear();
    removeChildren();
    if (_denominator == 0)
        return;
    constexpr double TOP = -90;
    const double end = TOP + 360 * value(), middle = (TOP + end) / 2;
    const bool whole = _denominator == 1;
    const auto outwards = [&](double share) {
        // The wedge's angles run clockwise and fromPolar() counts the other way, hence the minus.
        // A quarter runs from -90 to 0, its middle is -45, and the point lies up and to the right.
        // A whole disc has no such direction and stays centred.
        return whole ? QPointF() : QLineF::fromPolar(share * RADIUS, -middle).p2();
    };
    DrawWedge::doDraw(graphics(), {{}, RADIUS, TOP, end, ColorUtils::createShadeTint(color)});
    // The coloured wedge has a radius of 47.5 and is moved 1.25 outwards, so the shade of the
    // larger one beneath shows as a rim.
    DrawWedge::doDraw(graphics(), {outwards(0.025), 0.95 * RADIUS, TOP, end, color});
    if (!_showLabel)
        return;
    const auto label = addChild(make<ZdFractureLabel>(1, _denominator, 0xFFFFFF));
    label->setPosition(outwards(0.75));
    // Turns the label's top towards the rim: for a quarter by 45 degrees.
    label->setRotation(whole ? 0 : middle + 90);
}

Ref<ICloneAble> ValueItemWedge::clone() const
{
    const auto copy = make<ValueItemWedge>(color, _denominator, _showLabel);
    copy->setPosition(position());
    copy->setRotation(rotation());
    return copy;
}

void ValueItemWedge::destroy()
{
    removeChildren();
    removeFromParent();
    // The wedge has already left its parent when the callback hears of it, and a second destroy()
    // does not repeat the call.
    std::exchange(onDestroyed, {})(this);
}

} // namespace vistrel
