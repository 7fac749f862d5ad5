/*
 * Runs a drawing tool on a plane with two axes: it builds the menu and the settings box, draws the
 * grid, ticks and numbers, and turns taps into points, lines and polygons. The controls themselves
 * hold most settings, the extents live in _geometry, and the figures are records in
 * _drawingObject. Nearly every change ends in setAll, which redraws the plane first and the
 * figures after it, because the figures depend on the scale and step that the plane sets. Saving
 * writes the settings and records as text; loading fills the same controls and list and redraws
 * once.
 */
#include "tools/xySimple/XYSimple2DocClass_567.h"

#include "platform/data/Values.h"
#include "platform/events/InputEvents.h"
#include "toolFramework/TabletToolLoader.h"
#include "tools/xySimple/rules/FigureRecord.h"
#include "tools/xySimple/view/xySimpleMenuBar.h"
#include "tools/xySimple/view/xySimpleObjectData.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/choices/ZdRadioButton.h"
#include "widgets/ui/choices/ZdRadioGroup.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/labels/ZdLabel.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/layout/XRow.h"
#include "widgets/ui/layout/YColumn.h"

#include <QJsonArray>

namespace vistrel {

namespace {

using namespace XYSettings;

constexpr QSizeF PAGE{850, 500};
constexpr Rgb BLACK = 0x000000;
constexpr Rgb MILLIMETER_COLOR = 0x99CCFF;
constexpr Rgb CENTIMETER_COLOR = 0xBBC7E4;
// Left offset in the settings box for whatever belongs under a heading checkbox.
constexpr double INDENT = 24;
/// The steps in the order in which their buttons stand.
constexpr std::array<int, 5> SHOWN_STEPS{1, 5, 10, 20, 100};

void line(Graphics& graphics, QPointF from, QPointF to)
{
    graphics.moveTo(from);
    graphics.lineTo(to);
}

// The fill has alpha 0: it shows nothing but gives the layer the area of the whole page.
Ref<Sprite> transparentLayer()
{
    auto layer = make<Sprite>();
    layer->graphics().fillRect({{0, 0}, PAGE}, 0xFFFFFF, 0);
    return layer;
}

} // namespace

void registerXySimple()
{
    TabletToolLoader::add<XYSimple2DocClass_567>(567);
}

XYSimple2DocClass_567::XYSimple2DocClass_567()
{
    // The order left, right, down, up matters: setupSettings pairs the entries by index and setAll
    // writes their labels by index. Each entry points to its field in Extents, so one stepExtent
    // serves all four.
    _languageType = "xml";
    _extents = {Extent{"left", &Extents::left, MAX_WIDTH}, Extent{"right", &Extents::right, MAX_WIDTH},
                Extent{"down", &Extents::down, MAX_HEIGHT}, Extent{"up", &Extents::up, MAX_HEIGHT}};
}

// The order is fixed: setAll reads the controls from setupToolMenu and draws on the layers from
// setupPage, and activateListeners does nothing until the click layer exists.
void XYSimple2DocClass_567::appInit()
{
    setupToolMenu();
    setupPage();
    activateListeners(true);
    setAll();
}

void XYSimple2DocClass_567::setupToolMenu()
{
    _buttonRow = _menu->addChild(make<XRow>(0, 6));
    _buttonRow->addMC(make<ZdButton>(
        {.label = lang->get("nieuw"), .width = 80, .onClick = {this, &XYSimple2DocClass_567::opnieuwClicked}}));
    // The buttons must stand in the order of the Tool values, since setType matches button index +
    // 1 with the value of the tool.
    const std::array<std::pair<const char*, Tool>, 3> tools{{{"xySimple_tool_potlood", Tool::Point},
                                                             {"xySimple_tool_lijn", Tool::Line},
                                                             {"xySimple_tool_figure", Tool::Polygon}}};
    for (std::size_t index = 0; index < tools.size(); ++index) {
        const auto [picture, tool] = tools.at(index);
        _toolButtons.at(index) = _buttonRow->addMC(make<ZdButton>({.width = 27,
                                                                   .icon = assetLibrary->instanceSprite(picture),
                                                                   .onClick = {this, [this, tool] { setType(tool); }}}),
                                                   {.extraOffset = index == 0 ? 6.0 : 0.0});
    }
    _toolButtons[0]->setChecked(true);
    // Only the polygon tool needs this button, because a polygon has no fixed number of points and
    // must be ended by hand. setType shows and hides it.
    _nieuwFigure = _buttonRow->addMC(make<ZdButton>({.label = lang->get("nieuwFigure"),
                                                     .width = 100,
                                                     .onClick = {this, &XYSimple2DocClass_567::nieuwFigureClicked}}),
                                     {.extraOffset = 6});
    _nieuwFigure->setVisible(false);
    // The three callbacks work alike: store the choice for figures still to come, let
    // updateDrawingObj apply it to a figure still being drawn, then close the picker.
    _brushBar = make<xySimpleMenuBar>(
        assetLibrary, _buttonRow, lang,
        xySimpleMenuBar::Callbacks{.brushSizeReturnFunction = {this,
                                                               [this](int size) {
                                                                   // The clamp keeps the size within the limits of
                                                                   // FigureRecord, whatever the bar passes.
                                                                   _brushSize =
                                                                       std::clamp(size, FigureRecord::MIN_BRUSH,
                                                                                  FigureRecord::MAX_BRUSH);
                                                                   updateDrawingObj();
                                                                   _brushBar->closeBrushSizes();
                                                               }},
                                   .fillColorReturnFunction = {this,
                                                               [this](Rgb color, bool active) {
                                                                   _fillColor = color;
                                                                   _fillOn = active;
                                                                   updateDrawingObj();
                                                                   _brushBar->closeColorFillPicker();
                                                               }},
                                   .colorReturnFunction = {this, [this](Rgb color, bool) {
                                                               _drawColor = color;
                                                               updateDrawingObj();
                                                               _brushBar->closeColorPicker();
                                                           }}});
    // The bar is taken out of the row and added again so that it stands last, with its own extra
    // offset of 10.
    _buttonRow->removeMC(_brushBar);
    _buttonRow->addMC(_brushBar, {.extraOffset = 10});
    _brushBar->setupDrawButtons(_brushSize);
    _brushBar->onToolModeChanged(xySimpleMenuBar::TOOLFIGURE);
    // The last argument goes with the polygon tool, as in setType; the tool starts with points, so
    // it is false here.
    _brushBar->showDrawButtons(true, true, false);
    _buttonRow->positionObjects();

    // The click handler looks up _settingsFlyout when it is pressed, so the button can be made
    // before the box. It has to be, as setupSettings attaches the box to the button's bounds.
    _settingsButton =
        _menu->addChild(make<ZdButton>({.width = 27,
                                        .icon = toolBridge->getIcon(Icons::ICONSETTINGS),
                                        .onClick = {this, [this] { _settingsFlyout->toggleVisibility(true); }}}));
    _settingsButton->setX(800);
    _settingsButton->setName("settingsButton");
    setupSettings();
}

Ref<ZdCheckbox> XYSimple2DocClass_567::addCheckbox(YColumn& column, const char* key, bool indented)
{
    // While _settingControls is set, the code itself is filling in the controls, and a redraw for
    // each of them would work with half the settings.
    auto box = make<ZdCheckbox>(lang->get(key), Callback<void()>{this, [this] {
                                                                     if (!_settingControls)
                                                                         setAll();
                                                                 }});
    box->setTextWidth(220);
    column.addMC(box);
    box->setX(indented ? INDENT : 0);
    return box;
}

void XYSimple2DocClass_567::setupSettings()
{
    _settingsColumn = make<YColumn>(6, 6);
    YColumn& column = *_settingsColumn;
    const auto divider = [&] {
        auto rule = make<Sprite>();
        rule->graphics().fillRect({0, 0, 260, 1}, 0xC8D9EB);
        column.addMC(rule, {.extraOffset = 2});
    };
    // Shared by both radio groups, with the same guard as the checkboxes.
    const auto redraw = Callback<void()>{this, [this] {
                                             if (!_settingControls)
                                                 setAll();
                                         }};
    _coord = addCheckbox(column, "coord", false);
    divider();
    _achtergrond = addCheckbox(column, "achtergrond", false);
    _millimeter = addCheckbox(column, "millimeter", true);
    _centimeter = addCheckbox(column, "centimeter", true);
    divider();
    _stappen = addCheckbox(column, "stappen", false);
    // Room between a step's number and the next circle, so that each number reads as its own circle's.
    auto stepRow = column.addMC(make<XRow>(INDENT, 10));
    // The buttons are kept by position because the group registers them in another order. 20
    // stands fourth but gets index 2, and 1 stands first but gets index 4.
    std::array<Ref<ZdRadioButton>, 5> stepButtons;
    for (std::size_t index = 0; index < SHOWN_STEPS.size(); ++index)
        stepButtons.at(index) = stepRow->addMC(make<ZdRadioButton>(QString::number(SHOWN_STEPS.at(index))));
    _stepGroup = make<ZdRadioGroup>(redraw);
    // The group's order puts 5 first, so that its index reads into STEPS.
    _stepGroup->registerList({stepButtons[1], stepButtons[2], stepButtons[3], stepButtons[4], stepButtons[0]});
    divider();
    _assen = addCheckbox(column, "assen", false);
    _tickGroup = make<ZdRadioGroup>(redraw);
    // Row 0 holds styles 1 and 2, row 1 holds styles 3 and 4. The group counts from 0, so draw
    // adds 1 to get back to the style.
    for (int row = 0; row < 2; ++row) {
        auto styles = column.addMC(make<XRow>(INDENT, 16));
        for (int style = 2 * row + 1; style <= 2 * row + 2; ++style) {
            auto button = styles->addMC(make<ZdRadioButton>());
            button->addIcon(assetLibrary->instanceSprite(QString("xySimple_Symbol_Assen%1").arg(style)), 26);
            _tickGroup->addItem(button);
        }
    }
    divider();
    addExtentRow(column, "uitbreiden", _extents[0], _extents[1]);
    addExtentRow(column, "inkorten", _extents[2], _extents[3]);

    // The controls get their default values under the guard: a callback that reached setAll here
    // would draw on layers that setupPage has yet to make.
    _settingControls = true;
    showSettings({});
    _settingControls = false;
    column.positionObjects();
    _settingsFlyout = _menu->addChild(make<ZdFlyoutArea>({.content = _settingsColumn,
                                                          .direction = ZdFlyoutArea::Direction::Up,
                                                          .titleBar = true,
                                                          .title = lang->get("instellingen"),
                                                          .closeButton = true}));
    // The box opens over the button's left, so that it stays on the tool at its right end, while its arrow keeps
    // pointing at the button.
    _settingsFlyout->close();
    _settingsFlyout->setShiftBackX(-(_settingsFlyout->width() / 2 - 20));
    _settingsFlyout->setAttachToRectangle(_settingsButton->getBounds(_menu));
}

// Makes one line of the form "low to high", with a down arrow, a value and an up arrow for each
// end. The labels stay blank until setAll fills them in.
void XYSimple2DocClass_567::addExtentRow(YColumn& column, const char* title, Extent& low, Extent& high)
{
    column.addMC(make<ZdLabel>(ZdLabel::Options{.text = lang->get(title), .width = 240}));
    auto row = column.addMC(make<XRow>(INDENT, 4));
    // The click handlers hold a reference to the extent, so the entries of _extents must stay
    // where they are for as long as the buttons exist.
    const auto addExtent = [&](Extent& extent) {
        extent.decrease = row->addMC(make<ZdButton>({.width = 27,
                                                     .icon = toolBridge->getIcon(Icons::ICONARROWDROPDOWN),
                                                     .onClick = {this, [this, &extent] { stepExtent(extent, -1); }}}));
        extent.label =
            row->addMC(make<ZdLabel>(ZdLabel::Options{.align = TextAlign::Center, .width = 30, .height = 27}));
        extent.increase = row->addMC(make<ZdButton>({.width = 27,
                                                     .icon = toolBridge->getIcon(Icons::ICONARROWDROPUP),
                                                     .onClick = {this, [this, &extent] { stepExtent(extent, 1); }}}));
        extent.decrease->setName(extent.name + "Decrease");
        extent.increase->setName(extent.name + "Increase");
    };
    addExtent(low);
    row->addMC(make<ZdLabel>(ZdLabel::Options{.text = lang->get("tot"), .align = TextAlign::Center, .width = 40}));
    addExtent(high);
}

// Moves one end of an axis by one cell. The extent counts cells, not axis values: with a step of
// 5, one press shifts the label by 5.
void XYSimple2DocClass_567::stepExtent(Extent& extent, int change)
{
    // The member pointer picks the field to change, so the new value lands straight in _geometry,
    // from which draw works out the new scale.
    int& value = _geometry.extents.*extent.value;
    value = std::clamp(value + change, 0, extent.maximum);
    // Only a press turns an arrow off at its limit: a state that is read leaves the arrows as they were.
    extent.increase->setButtonEnabled(value < extent.maximum);
    extent.decrease->setButtonEnabled(value > 0);
    setAll();
}

// Children added later lie on top, so the order of the calls is the stacking order: background,
// ticks, numbers, figures and finally the layer that takes the clicks.
void XYSimple2DocClass_567::setupPage()
{
    _pageHolder = _app->addChild(transparentLayer());
    _page = _app->addChild(make<Sprite>());
    _page->setName("xyPage");
    _Layer1Achter = _page->addChild(transparentLayer());
    _Layer2Assen = _page->addChild(transparentLayer());
    _Layer3AssenTekst = _page->addChild(transparentLayer());
    _Layer4Draw = _page->addChild(transparentLayer());
    _Layer5Click = _page->addChild(transparentLayer());
    // The four layers that only show something ignore the mouse, so that taps are left to
    // _Layer5Click.
    for (const auto& layer : {_Layer1Achter, _Layer2Assen, _Layer3AssenTekst, _Layer4Draw}) {
        layer->setMouseEnabled(false);
        layer->setMouseChildren(false);
    }
}

void XYSimple2DocClass_567::activateListeners(bool state)
{
    // Returning when the state is unchanged keeps the handlers from being registered twice.
    if (!_Layer5Click || state == _listening)
        return;
    _listening = state;
    _Layer5Click->setEventListener(state, MouseEvent::MOUSE_DOWN, {this, &XYSimple2DocClass_567::mouseDownPage});
    // Points are placed on the completed click; the press before it only closes open boxes.
    _Layer5Click->setEventListener(state, MouseEvent::CLICK, {this, &XYSimple2DocClass_567::mouseUpPage});
}

// Gathers the settings for saving. The extents come from _geometry because no control holds them;
// a radio group with nothing selected, a negative id, counts as its first choice.
XYSettings::Settings XYSimple2DocClass_567::settingsOnScreen() const
{
    return {.background = _achtergrond->selected(),
            .millimeter = _millimeter->selected(),
            .centimeter = _centimeter->selected(),
            .numbers = _stappen->selected(),
            .stepIndex = std::max(0, _stepGroup->selectedId()),
            .ticks = _assen->selected(),
            .tickStyle = std::max(0, _tickGroup->selectedId()),
            .extents = _geometry.extents,
            .coord = _coord->selected()};
}

// Fills in the controls without redrawing. Callers set _settingControls around it and see to it
// that setAll follows.
void XYSimple2DocClass_567::showSettings(const XYSettings::Settings& settings)
{
    _achtergrond->setSelected(settings.background);
    _millimeter->setSelected(settings.millimeter);
    _centimeter->setSelected(settings.centimeter);
    _stappen->setSelected(settings.numbers);
    _stepGroup->selectItem(settings.stepIndex);
    _assen->setSelected(settings.ticks);
    _tickGroup->selectItem(settings.tickStyle);
    _coord->setSelected(settings.coord);
    // The extents are bounded on the way in, because they come from a text here and not through
    // the clamp in stepExtent.
    _geometry.extents = settings.extents.bounded();
}

void XYSimple2DocClass_567::setAll()
{
    _coordOn = _coord->selected();
    // The plane goes first: draw renews the scale and, through drawNumbers, _iStappen. Both the
    // figures and the labels below use them.
    draw();
    drawClick();
    const Extents& extents = _geometry.extents;
    // The labels show axis values: 3 cells to the left with a step of 5 read as -15. With the
    // numbers switched off, _iStappen keeps the last step drawn.
    _extents[0].label->setText("-" + QString::number(extents.left * _iStappen));
    _extents[1].label->setText(QString::number(extents.right * _iStappen));
    _extents[2].label->setText("-" + QString::number(extents.down * _iStappen));
    _extents[3].label->setText(QString::number(extents.up * _iStappen));
}

void XYSimple2DocClass_567::draw()
{
    // The scale and the corner follow from the extents, so the geometry is worked out anew before
    // anything is placed with it.
    _geometry = Geometry::of(_geometry.extents);
    for (const auto& layer : {_Layer1Achter, _Layer2Assen, _Layer3AssenTekst}) {
        layer->removeChildren();
        layer->graphics().clear();
        // Clearing the graphics also removes the transparent fill, so it is put back each time.
        layer->graphics().fillRect({{0, 0}, PAGE}, 0xFFFFFF, 0);
    }
    drawBackground();
    if (_assen->selected())
        drawTicks(1 + std::max(0, _tickGroup->selectedId()));
    // The clamp turns an empty selection, a negative id, into index 0 and keeps the index inside
    // STEPS.
    if (_stappen->selected())
        drawNumbers(STEPS.at(std::size_t(std::clamp(_stepGroup->selectedId(), 0, int(STEPS.size()) - 1))));
}

void XYSimple2DocClass_567::drawBackground()
{
    Graphics& graphics = _Layer1Achter->graphics();
    const double s = _geometry.scale;
    const QPointF corner = _geometry.corner();
    const double width = _geometry.width() * s;
    const double height = _geometry.height() * s;
    // Counts in unscaled units and multiplies by the scale only when drawing, so the spacing
    // follows the zoom. The <= includes the line on the far edge.
    const auto gridLines = [&](int every, double thickness, Rgb color) {
        graphics.lineStyle(thickness, color);
        for (double y = 0; y <= _geometry.height(); y += every)
            line(graphics, corner + QPointF(0, y * s), corner + QPointF(width, y * s));
        for (double x = 0; x <= _geometry.width(); x += every)
            line(graphics, corner + QPointF(x * s, 0), corner + QPointF(x * s, height));
    };
    if (_achtergrond->selected()) {
        // The fine lines are drawn first so that the thicker centimetre lines cover them where
        // they coincide.
        if (_millimeter->selected())
            gridLines(SMALL_CELL, 1, MILLIMETER_COLOR);
        if (_centimeter->selected())
            gridLines(CELL, 2, CENTIMETER_COLOR);
    }
    // The axes come after the grid on the same graphics, so they run over its lines. They cross at
    // the origin, which is off centre when the extents differ.
    const QPointF origin = _geometry.origin();
    graphics.lineStyle(3, BLACK);
    line(graphics, {corner.x(), origin.y()}, {corner.x() + width, origin.y()});
    line(graphics, {origin.x(), corner.y()}, {origin.x(), corner.y() + height});

    const auto xName = addLabel(*_Layer1Achter, lang->get("xas"), 12);
    // The x name stands 10 beyond the right end of its axis, centred on it; the y name stands
    // centred above the top of its own.
    xName->setPosition(corner.x() + width + 10, origin.y() - xName->height() / 2);
    const auto yName = addLabel(*_Layer1Achter, lang->get("yas"), 12);
    yName->setPosition(origin.x() - yName->width() / 2, corner.y() - 1.5 * yName->height());

    const double cell = SMALL_CELL * s;
    // Above this scale the O is larger and moves one small cell away from the y axis; below it the
    // letter is smaller and sits right against the axis.
    const bool large = s > 0.42;
    const auto originLabel = addLabel(*_Layer1Achter, "O", large ? 14 : 11);
    originLabel->setPosition(origin.x() - originLabel->width() - (large ? cell : 0), origin.y() + cell / 5);
    // Two short strokes make a corner in the upper right quadrant. They meet one small cell from
    // both axes and run one cell right and one cell up; up is negative because y grows downwards.
    graphics.lineStyle(2, BLACK);
    line(graphics, origin + QPointF(cell, -cell), origin + QPointF(2 * cell, -cell));
    line(graphics, origin + QPointF(cell, -cell), origin + QPointF(cell, -2 * cell));
}

void XYSimple2DocClass_567::drawTicks(int style)
{
    Graphics& graphics = _Layer2Assen->graphics();
    const double s = _geometry.scale;
    const QPointF corner = _geometry.corner();
    const QPointF origin = _geometry.origin();
    // Puts ticks across both axes, with every and halfLength in unscaled units. skipEdges leaves
    // out the first and last: 32 intervals give ticks 0 to 32, or 1 to 31 when the edges are
    // skipped.
    const auto ticks = [&](double every, double halfLength, double thickness, bool skipEdges) {
        graphics.lineStyle(thickness, BLACK);
        // Counting whole intervals instead of adding up fractions keeps rounding errors from
        // losing the last tick: a height of 400 at 12.5 gives exactly 32.
        const int rows = int(std::lround(_geometry.height() / every));
        const int columns = int(std::lround(_geometry.width() / every));
        for (int row = skipEdges ? 1 : 0; row <= (skipEdges ? rows - 1 : rows); ++row) {
            const double y = corner.y() + row * every * s;
            line(graphics, {origin.x() - halfLength * s, y}, {origin.x() + halfLength * s, y});
        }
        for (int column = skipEdges ? 1 : 0; column <= (skipEdges ? columns - 1 : columns); ++column) {
            const double x = corner.x() + column * every * s;
            line(graphics, {x, origin.y() - halfLength * s}, {x, origin.y() + halfLength * s});
        }
    };
    ticks(50, 4, 2, false);
    // Style 1 has the long ticks only. Styles 2, 3 and 4 add shorter, thinner ones that divide a
    // cell by 4, 10 and 20, so style 3 reads index 1.
    if (style >= 2) {
        const std::array<double, 3> divisions{4, 10, 20};
        ticks(CELL / divisions.at(std::size_t(style - 2)), 3, 1, true);
    }
}

void XYSimple2DocClass_567::drawNumbers(int step)
{
    // Remembered for later: drawClick derives the divisor of the figures from it and setAll the
    // labels of the extents.
    _iStappen = step;
    const double size = numberSize(step, _geometry.scale);
    const double s = _geometry.scale;
    const QPointF corner = _geometry.corner();
    const QPointF origin = _geometry.origin();
    const Extents& extents = _geometry.extents;
    // Row 0 is the top, so the values fall as the rows go down. With up 4, down 3 and step 5, row
    // 0 gives 20, row 4 gives 0 and row 7 gives -15. Zero is left out, as the O already marks the
    // origin.
    for (int row = 0; row <= extents.up + extents.down; ++row) {
        if (const int value = step * (extents.up - row); value != 0) {
            const auto label = addLabel(*_Layer3AssenTekst, QString::number(value), size);
            // Measured from its own width, each number ends 5 to the left of the y axis, whatever
            // its length.
            label->setPosition(origin.x() - 5 - label->width(), corner.y() + row * CELL * s - label->height() / 2);
        }
    }
    for (int column = 0; column <= extents.left + extents.right; ++column) {
        if (const int value = step * (column - extents.left); value != 0) {
            const auto label = addLabel(*_Layer3AssenTekst, QString::number(value), size);
            label->setPosition(corner.x() + column * CELL * s - label->width() / 2, origin.y() + 4 * s);
        }
    }
}

// Returns the label unplaced, because callers need its measured width and height to position it.
Ref<ZdLabelSizeColor> XYSimple2DocClass_567::addLabel(Sprite& layer, const QString& text, double size)
{
    auto label = layer.addChild(
        make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.text = text, .size = size, .color = BLACK, .width = 20}));
    label->setMouseEnabled(false);
    label->setMouseChildren(false);
    return label;
}

