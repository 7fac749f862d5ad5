/*
 * Draws a bar and a round badge from the cube count. setValue writes the number at once and starts
 * two tweens of equal length, one redrawing the bar through drawBar and one moving the badge, so
 * that the badge ends at the middle of the bar.
 */
#include "tools/SnapCubes/ui/ValueLine.h"

#include "core/style/BaseStyles.h"
#include "platform/display/Shape.h"
#include "platform/tween/Tween.h"
#include "tools/SnapCubes/SnapCubesRules.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

namespace vistrel {

namespace {

constexpr Duration GLIDE = 0.5s;
constexpr double LABEL_WIDTH = 60;
constexpr double LABEL_SIZE = 30;

} // namespace

ValueLine::ValueLine() : _bar(addChild(make<Shape>())), _badge(addChild(make<Sprite>()))
{
    drawBar(snapCubes::CUBE_STEP);
    Graphics& g = _badge->graphics();
    g.beginFill(BaseStyles::colorWhite);
    g.drawCircle(0, 0, 20);
    g.endFill();
    g.beginFill(BaseStyles::colorBlue);
    g.drawCircle(0, 0, 19);
    g.endFill();
    _label = _badge->addChild(make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.text = "1",
                                                                               .size = LABEL_SIZE,
                                                                               .color = BaseStyles::colorWhite,
                                                                               .width = LABEL_WIDTH,
                                                                               .align = TextAlign::Center}));
    _label->setPosition(-_label->width() / 2, -_label->height() / 2);
    _badge->setX(snapCubes::CUBE_STEP / 2);
    setMouseChildren(false);
}

void ValueLine::drawBar(double width)
{
    _barWidth = width;
    Graphics& g = _bar->graphics();
    g.clear();
    g.beginFill(BaseStyles::colorWhite);
    g.drawRect(0, -5, width, 10);
    g.endFill();
    // The blue inside keeps its ends of 1 px at any length.
    g.beginFill(BaseStyles::colorBlue);
    // The floor of 0 keeps the rectangle from getting a negative width when the bar is under 2 px
    // wide, as with a count of 0.
    g.drawRect(1, -4, std::max(0.0, width - 2), 8);
    g.endFill();
}

void ValueLine::setValue(int cubes)
{
    _value = cubes;
    _label->setText(QString::number(cubes));
    // A new text may change the label's size, so it is centred on the badge's origin again.
    _label->setPosition(-_label->width() / 2, -_label->height() / 2);
    const double width = snapCubes::CUBE_STEP * cubes;
    // The width is tweened as a value and the bar redrawn, because scaling would stretch the
    // border too. Three cubes lead to a bar of 135 and a badge at 67.5.
    Tween::to(this, GLIDE,
              {.properties = {{"barWidth",
                               {this, [this] { return _barWidth; }},
                               {this, [this](double value) { drawBar(value); }},
                               width}}});
    Tween::to(_badge, GLIDE, {.x = width / 2});
}

} // namespace vistrel
