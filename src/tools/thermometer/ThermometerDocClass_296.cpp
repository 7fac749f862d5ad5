/*
 * Drives a thermometer whose state is the pixel height of two movers plus the two ends of the
 * scale; the degrees shown are derived from these through ThermometerScale. A drag, a press on the
 * column, a chosen end or a ticked box changes one of them, after which the scale, the readings
 * and the difference text are refreshed. Snapping to whole degrees has to come before the readings
 * are written, since it moves the mover. Saving stores heights, ends and ticks, and loading
 * applies them once.
 */
#include "tools/thermometer/ThermometerDocClass_296.h"

#include "core/util/text/LocaleNumbers.h"
#include "platform/data/Values.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "toolFramework/TabletToolLoader.h"
#include "toolFramework/objectTypes/dragDrop/PointerDrag.h"
#include "widgets/assets/Icons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/StoredTick.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/layout/XRow.h"
#include "widgets/ui/layout/YColumn.h"

#include <QJsonArray>

namespace vistrel {

namespace {

using ThermometerScale::Ends;

constexpr double ICON_BUTTON = 27, END_BUTTON = 54, END_PADDING = 40, LEVEL_BELOW_MOVER = 9;
// The keys that getSaveData writes and setLoadedData reads; a state that has none of them is not
// taken for a saved thermometer. A new setting needs its key in all three places.
constexpr std::array SAVED_KEYS{"verschilZichtbaarCheckbox",
                                "heleGetallenCheckbox",
                                "tempZichtbaarCheckbox",
                                "warmKoudZichtbaarCheckbox",
                                "minValue",
                                "maxValue",
                                "mover1",
                                "mover2"};

// A value that is not an array gives an empty list, and so a flyout without buttons rather than a
// failure.
std::vector<double> numbers(const QJsonValue& list)
{
    std::vector<double> found;
    for (const QJsonValue entry : list.toArray())
        found.push_back(toNumber(entry));
    return found;
}

} // namespace

void registerThermometer()
{
    TabletToolLoader::add<ThermometerDocClass_296>(296);
}

ThermometerDocClass_296::ThermometerDocClass_296()
{
    _languageType = "xml";
}

void ThermometerDocClass_296::appInit()
{
    _content = _app->addChild(assetLibrary->instanceClip("thermometerNewArt_content"));
    _mover1 = _content->find<MovieClip>("moverMC");
    _mover2 = _content->find<MovieClip>("moverMC2");
    _reading1 = _mover1->find<TextField>("aantalGradenText");
    _reading2 = _mover2->find<TextField>("aantalGradenText2");
    _meterScale = _content->find("meterScale");
    _levelMask = _content->find("quickLevelMask");
    _verschilText = _content->find<TextField>("verschilText");
    // The text fields in the art are numbered from 1, the array from 0: index 0 is textLabel1 and
    // index 8 is textLabel9.
    for (std::size_t index = 0; index < _labels.size(); ++index)
        _labels.at(index) = _content->find<TextField>(QString("textLabel%1").arg(index + 1));
    _glass = _content->find("glass");
    _fill = _content->find("fill");
    // With the children switched off for the mouse, a press on the number inside a mover counts as
    // a press on the mover itself.
    for (const auto& mover : {_mover1, _mover2}) {
        mover->setButtonMode(true);
        mover->setMouseChildren(false);
    }
    _drag = make<PointerDrag>();

    // The spacing and the degrees per tick are both divisors in ThermometerScale, so zero or a
    // negative number is replaced before the scale is first drawn.
    _labelSpacing = toNumber(config["labelSpacing"]);
    if (_labelSpacing <= 0)
        _labelSpacing = 10;
    _degreesPerTick = toNumber(config["devivide"]);
    if (_degreesPerTick <= 0)
        _degreesPerTick = 1;
    // The configured pair is taken as a whole or not at all: 20 to 5 is refused, and the scale
    // keeps the -10 to 30 of its default.
    const Ends start{.min = toNumber(config["startMin"]), .max = toNumber(config["startMax"])};
    if (start.valid())
        _ends = start;
    _mins = numbers(config["min"]);
    _maxes = numbers(config["max"]);
    _unit = lang->get("tempAanduiding");

    // The menu reads the lists of ends and the tool's texts, so it is built after they are filled.
    // The scale follows, then the readings, because drawing the scale may move the first mover to
    // a whole degree.
    setupToolMenu();
    _mover2->setVisible(false);
    _verschilText->setVisible(false);
    setMeterScale();
    readBoth();
    updateVerschil();
}

void ThermometerDocClass_296::setupToolMenu()
{
    _row = _menu->addChild(make<XRow>(0, 8));
    _verschilZichtbaar = _row->addMC(
        make<ZdCheckbox>(lang->get("verschilZichtbaar"), Callback<void()>{this, [this] { showComparison(); }}));
    _verschilZichtbaar->setName("verschilZichtbaar");
    // The flyouts do not exist yet when these buttons are made, since each flyout takes its place
    // from its button. The callback therefore looks the flyout up when it is pressed; only the
    // choice between lower and upper is captured.
    const auto endButton = [&](const char* key, bool lower) {
        const auto button = _row->addMC(make<ZdButton>(ZdButton::Options{
            .label = lang->get(key),
            .width = END_BUTTON,
            .onClick = {this, [this, lower] { (lower ? _minFlyout : _maxFlyout)->toggleVisibility(); }}}));
        button->setName(key);
        return button;
    };
    _minButton = endButton("minimum", true);
    _maxButton = endButton("maximum", false);
    _settingsButton = _row->addMC(
        make<ZdButton>(ZdButton::Options{.width = ICON_BUTTON,
                                         .height = ICON_BUTTON,
                                         .icon = toolBridge->getIcon(Icons::ICONSETTINGS),
                                         .onClick = {this, [this] { _settingsFlyout->toggleVisibility(); }}}),
        {.extraOffset = 10});
    _settingsButton->setName("settingsButton");
    // The row is laid out before the flyouts below are attached, so that they take the rectangles
    // of buttons that already have their places.
    _row->positionObjects();

    _minFlyout = makeEndsFlyout(_mins, true);
    _maxFlyout = makeEndsFlyout(_maxes, false);

    const auto column = make<YColumn>(0, 6);
    // These boxes start ticked, in step with the snapping that is on by default and with readings
    // that are visible from the start.
    const auto box = [&](const char* key, Callback<void()> onClick) {
        const auto made = column->addMC(make<ZdCheckbox>(lang->get(key), std::move(onClick)));
        made->setName(key);
        made->setTextWidth(190);
        made->setSelected(true);
        return made;
    };
    _heleGetallen = box("heleGetallen", {this, &ThermometerDocClass_296::wholeNumbersChanged});
    _temperatuurZichtbaar = box("temperatuurZichtbaar", {this, [this] {
                                                             const bool shown = _temperatuurZichtbaar->selected();
                                                             _reading1->setVisible(shown);
                                                             _reading2->setVisible(shown);
                                                         }});
    _warmerKouderZichtbaar =
        box("warmerKouderZichtbaar", {this, [this] { _verschilText->setVisible(_warmerKouderZichtbaar->selected()); }});
    _settingsFlyout = _menu->addChild(make<ZdFlyoutArea>(ZdFlyoutArea::Options{
        .content = column, .direction = ZdFlyoutArea::Direction::Up, .titleBar = true, .closeButton = true}));
    _settingsFlyout->getRectangleFrom(_settingsButton);
    _settingsFlyout->setName("settingsFlyout");
}

// Builds one button for each offered end, in two passes: each button first sizes itself to its
// number, then all take the width of the widest. The value is captured by copy, as the loop
// variable is gone by the time a button is pressed.
Ref<ZdFlyoutArea> ThermometerDocClass_296::makeEndsFlyout(const std::vector<double>& ends, bool lower)
{
    const auto column = make<YColumn>(0, 4);
    std::vector<Ref<ZdButton>> buttons;
    double widest = 0;
    for (const double value : ends) {
        const auto button = column->addMC(
            make<ZdButton>(ZdButton::Options{.label = LocaleNumbers::format(value),
                                             .onClick = {this, [this, value, lower] { chooseEnd(value, lower); }},
                                             .autoSize = true,
                                             .autoSizePadding = END_PADDING,
                                             .multiLine = false}));
        widest = std::max(widest, button->buttonWidth());
        buttons.push_back(button);
    }
    for (const auto& button : buttons)
        button->setButtonWidth(widest);
    column->positionObjects();
    const auto flyout = _menu->addChild(make<ZdFlyoutArea>(ZdFlyoutArea::Options{
        .content = column, .direction = ZdFlyoutArea::Direction::Up, .titleBar = true, .closeButton = true}));
    flyout->getRectangleFrom(lower ? _minButton : _maxButton);
    flyout->setName(lower ? "minFlyout" : "maxFlyout");
    return flyout;
}

// Changes one end and keeps the movers' heights as the basis for the new readings. A mover halfway
// down a scale of -10 to 30 reads 10; with 50 chosen as the upper end the same height reads 20.
// Fractions of the chosen end are cut toward zero.
void ThermometerDocClass_296::chooseEnd(double value, bool lower)
{
    Ends chosen = _ends;
    (lower ? chosen.min : chosen.max) = std::trunc(value);
    // A list may offer a lower end above the upper one; that pair would turn the scale over.
    if (!chosen.valid())
        return;
    _ends = chosen;
    setMeterScale();
    readBoth();
    updateVerschil();
}

// Fits ticks and labels to the current ends, then snaps the first mover on the new scale. It does
// not write the readings, so callers follow it with readBoth.
void ThermometerDocClass_296::setMeterScale()
{
    _meterScale->setHeight(ThermometerScale::tickArtHeight(_ends, _degreesPerTick));
    setMeterScaleText();
    updateMoverPosition();
}

void ThermometerDocClass_296::setMeterScaleText()
{
    const int count = ThermometerScale::labelCount(_ends, _labelSpacing);
    for (int index = 0; index < ThermometerScale::MAX_LABELS; ++index) {
        const auto& label = _labels.at(std::size_t(index));
        // On -10 to 30 with labels every 10 degrees the count is 4, so indexes 0 to 4 show 30, 20,
        // 10, 0 and -10. Index 0 is named apart so that the top label stays even if the count
        // should fall below zero.
        label->setVisible(index == 0 || count >= index);
        label->setY(ThermometerScale::labelY(index, count));
        label->setText(LocaleNumbers::format(ThermometerScale::labelValue(index, _ends, _labelSpacing)));
    }
}

// The mask that uncovers the red column moves with the first mover, at a fixed distance below it,
// so this must run after every change of that mover's height.
void ThermometerDocClass_296::updateQuickLevel()
{
    _levelMask->setY(_mover1->y() + LEVEL_BELOW_MOVER);
    _graden1 = ThermometerScale::reading(_mover1->y(), _ends, 1);
    _reading1->setText(ThermometerScale::readingText(_graden1, _unit));
}

void ThermometerDocClass_296::updateGraden2()
{
    _graden2 = ThermometerScale::reading(_mover2->y(), _ends, 2);
    _reading2->setText(ThermometerScale::readingText(_graden2, _unit));
}

// With snapping on, moves the mover to the nearest whole degree and stores that degree. On -10 to
// 30 a height of 216 is 9.7 degrees, which rounds to 10 and puts the mover at 213. With snapping
// off the height and the stored degrees stay as they are.
void ThermometerDocClass_296::updateMoverPosition()
{
    if (_snap) {
        _mover1->setY(ThermometerScale::snappedY(_mover1->y(), _ends));
        // The degrees are read back from the new height and rounded again, so that a tiny
        // remainder of the division cannot leave a fraction in the stored number.
        _graden1 = roundHalfUp(ThermometerScale::valueAt(_mover1->y(), _ends));
    }
    updateVerschil();
}

void ThermometerDocClass_296::updateMoverPosition2()
{
    if (_snap) {
        _mover2->setY(ThermometerScale::snappedY(_mover2->y(), _ends));
        _graden2 = roundHalfUp(ThermometerScale::valueAt(_mover2->y(), _ends));
    }
    updateVerschil();
}

// The first argument is the thermometer and the second the mark, so 12 against 7 gives 5 with the
// words for warmer.
void ThermometerDocClass_296::updateVerschil()
{
    _verschilText->setText(ThermometerScale::differenceText(_graden1, _graden2,
                                                            {.warmer = lang->get("gradenWarmer"),
                                                             .colder = lang->get("gradenKouder"),
                                                             .oneWarmer = lang->get("graadWarmer"),
                                                             .oneColder = lang->get("graadKouder")}));
}

void ThermometerDocClass_296::readBoth()
{
    updateQuickLevel();
    updateGraden2();
}

// The second mover is snapped before it is read. The last step repeats the text because, with
// snapping off, only updateGraden2 brings the stored degrees up to date.
void ThermometerDocClass_296::showComparison()
{
    const bool shown = _verschilZichtbaar->selected();
    _mover2->setVisible(shown);
    _verschilText->setVisible(shown);
    updateMoverPosition2();
    updateGraden2();
    updateVerschil();
}

void ThermometerDocClass_296::wholeNumbersChanged()
{
    _snap = _heleGetallen->selected();
    updateMoverPosition();
    updateMoverPosition2();
    readBoth();
    updateVerschil();
}

// While the pointer moves, only the column and the reading follow; snapping and the difference
// text wait for the release. The reading is written last, so that it shows the snapped height.
void ThermometerDocClass_296::pressMover(MouseEvent& event)
{
    event.stopPropagation();
    _drag->begin(stage(),
                 {this,
                  [this] {
                      // The mover goes straight to the pointer's height, held to the column, so a
                      // pointer dragged past an end leaves the mover at that end.
                      _mover1->setY(ThermometerScale::onColumn(pointerBeside(*_mover1).y()));
                      updateQuickLevel();
                  }},
                 {this, [this] {
                      updateMoverPosition();
                      updateVerschil();
                      updateQuickLevel();
                  }});
}

void ThermometerDocClass_296::pressMover2(MouseEvent& event)
{
    event.stopPropagation();
    // Remembers how far from the mover's own height it was gripped, so that it does not jump on
    // the first move: gripped at 206 while it stands at 200, it goes to 244 when the pointer
    // reaches 250.
    _grip = pointerBeside(*_mover2).y() - _mover2->y();
    _drag->begin(stage(),
                 {this,
                  [this] {
                      _mover2->setY(ThermometerScale::onColumn(pointerBeside(*_mover2).y() - _grip));
                      updateGraden2();
                  }},
                 {this, [this] {
                      updateMoverPosition2();
                      updateVerschil();
                      updateGraden2();
                  }});
}

void ThermometerDocClass_296::setMoverToPos(MouseEvent& event)
{
    event.stopPropagation();
    // The press arrives in stage coordinates, while the movers' heights are counted inside the
    // content, so it is converted before it is compared or used.
    const double y = _content->globalToLocal(event.stagePoint()).y();
    // A press exactly on an end is ignored like one beyond it; the ends themselves are reached by
    // dragging.
    if (y <= ThermometerScale::TOP || y >= ThermometerScale::BOTTOM)
        return;
    _mover1->setY(y);
    updateMoverPosition();
    updateVerschil();
    updateQuickLevel();
}

void ThermometerDocClass_296::activateListeners(bool state)
{
    // Without content there is nothing to wire, which is the case until appInit has run.
    if (!_content)
        return;
    const auto wire = [state](const Ref<DisplayObject>& target, const Callback<void(MouseEvent&)>& listener) {
        if (state)
            target->addEventListener(MouseEvent::MOUSE_DOWN, listener);
        else
            target->removeEventListener(MouseEvent::MOUSE_DOWN, listener);
    };
    wire(_mover1, {this, &ThermometerDocClass_296::pressMover});
    wire(_mover2, {this, &ThermometerDocClass_296::pressMover2});
    wire(_glass, {this, &ThermometerDocClass_296::setMoverToPos});
    wire(_fill, {this, &ThermometerDocClass_296::setMoverToPos});
    // A drag under way listens at the stage and not at the mover, so removing the press listeners
    // alone would let it go on.
    if (!state)
        _drag->cancel();
}

// Writes into the state as it was loaded, which keeps the keys that are not named here. The movers
// are stored as heights, so they give the same degrees only together with the ends stored beside
// them.
QJsonObject ThermometerDocClass_296::getSaveData()
{
    _state["verschilZichtbaarCheckbox"] = _verschilZichtbaar->selected();
    _state["heleGetallenCheckbox"] = _heleGetallen->selected();
    _state["tempZichtbaarCheckbox"] = _temperatuurZichtbaar->selected();
    _state["warmKoudZichtbaarCheckbox"] = _warmerKouderZichtbaar->selected();
    _state["minValue"] = _ends.min;
    _state["maxValue"] = _ends.max;
    _state["mover1"] = _mover1->y();
    _state["mover2"] = _mover2->y();
    return _state;
}

QString ThermometerDocClass_296::saveState()
{
    return jsonObjectToXMLstring(getSaveData());
}

void ThermometerDocClass_296::setLoadedData(const Xml& state)
{
    const QJsonObject data = XMLtoJsonObject(state);
    if (_stateApplied)
        return;
    _state = data;
    // Each setting stands on its own: one that the state lacks keeps its start value, and the rest still open as
    // saved, where a single missing key dropped them all and the next save wrote the start view over them.
    if (std::ranges::none_of(SAVED_KEYS, [&](const char* key) { return data.contains(key); }))
        return;
    // Raised only after a state with a known key has arrived, so that an empty one does not block
    // a later, real one. From here on further states are ignored.
    _stateApplied = true;
    const auto number = [&](const char* key, double start) { return data.contains(key) ? toNumber(data[key]) : start; };
    // Equal, reversed or far-off ends would divide by zero, turn the scale over or count labels past any number:
    // such ends keep the start scale, while the movers and the check boxes still open as saved.
    if (const Ends ends{.min = number("minValue", _ends.min), .max = number("maxValue", _ends.max)}; ends.valid())
        _ends = ends;
    // A stored height is held to the column, so 500 becomes 413, the lower end.
    if (data.contains("mover1"))
        _mover1->setY(ThermometerScale::onColumn(toNumber(data["mover1"])));
    if (data.contains("mover2"))
        _mover2->setY(ThermometerScale::onColumn(toNumber(data["mover2"])));
    tickAsStored(*_verschilZichtbaar, data, "verschilZichtbaarCheckbox");
    tickAsStored(*_heleGetallen, data, "heleGetallenCheckbox");
    tickAsStored(*_temperatuurZichtbaar, data, "tempZichtbaarCheckbox");
    tickAsStored(*_warmerKouderZichtbaar, data, "warmKoudZichtbaarCheckbox");
    // Snapping and visibility are taken from the boxes themselves, so the view does not depend on
    // whether setting a tick also runs its callback. The snap flag must be set before
    // setMeterScale, which uses it.
    _snap = _heleGetallen->selected();
    _reading1->setVisible(_temperatuurZichtbaar->selected());
    _reading2->setVisible(_temperatuurZichtbaar->selected());
    _mover2->setVisible(_verschilZichtbaar->selected());
    _verschilText->setVisible(_verschilZichtbaar->selected());
    setMeterScale();
    readBoth();
    updateVerschil();
}

void ThermometerDocClass_296::destroy()
{
    // Comes first, because it still needs the movers and the drag that the next steps give up.
    activateListeners(false);
    destroyAndReset(_minFlyout, _maxFlyout, _settingsFlyout, _verschilZichtbaar, _heleGetallen, _temperatuurZichtbaar,
                    _warmerKouderZichtbaar, _minButton, _maxButton, _settingsButton, _row, _drag);
    if (_content)
        _content->removeChildren();
    _mins.clear();
    _maxes.clear();
    ToolAppBase::destroy();
}

} // namespace vistrel