void XYSimple2DocClass_567::mouseDownPage(MouseEvent&)
{
    _settingsFlyout->close();
    _brushBar->flyoutBrushSizes->close();
    _brushBar->flyoutColorPicker->close();
    _brushBar->flyoutColorFillPicker->close();
}

// Adds a tap to the drawing. _bNieuwDrawObject says whether it starts a figure or extends the last
// one, and is set afterwards by the tool in use. A tap for which the geometry gives no point
// changes nothing.
void XYSimple2DocClass_567::mouseUpPage(MouseEvent& event)
{
    const auto point = _geometry.tap(_Layer5Click->globalToLocal(event.stagePoint()));
    if (!point)
        return;
    if (_bNieuwDrawObject) {
        _drawingObject.push_back(
            make<xySimpleObjectData>(FigureRecord::startingAt(*point, _brushSize, _drawColor, _fillColor, _fillOn)));
        // A point is finished at once, so the next tap starts another; a line or polygon stays
        // open for more.
        _bNieuwDrawObject = _typeDraw == Tool::Point;
    } else {
        // A lowered flag means that the last figure is still open, so back() exists. Code that
        // empties the list while the tool is in use must therefore raise the flag, as
        // opnieuwClicked and setLoadedData do.
        _drawingObject.back()->record.addPoint(*point);
        // The second tap completes a line. A polygon keeps taking points until nieuwFigureClicked
        // or a change of tool raises the flag.
        _bNieuwDrawObject = _typeDraw == Tool::Line;
    }
    drawClick();
}

