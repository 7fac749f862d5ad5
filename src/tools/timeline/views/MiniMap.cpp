/*
 * Draws a small map of the periods: a line with upturned ends, a year at each end and a row of
 * equally wide buttons along it. Each change of the controller's list, and each call of setYears,
 * throws the buttons away and builds new ones in the controller's order. A press goes from the
 * button to the callback, with the period that the button stands for. Construction builds no
 * buttons, so periods already in the controller appear with the first of these two events.
 */
#include "tools/timeline/views/MiniMap.h"

#include "core/style/BaseStyles.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"

namespace vistrel::timeline {

TimeAreaButton::TimeAreaButton(Ref<TimeArea> area, double height, int number)
    : _area(std::move(area)), _height(height), _number(number)
{
    _caption = addChild(make<TextField>(
        {.format =
             {.font = BaseStyles::defaultFont, .size = 10, .color = 0xFFFFFF, .bold = true, .align = TextAlign::Center},
         .height = 16,
         .selectable = false,
         .mouseEnabled = false}));
    _caption->setY(std::floor((height - 16) / 2));
    setButtonMode(true);
    setMouseChildren(false);
}

void TimeAreaButton::setWidth(double width)
{
    _width = width;
    graphics().clear();
    graphics().beginFill(_area->model()->record().color);
    graphics().drawRoundRect(0, 0, width, _height, 6, 6);
    graphics().endFill();
    _caption->setWidth(width);
    // The title where it fits, else the period's number, so that ten periods still tell which is which.
    _caption->setText(_area->model()->record().text);
    // The field measures the text it holds, so the title has to be set before this test. A button
    // 96 wide takes a title of up to 90.
    if (_caption->textWidth() > width - 6)
        _caption->setText(QString::number(_number));
    // Cuts off a number that is still wider than a very narrow button.
    _caption->setScrollRect(QRectF(0, 0, width, 16));
}

QString TimeAreaButton::caption() const
{
    return _caption->text();
}

void TimeAreaButton::destroy()
{
    _area.reset();
    removeChildren();
    Sprite::destroy();
}

MiniMap::MiniMap(Ref<TimeAreaController> areas, Callback<void(TimeArea&)> onAreaClicked)
    : _areas(std::move(areas)), _onAreaClicked(std::move(onAreaClicked))
{
    const auto year = [this] {
        auto field = make<TextField>({.format = BaseStyles::toolTitleTextFormat().with({.size = 14}),
                                      .autoSize = AutoSize::Left,
                                      .selectable = false,
                                      .mouseEnabled = false});
        addChild(field);
        field->setY(5);
        return field;
    };
    _begin = year();
    _end = year();
    _line->setY(10);
    _areas->addEventListener(TimeAreaController::CHANGED, {this, [this](Event&) { createTimeAreas(); }});
    // Colours both year fields as well as the line, so it has to follow their creation.
    setColor(_color);
}

void MiniMap::setYears(int beginYear, int endYear)
{
    _begin->setText(QString::number(beginYear));
    _end->setText(QString::number(endYear));
    createTimeAreas();
}

void MiniMap::setColor(Rgb color)
{
    _color = color;
    Graphics& g = _line->graphics();
    g.clear();
    g.fillRect({0, 0, 1, 10}, color);
    g.fillRect({0, 9, LINE_WIDTH, 1}, color);
    g.fillRect({LINE_WIDTH - 1, 0, 1, 10}, color);
    _begin->setTextColor(color);
    _end->setTextColor(color);
}

void MiniMap::createTimeAreas()
{
    for (const Ref<TimeAreaButton>& button : std::exchange(_buttons, {}))
        button->destroy();
    _buttonsLayer->removeChildren();
    const auto& areas = _areas->timeAreas();
    const double n = double(areas.size());
    // Five pixels stay free at each end and one between neighbours. Three periods get (290 - 2) /
    // 3 = 96 each and stand at 5, 102 and 199, so the last ends at 295.
    const double width = n > 0 ? (LINE_WIDTH - 10 - (n - 1)) / n : 0;
    double x = 5;
    int number = 0;
    for (const Ref<TimeArea>& area : areas) {
        auto button = _buttonsLayer->addChild(make<TimeAreaButton>(area, 27, ++number));
        button->setWidth(width);
        // From -8, a height of 27 reaches down to 19, where the line's horizontal stroke begins
        // (10 + 9).
        button->setPosition(x, -8);
        x += width + 1;
        // The button owns this listener, so a strong reference to itself in it would keep the
        // button alive for good.
        button->addEventListener(MouseEvent::MOUSE_UP, {this, [this, weak = Weak<TimeAreaButton>(button)](MouseEvent&) {
                                                            if (const Ref<TimeAreaButton> pressed = weak)
                                                                _onAreaClicked(*pressed->timeArea());
                                                        }});
        _buttons.push_back(button);
    }
    place();
}

void MiniMap::place()
{
    // The begin year ends 2 pixels left of the line, so its place depends on its width and has to
    // be worked out after each new text.
    _begin->setX(-_begin->width() - 2);
    _end->setX(LINE_WIDTH + 2);
}

void MiniMap::destroy()
{
    for (const Ref<TimeAreaButton>& button : std::exchange(_buttons, {}))
        button->destroy();
    if (_areas)
        _areas->removeEventListeners(this);
    _onAreaClicked = {};
    removeChildren();
    Sprite::destroy();
}

} // namespace vistrel::timeline
