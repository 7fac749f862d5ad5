#include "tools/grafiek/chart/BarChartTool.h"

#include "core/util/data/DataHelper.h"
#include "core/util/text/LocaleNumbers.h"
#include "platform/data/Values.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "widgets/draw/DrawCharts.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckButtonGroup.h"
#include "widgets/ui/layout/XRow.h"

#include <QJsonArray>

#include <algorithm>
#include <array>

namespace vistrel {

namespace {

using namespace BarChartRules;

constexpr double ROW_HEIGHT = 40;
constexpr QSizeF PLOT_SIZE{PLOT, PLOT};
constexpr QPointF PIE_CENTRE{100, 100};
constexpr double PIE_RADIUS = 100;
constexpr const char* VALUE_CHARACTERS = "0123456789,.";
constexpr const char* DIGITS = "0123456789";
/// As many characters of a row label as a state restores.
constexpr int LABEL_CHARACTERS = 40;

/// Where a chart frame stands in a mode, and at which scale.
struct Placement {
    QPointF at;
    double scale;
};
// Beside the pie the plot's frame reaches further above and below the plot, round its grown axis inputs, and the pie
// stands level with the plot; alone, the frame stays clear of the menu bar.
constexpr Placement BARS_BESIDE_PIE{{272, 83}, 0.62};
constexpr Placement PIE_BESIDE_BARS{{574, 88}, 0.62};
constexpr Placement BARS_ALONE{{330, 4}, 0.985};
constexpr Placement PIE_ALONE{{350, 6}, 1};

void place(DisplayObject& frame, const Placement& placement)
{
    frame.setPosition(placement.at);
    frame.setScale(placement.scale);
}

/// A typed number shows in a white box.
void showAsInput(TextField& field)
{
    field.setBackground(true);
    field.setBackgroundColor(0xFFFFFF);
    field.setBorder(true);
    field.setBorderColor(0x90B2D7);
}

QString numbered(const char* name, int number)
{
    return QString("%1%2").arg(name).arg(number);
}

} // namespace

GrafiekVistrelDocClass_290::GrafiekVistrelDocClass_290()
    : BarChartTool({.id = 290,
                    .content = "grafieken_vistrel_content",
                    .bounds = {0, 0, 850, 455},
                    .roundMode = RoundMode::Halves,
                    .withTable = true,
                    .listensWhileOpen = true})
{}

GrafiekComponentDocClass_374::GrafiekComponentDocClass_374()
    : BarChartTool({.id = 374,
                    .content = "grafieken_component_vistrel_grafiekenMC",
                    .bounds = {0, 0, 530, 480},
                    .roundMode = RoundMode::WholeNumbers,
                    .withTable = false,
                    .listensWhileOpen = false})
{}

BarChartTool::BarChartTool(const BarChartVariant& variant) : _variant(variant)
{
    _languageType = "xml";
    _loadLanguage = useMenuBar = variant.withTable;
    _columnCount = variant.withTable ? 6 : MAX_COLUMNS;
}

void BarChartTool::appInit()
{
    _content = _app->addChild(assetLibrary->instanceClip(_variant.content));
    const Ref<MovieClip> charts = _variant.withTable ? _content->find<MovieClip>("grafieken") : _content;
    _stat = charts->find<MovieClip>("stat");
    _staafMC = charts->find<MovieClip>("staafMC");
    _canvas = _staafMC->find<Sprite>("staafGridCanvas");
    _overlay = _staafMC->find<Sprite>("overlay");
    _gvalMin = _staafMC->find<TextField>("gval0");
    _gvalMax = _staafMC->find<TextField>("gval10");
    for (int line = 1; line < 10; ++line)
        _gvalInner.at(std::size_t(line - 1)) = _staafMC->find<TextField>(numbered("gval", line));
    _labelSize = _gvalInner.front()->defaultTextFormat().size.value_or(_labelSize);
    const auto box = [](const TextField& field) { return QRectF(field.x(), field.y(), field.width(), field.height()); };
    for (std::size_t index = 0; index < _gvalInner.size(); ++index)
        _labelBoxes.at(index) = box(*_gvalInner.at(index));
    _minBox = box(*_gvalMin);
    _maxBox = box(*_gvalMax);
    for (int number = 1; number <= MAX_COLUMNS; ++number) {
        Row& row = _rows.at(std::size_t(number - 1));
        row.value = _stat->find<TextField>(numbered("value", number));
        row.value->setRestrict(VALUE_CHARACTERS);
        if (_variant.withTable) {
            row.label = _stat->find<TextField>(numbered("tekst", number));
            row.label->setMaxChars(LABEL_CHARACTERS);
            row.percentage = _stat->find<TextField>(numbered("percentage", number));
            row.swatch = _stat->find(numbered("color", number));
            row.rowLine = _stat->find(numbered("rowLine", number));
        }
    }
    for (const auto& input : std::initializer_list<Ref<TextField>>{_gvalMin, _gvalMax})
        showAsInput(*input);
    for (const Row& row : _rows)
        showAsInput(*row.value);
    _frame = _staafMC->find("frame");
    _frameBesidePie = _staafMC->find("frameBesidePie");
    // On a page by itself the plot needs no frame of its own.
    _frame->setVisible(_variant.withTable);
    _frameBesidePie->setVisible(false);
    _gvalMin->setRestrict(DIGITS);
    _gvalMax->setRestrict(_variant.withTable ? DIGITS : VALUE_CHARACTERS);
    _gvalMin->setText(LocaleNumbers::format(_axis.minimum));
    _gvalMax->setText(LocaleNumbers::format(_axis.maximum));
    if (_variant.withTable) {
        _pieChart = charts->find<MovieClip>("pieChart");
        _pie = _pieChart->find<Sprite>("pie");
        setupToolMenu();
    }
    _overlay->setButtonMode(true);
    setColumnCount(_columnCount);
    updateBarGraphValues();
    if (_variant.withTable)
        showMode(Mode::Both);
    if (!_variant.listensWhileOpen)
        listen(true);
}

void BarChartTool::setupToolMenu()
{
    _buttonRow = _menu->addChild(make<XRow>(0, 8));
    _buttonRow->addMC(make<ZdButton>({.label = lang->get("minKolom"),
                                      .width = 100,
                                      .onClick = {this, [this] { setColumnCount(_columnCount - 1); }}}));
    _buttonRow->addMC(make<ZdButton>({.label = lang->get("plusKolom"),
                                      .width = 100,
                                      .onClick = {this, [this] { setColumnCount(_columnCount + 1); }}}));
    const std::array<std::pair<const char*, Mode>, 3> modes{{{"grafieken_vistrel_icon_both_mode", Mode::Both},
                                                             {"grafieken_vistrel_icon_circle_mode", Mode::Pie},
                                                             {"grafieken_vistrel_icon_staaf_mode", Mode::Bars}}};
    for (std::size_t index = 0; index < modes.size(); ++index) {
        const auto [icon, mode] = modes.at(index);
        _modeButtons.at(index) =
            _buttonRow->addMC(make<ZdButton>({.width = 34,
                                              .icon = assetLibrary->instanceSprite(icon),
                                              .onClick = {this, [this, mode] { showMode(mode); }}}),
                              {.extraOffset = index == 0 ? 12.0 : 0.0});
    }
    _modeGroup = make<ZdCheckButtonGroup>();
    _modeGroup->registerList({_modeButtons.begin(), _modeButtons.end()});
    _buttonRow->positionObjects();
}

void BarChartTool::activateListeners(bool state)
{
    if (_variant.listensWhileOpen && _content)
        listen(state);
}

void BarChartTool::listen(bool state)
{
    if (state == _listening)
        return;
    _listening = state;
    for (const auto& input : {_gvalMax, _gvalMin})
        input->setEventListener(state, MouseEvent::MOUSE_DOWN, {this, &BarChartTool::stopProp});
    _stat->setEventListener(state, MouseEvent::MOUSE_DOWN, {this, &BarChartTool::stopProp});
    _overlay->setEventListener(state, MouseEvent::MOUSE_DOWN, {this, &BarChartTool::barchartDOWN});
    _overlay->setEventListener(state, MouseEvent::MOUSE_UP, {this, &BarChartTool::barchartUP});
    _overlay->setEventListener(state, MouseEvent::MOUSE_MOVE, {this, &BarChartTool::barchartMOVE});
    _overlay->setEventListener(state, MouseEvent::MOUSE_OUT, {this, &BarChartTool::barchartROLLOUT});
    _overlay->setUseHandCursor(state);
    for (const Row& row : _rows)
        row.value->setEventListener(state, Event::CHANGE, {this, &BarChartTool::valueTextChangeHandler});
    _gvalMax->setEventListener(state, Event::CHANGE, {this, &BarChartTool::valueMaxYChanged});
    _gvalMin->setEventListener(state, Event::CHANGE, {this, &BarChartTool::valueMinYChanged});
    for (const auto& input : {_gvalMax, _gvalMin})
        input->setEventListener(state, FocusEvent::FOCUS_OUT, {this, &BarChartTool::showAxis});
    if (_modeGroup)
        _modeGroup->activateListeners(state);
    if (!state)
        _barChartMouseDown = false;
}

void BarChartTool::setColumnCount(int count)
{
    _columnCount = std::clamp(count, 1, MAX_COLUMNS);
    for (std::size_t index = 0; index < _rows.size(); ++index)
        rowVisibility(_rows.at(index), int(index) < _columnCount);
    if (_variant.withTable) {
        _stat->find("vlakAchter")->setHeight(_columnCount * ROW_HEIGHT);
        _stat->find("verticalLines")->setHeight(_columnCount * ROW_HEIGHT);
    }
    processNewValues();
}

void BarChartTool::rowVisibility(Row& row, bool shown)
{
    if (row.value->text().isEmpty())
        row.value->setText("0");
    for (const Ref<DisplayObject>& part :
         std::initializer_list<Ref<DisplayObject>>{row.value, row.label, row.percentage, row.swatch, row.rowLine}) {
        if (part)
            part->setVisible(shown);
    }
}

void BarChartTool::processNewValues()
{
    _valuesArray.clear();
    for (std::size_t index = 0; index < std::size_t(_columnCount); ++index)
        _valuesArray.push_back(readValue(_rows.at(index).value->text()));
    if (_variant.withTable) {
        updatePieChart();
        const QStringList percentages = percentageTexts(_valuesArray);
        for (std::size_t index = 0; index < _rows.size(); ++index)
            _rows.at(index).percentage->setText(index < std::size_t(_columnCount) ? percentages.at(qsizetype(index))
                                                                                  : QString("\t"));
    }
    updateBarChart();
}

void BarChartTool::updateBarChart()
{
    Graphics& graphics = _canvas->graphics();
    graphics.clear();
    DrawGrid::doDraw(graphics,
                     {.columns = _columnCount, .rows = 10, .size = PLOT_SIZE, .axisMarks = true, .background = true});
    std::vector<double> shares;
    shares.reserve(_valuesArray.size());
    for (const double value : _valuesArray)
        shares.push_back(_axis.share(value));
    DrawBars::doDraw(graphics, shares, 1, PLOT_SIZE);
}

void BarChartTool::updatePieChart()
{
    Graphics& graphics = _pie->graphics();
    graphics.clear();
    const bool readable = std::ranges::all_of(_valuesArray, [](double value) { return std::isfinite(value); });
    // The wedges follow the shares, which stay within reach however large the numbers are.
    DrawPieChart::doDraw(graphics, readable ? DataHelper::getPercentagesArray(_valuesArray) : std::vector<double>{},
                         PIE_CENTRE, PIE_RADIUS);
}

void BarChartTool::updateBarGraphValues()
{
    for (std::size_t index = 0; index < _gvalInner.size(); ++index)
        _gvalInner.at(index)->setText(_axis.label(int(index) + 1));
    // Beside the pie the plot stands smaller, but its numbers must still read from the back of the class: they keep
    // the size they have on the page beside the bars alone.
    const double size =
        _variant.withTable && _mode == Mode::Both ? _labelSize * BARS_ALONE.scale / BARS_BESIDE_PIE.scale : _labelSize;
    const std::vector<Ref<TextField>> inner(_gvalInner.begin(), _gvalInner.end());
    const double innerSize = fitNumbers(inner, size);
    for (std::size_t index = 0; index < _gvalInner.size(); ++index)
        keepMiddle(*_gvalInner.at(index), _labelBoxes.at(index), innerSize, false);
    for (const auto& [input, box] : {std::pair{_gvalMin, _minBox}, std::pair{_gvalMax, _maxBox}})
        keepMiddle(*input, box, fitNumbers({input}, size), true);
}

double BarChartTool::fitNumbers(const std::vector<Ref<TextField>>& fields, double size)
{
    // Long numbers, such as 899.1 under a maximum of 999, take a smaller size together rather than run into the
    // ticks or out of their boxes.
    constexpr double GUTTERS = 4;
    constexpr double SMALLEST = 8;
    for (int attempt = 0;; ++attempt) {
        double widest = 0;
        for (const Ref<TextField>& field : fields) {
            field->applyFormat({.size = size});
            widest = std::max(widest, (field->textWidth() + GUTTERS) / field->width());
        }
        if (widest <= 1 || size <= SMALLEST || attempt == 4)
            return size;
        size = std::max(SMALLEST, std::min(size - 1, std::floor(size / widest)));
    }
}

void BarChartTool::keepMiddle(TextField& field, const QRectF& art, double size, bool boxed) const
{
    // A number of another size than the art's stays in the middle of its line; a box grows with its number.
    if (boxed) {
        // Grown, the box keeps tight round its number, so that it stays clear of the numbers on the lines next to
        // it, which grow as much. Emptied while the user types, it keeps the art's height, to be pressed and typed
        // into again.
        const double full = art.height() * size / _labelSize;
        field.setHeight(field.text().isEmpty() ? full : std::min(full, field.textHeight() + 2 * TextField::GUTTER));
        double top = art.center().y() - field.height() / 2;
        // With room to the number on the line next to it.
        constexpr double ROOM = 6;
        const auto glyph = [](const TextField& label) {
            const auto boundaries = label.getCharBoundaries(0);
            return boundaries ? boundaries->translated(label.x(), label.y()) : QRectF(label.x(), label.y(), 0, 0);
        };
        if (&field == _gvalMax.get())
            top = std::min(top, glyph(*_gvalInner.back()).top() - ROOM - field.height());
        else if (&field == _gvalMin.get())
            top = std::max(top, glyph(*_gvalInner.front()).bottom() + ROOM);
        // Within the frame shown round the plot, with a little room to its line.
        constexpr double MARGIN = 2;
        for (const Ref<DisplayObject>& frame : {_frame, _frameBesidePie}) {
            if (!frame->visible())
                continue;
            const QRectF around = frame->getRect(_staafMC);
            top = std::max(around.top() + MARGIN, std::min(top, around.bottom() - MARGIN - field.height()));
        }
        field.setY(top);
        return;
    }
    // The line grows with its number, or its foot is cut.
    field.setHeight(art.height() * size / _labelSize);
    const auto glyph = field.getCharBoundaries(0);
    const double grown = glyph ? glyph->height() * (1 - _labelSize / size) : 0;
    field.setY(art.y() - grown / 2);
}

void BarChartTool::showMode(Mode mode)
{
    _mode = mode;
    _staafMC->setVisible(mode != Mode::Pie);
    _pieChart->setVisible(mode != Mode::Bars);
    place(*_staafMC, mode == Mode::Both ? BARS_BESIDE_PIE : BARS_ALONE);
    place(*_pieChart, mode == Mode::Both ? PIE_BESIDE_BARS : PIE_ALONE);
    _frame->setVisible(mode != Mode::Both);
    _frameBesidePie->setVisible(mode == Mode::Both);
    _modeGroup->setSelectedItem(int(mode));
    updateBarGraphValues();
}

void BarChartTool::updateChartNow(QPointF at)
{
    if (const auto value = dragged(at, _columnCount, _axis, _variant.roundMode)) {
        _rows.at(std::size_t(value->column)).value->setText(value->text);
        _restoredValues.at(std::size_t(value->column)).reset();
    }
    processNewValues();
}

// While the user types, a text that reads as a number within the limits stays as typed, so that an input can be
// emptied and typed anew; it is written as the number the axis took once the input loses the focus.
void BarChartTool::valueMaxYChanged(Event&)
{
    _axis = Axis::bounded(_axis.minimum, maximumFromText(_gvalMax->text()));
    if (readValue(_gvalMax->text()) > MAX_AXIS)
        _gvalMax->setText(LocaleNumbers::format(_axis.maximum));
    updateBarChart();
    updateBarGraphValues();
}

void BarChartTool::valueMinYChanged(Event&)
{
    // A maximum saved above what the input takes stays.
    _axis = Axis::bounded(minimumFromText(_gvalMin->text()), _axis.maximum, std::max(MAX_AXIS, _axis.maximum));
    if (readValue(_gvalMin->text()) > MAX_AXIS)
        _gvalMin->setText(LocaleNumbers::format(_axis.minimum));
    updateBarChart();
    updateBarGraphValues();
}

void BarChartTool::showAxis(FocusEvent&)
{
    _gvalMax->setText(LocaleNumbers::format(_axis.maximum));
    _gvalMin->setText(LocaleNumbers::format(_axis.minimum));
    updateBarGraphValues();
}

void BarChartTool::valueTextChangeHandler(Event& event)
{
    for (std::size_t index = 0; index < _rows.size(); ++index) {
        if (event.currentTarget == _rows.at(index).value)
            _restoredValues.at(index).reset();
    }
    processNewValues();
}

void BarChartTool::barchartDOWN(MouseEvent& event)
{
    event.stopPropagation();
    _barChartMouseDown = true;
    updateChartNow(_overlay->globalToLocal(event.stagePoint()));
}

void BarChartTool::barchartMOVE(MouseEvent& event)
{
    if (!_variant.withTable)
        event.stopPropagation();
    if (_barChartMouseDown)
        updateChartNow(_overlay->globalToLocal(event.stagePoint()));
}

void BarChartTool::barchartUP(MouseEvent&)
{
    _barChartMouseDown = false;
}

void BarChartTool::barchartROLLOUT(MouseEvent&)
{
    _barChartMouseDown = false;
}

void BarChartTool::stopProp(MouseEvent& event)
{
    event.stopPropagation();
}

void BarChartTool::setLoadedData(const Xml& state)
{
    // A later state only becomes the record into which the next save writes.
    _loadedStatsData = XMLtoJsonObject(state);
    // Read without adding: a key that the state lacks must not come into the next save as null.
    const QJsonObject& data = _loadedStatsData;
    if (_stateLoadedDataApplied)
        return;
    // The columns' names, count, maximum and chart mode come back without the values too, the values then as at the
    // start, where they were dropped and the next save wrote the start chart over them.
    if (std::ranges::none_of(std::array{"columnValue", "maxValueY", "columnCount", "columnLabel"},
                             [&](const char* key) { return data.contains(key); }))
        return;
    _stateLoadedDataApplied = true;
    // Values without their maximum still come back, on the axis the chart starts with, where they were dropped and
    // the next save wrote the start chart over them.
    if (data.contains("maxValueY"))
        _axis = Axis::bounded(toNumber(data["minValueY"]), toNumber(data["maxValueY"]), MAX_SAVED_AXIS);
    _gvalMax->setText(LocaleNumbers::format(_axis.maximum));
    _gvalMin->setText(LocaleNumbers::format(_axis.minimum));
    const QJsonArray values = data["columnValue"].toArray();
    const QJsonArray labels = data["columnLabel"].toArray();
    if (_variant.withTable) {
        const bool pie = toBool(data["pieChart"]);
        const bool bars = toBool(data["staafMC"]);
        // A count that was lost or names no column takes as many columns as there are saved values, and with no
        // values the count the chart starts with.
        const double count = toNumber(data["columnCount"]);
        const double lostCount = values.isEmpty() ? double(_columnCount) : double(values.size());
        setColumnCount(int(std::clamp(count >= 1 ? count : lostCount, 1.0, double(MAX_COLUMNS))));
        showMode(pie && bars ? Mode::Both : pie ? Mode::Pie : Mode::Bars);
        for (int index = 0; index < _columnCount; ++index)
            restoreValue(index, values.at(index));
        for (int index = 0; index < std::min<int>(int(labels.size()), MAX_COLUMNS); ++index) {
            if (labels.at(index).isString())
                _rows.at(std::size_t(index)).label->setText(labels.at(index).toString().left(LABEL_CHARACTERS));
        }
    } else {
        for (int index = 0; index < std::min<int>(int(values.size()), MAX_COLUMNS); ++index)
            restoreValue(index, values.at(index));
    }
    processNewValues();
    updateBarGraphValues();
}

void BarChartTool::restoreValue(int column, const QJsonValue& stored)
{
    _rows.at(std::size_t(column)).value->setText(storedText(stored));
    // The chart counts what the input shows, a null as the "0" it reads, and so does the save. A number is written
    // back as it was read until the column is changed, so that one beyond what the input shows stays as it was.
    if (const double value = storedValue(stored); std::isfinite(value))
        _restoredValues.at(std::size_t(column)) = value;
}

QString BarChartTool::saveState()
{
    QJsonArray values;
    for (std::size_t index = 0; index < _valuesArray.size(); ++index)
        values.append(savedValue(_restoredValues.at(index).value_or(_valuesArray.at(index))));
    _loadedStatsData["columnValue"] = values;
    _loadedStatsData["maxValueY"] = _axis.maximum;
    _loadedStatsData["minValueY"] = _axis.minimum;
    if (_variant.withTable) {
        QJsonArray labels;
        for (const Row& row : _rows)
            labels.append(row.label->text());
        _loadedStatsData["columnCount"] = _columnCount;
        _loadedStatsData["columnLabel"] = labels;
        _loadedStatsData["pieChart"] = _pieChart->visible();
        _loadedStatsData["staafMC"] = _staafMC->visible();
    }
    return jsonObjectToXMLstring(_loadedStatsData);
}

void BarChartTool::destroy()
{
    if (_content)
        listen(false);
    destroyAndReset(_modeGroup);
    destroyAndReset(_buttonRow);
    _valuesArray.clear();
    _restoredValues = {};
    ToolAppBase::destroy();
}

} // namespace vistrel