// Puts all figures back in list order, so later ones lie over earlier ones, each rendered with the
// current scale, origin and step.
void XYSimple2DocClass_567::drawClick()
{
    _Layer4Draw->removeChildren();
    const QPointF origin = _geometry.origin();
    const double divisor = XYSettings::divisor(_iStappen);
    for (const auto& figure : _drawingObject) {
        figure->renderFromCenter(_geometry.scale, origin.x(), origin.y(), divisor, _coordOn);
        _Layer4Draw->addChild(figure);
    }
}

void XYSimple2DocClass_567::updateDrawingObj()
{
    // Only a figure still being drawn takes on the new style. After the second tap of a line the
    // flag is up again, so a new colour leaves that line as it is.
    if (!_bNieuwDrawObject && !_drawingObject.empty()) {
        FigureRecord& record = _drawingObject.back()->record;
        record.brushSize = _brushSize;
        record.lineColor = _drawColor;
        record.fillColor = _fillColor;
        record.fillOn = _fillOn;
    }
    drawClick();
}

void XYSimple2DocClass_567::setType(Tool tool)
{
    // Pressing the tool already in use does nothing, so it does not break off an unfinished
    // polygon.
    if (tool == _typeDraw && _toolButtons.at(std::size_t(tool) - 1)->checked())
        return;
    // A change of tool ends the open figure; it keeps the points it has, and the next tap starts a
    // new one.
    _bNieuwDrawObject = true;
    _typeDraw = tool;
    for (std::size_t index = 0; index < _toolButtons.size(); ++index)
        _toolButtons.at(index)->setChecked(int(index) + 1 == int(tool));
    _nieuwFigure->setVisible(tool == Tool::Polygon);
    // Showing or hiding the button changes the row, so its objects are placed again.
    _buttonRow->positionObjects();
    _brushBar->showDrawButtons(true, true, tool == Tool::Polygon);
}

