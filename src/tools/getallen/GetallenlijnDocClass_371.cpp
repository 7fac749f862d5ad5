/*
 * Draws a number line whose columns and steps are changed by four arrow buttons. A press goes
 * through change() to the NumberLine in _line, and draw() then rebuilds the whole picture from it,
 * so no tick positions are kept here. A loaded state replaces _line as a whole, and a save writes
 * _line back over the keys that came with that state.
 */
#include "tools/getallen/GetallenlijnDocClass_371.h"

#include "platform/display/Shape.h"
#include "widgets/ui/buttons/ZdButton.h"

#include <algorithm>

namespace vistrel {

namespace {

constexpr QPointF LINE_PLACE(160.5, 100);
constexpr double HEIGHT = 20;
constexpr double THIN = 1.3;
constexpr double THICK = 1.5 * THIN;
constexpr Rgb STEP_GREY = 0x888888;
constexpr double BUTTON = 30;
constexpr double BUTTONS_LEFT = 80;
constexpr double BUTTON_GAP = 5;
// The rows leave 2 pixels above and below the line's top: the upper buttons run from 68 to 98, the
// lower ones start at 102.
constexpr double UPPER_ROW = LINE_PLACE.y() - BUTTON - 2;
constexpr double LOWER_ROW = LINE_PLACE.y() + 2;

} // namespace

GetallenlijnDocClass_371::GetallenlijnDocClass_371()
{
    id = 371;
    _loadLanguage = false;
    _loadConfig = false;
    useMenuBar = false;
}

void GetallenlijnDocClass_371::appInit()
{
    _bar = _app->addChild(make<Shape>());
    _bar->setName("bar");
    _bar->setPosition(LINE_PLACE);
    struct Choice {
        const char* name;
        const char* icon;
        int columns, steps;
        double x, y;
    };
    const std::array<Choice, 4> choices{{
        {"minH", "mcIconArrowBackBig", -1, 0, BUTTONS_LEFT, UPPER_ROW},
        {"plusH", "mcIconArrowForwardBig", 1, 0, BUTTONS_LEFT + BUTTON + BUTTON_GAP, UPPER_ROW},
        {"minH2", "mcIconArrowBackBig", 0, -1, BUTTONS_LEFT, LOWER_ROW},
        {"plusH2", "mcIconArrowForwardBig", 0, 1, BUTTONS_LEFT + BUTTON + BUTTON_GAP, LOWER_ROW},
    }};
    const Ref<IToolsIntface> bridge = toolBridge;
    for (std::size_t index = 0; index < choices.size(); ++index) {
        const auto& choice = choices.at(index);
        // Plain copies for the click handler, which outlives the local table.
        const int columns = choice.columns;
        const int steps = choice.steps;
        const auto button = _app->addChild(
            make<ZdButton>(ZdButton::Options{.width = BUTTON,
                                             .height = BUTTON,
                                             .icon = bridge->getIcon(choice.icon),
                                             .onClick = {this, [this, columns, steps] { change(columns, steps); }}}));
        button->setName(choice.name);
        button->setPosition(choice.x, choice.y);
        _buttons.at(index) = button;
    }
    draw();
}

void GetallenlijnDocClass_371::change(int columns, int steps)
{
    // Even addColumns(0) sets the width to 40 per column, so without this test a press on a step
    // arrow would stretch the starting line of 11 columns from 413.65 to 440.
    if (columns != 0)
        _line.addColumns(columns);
    if (steps != 0)
        _line.addSteps(steps);
    draw();
}

void GetallenlijnDocClass_371::draw()
{
    // Without a bar a loaded line only waits in _line, and the draw() that ends appInit shows it.
    if (!_bar)
        return;
    auto& graphics = _bar->graphics();
    graphics.clear();
    graphics.setLineStyle({.thickness = THIN, .color = STEP_GREY, .scales = false});
    for (const double x : _line.shortTicks()) {
        // Short ticks take the middle half, from 5 to 15 of the 20 pixels.
        graphics.moveTo(x, HEIGHT / 4);
        graphics.lineTo(x, HEIGHT * 3 / 4);
    }
    graphics.setLineStyle({.thickness = THICK, .color = 0, .scales = false});
    for (const double x : _line.tallTicks()) {
        graphics.moveTo(x, 0);
        graphics.lineTo(x, HEIGHT);
    }
    graphics.moveTo(0, HEIGHT / 2);
    graphics.lineTo(_line.width, HEIGHT / 2);
    graphics.lineStyle();
    // An unseen band round the line, so that it can be pressed.
    graphics.beginFill(0xFFFFFF, 0);
    graphics.drawRect(0, -HEIGHT, _line.width, HEIGHT * 3);
    graphics.endFill();
}

QString GetallenlijnDocClass_371::saveState()
{
    return jsonObjectToXMLstring(_line.toState(_loaded));
}

void GetallenlijnDocClass_371::setLoadedData(const Xml& state)
{
    if (_stateApplied)
        return;
    const QJsonObject data = XMLtoJsonObject(state);
    const auto line = NumberLine::fromState(data);
    // A state with none of the line's keys leaves _stateApplied unset, so a later one can still be
    // applied; after the first that counts, others are ignored.
    if (!line)
        return;
    _stateApplied = true;
    _loaded = data;
    _line = *line;
    draw();
}

void GetallenlijnDocClass_371::destroy()
{
    for (auto& button : _buttons)
        destroyAndReset(button);
    destroyAndReset(_bar);
    _loaded = {};
    ToolAppBase::destroy();
}

} // namespace vistrel