void XYSimple2DocClass_567::nieuwFigureClicked()
{
    _bNieuwDrawObject = true;
}

// Removes the figures only; the settings and extents stay as they are.
void XYSimple2DocClass_567::opnieuwClicked()
{
    _drawingObject.clear();
    _Layer4Draw->removeChildren();
    _bNieuwDrawObject = true;
    setAll();
}

// Writes into the record that was loaded last, so entries other than these two are passed on
// unchanged.
QString XYSimple2DocClass_567::saveState()
{
    _loadedStatsData["settings"] = settingsOnScreen().toText();
    QJsonArray figures;
    for (const auto& figure : _drawingObject)
        figures.append(figure->record.toText());
    _loadedStatsData["objDraw"] = figures;
    return jsonObjectToXMLstring(_loadedStatsData);
}

void XYSimple2DocClass_567::setLoadedData(const Xml& state)
{
    // A later state only becomes the record into which the next save writes.
    _loadedStatsData = XMLtoJsonObject(state);
    if (_stateLoadedDataApplied)
        return;
    // Figures that lost their settings come back on the plane as it starts, and settings without figures apply too,
    // where either alone was dropped and the next save wrote the start plane over the teacher's drawing.
    if (!_loadedStatsData.contains("settings") && !_loadedStatsData.contains("objDraw"))
        return;
    _stateLoadedDataApplied = true;
    // Whatever was drawn before the state arrived is replaced, not added to, and the raised flag
    // makes the next tap start its own figure.
    _drawingObject.clear();
    _Layer4Draw->removeChildren();
    _bNieuwDrawObject = true;
    if (_loadedStatsData.contains("settings")) {
        _settingControls = true;
        showSettings(Settings::fromText(toText(_loadedStatsData["settings"]), _coord->selected()));
        _settingControls = false;
    }
    // Without an objDraw entry the array is empty and no figures are added. A text that gives no
    // record is passed over, and the ones after it still load.
    for (const auto& text : _loadedStatsData["objDraw"].toArray()) {
        if (const auto record = FigureRecord::fromText(toText(text)))
            _drawingObject.push_back(make<xySimpleObjectData>(*record));
    }
    // One redraw at the end covers both the settings and the figures, as the guard held back those
    // of the controls.
    setAll();
}

void XYSimple2DocClass_567::destroy()
{
    // The listeners go first, so that no tap can reach the figures and controls while they are
    // taken down.
    activateListeners(false);
    for (const auto& figure : _drawingObject)
        figure->destroy();
    _drawingObject.clear();
    // The brush bar was made on the button row, so it goes before the row does; the base class
    // comes last.
    destroyAndReset(_brushBar);
    destroyAndReset(_stepGroup);
    destroyAndReset(_tickGroup);
    destroyAndReset(_settingsFlyout);
    destroyAndReset(_settingsColumn);
    destroyAndReset(_buttonRow);
    ToolAppBase::destroy();
}

} // namespace vistrel
