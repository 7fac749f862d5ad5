/*
 * Runs a sum game in which people get on and off a bus at a row of stops and the changes form a
 * sum. Once the sounds are in, progress() builds the scene and the menu, then restores a saved
 * ride or starts a new one. A ride repeats one loop: gotoNextStop() drives, showNextButton()
 * handles the arrival, and onAddPerson() counts who gets on or off. In practice the changes are
 * drawn beforehand as targets; in a free ride the counts themselves make the sum. At the end stop
 * the answer buttons or a click on the doors close the ride.
 */
#include "tools/bussommen2/BussommenDocClass_574.h"

#include "core/style/BaseStyles.h"
#include "platform/events/InputEvents.h"
#include "platform/library/MovieClip.h"
#include "platform/media/Sound.h"
#include "platform/time/EventLoop.h"
#include "platform/tween/Tween.h"
#include "toolFramework/TabletToolLoader.h"
#include "tools/bussommen2/BusPeople.h"
#include "tools/bussommen2/BusScene.h"
#include "widgets/audio/SamplePlayer.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/choices/ZdRadioButton.h"
#include "widgets/ui/choices/ZdRadioGroup.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/info/ZdInfoDialog.h"
#include "widgets/ui/labels/ZdLabel.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/layout/XRow.h"
#include "widgets/ui/layout/YColumn.h"
#include "widgets/ui/progress/ZdProgressBar.h"

#include <QRegularExpression>

namespace vistrel {

namespace {

// The bus goes in at this depth among the children of the content clip; buildScene() lowers it
// when the clip has fewer children.
constexpr int BUS_CHILD_INDEX = 5;
constexpr QPointF BUS_AT{144, 83.25};
// The platform layer scrolls at full speed, and this is the width after which it starts again at
// 0.
constexpr double PLATFORM_WIDTH = 13000;
constexpr double PANEL_RIGHT = 830, PANEL_TOP = 10, PANEL_HEIGHT = 62;
constexpr QPointF ANSWER_AT{90, 395};
constexpr QSizeF ANSWER_SIZE{512, 77};
// Eleven columns fit in the panel: the last one starts at 32 + 10 * 41.8 = 450 and ends at 483.15,
// within the width of 512.
constexpr double ANSWER_BUTTON = 33.15, ANSWER_STEP = 41.8, ANSWER_LEFT = 32;
constexpr double FLYOUT_WIDTH = 180, FLYOUT_SHORT = 80, FLYOUT_TALL = 180;
constexpr Rgb ANSWER_PANEL_COLOUR = 0xEEEEEE;
// Stands in the place of the total after a wrong answer, until a right one or the doors overwrite
// it.
const char* const WRONG_TEXT = "!?";
const char* const END_MARK = "?";

/// Destroys each part that was made; the scene is built only once the sounds are in.
template <typename... Parts>
void destroyEach(const Parts&... parts)
{
    ((parts ? parts->destroy() : void()), ...);
}

/// Spots of a platform: two rows of ten in two groups of five, front and back.
persons2::Row platformRow(double base, double y)
{
    persons2::Row row;
    for (int k = 9; k >= 0; --k) {
        // One spot's room between the two groups.
        const int steps = k + k / 5;
        row.at(std::size_t(9 - k)) = {base - 42.0 * steps, y};
    }
    return row;
}

/// A sound's address is made of language values: only plain names may go into it.
bool plainName(const QString& name)
{
    // Letters, digits and underscores pass; an empty text, a slash, a dot or a space does not. The
    // expression is static, so it is built once.
    static const QRegularExpression plain("^[A-Za-z0-9_]+$");
    return plain.match(name).hasMatch();
}

QString number(int value)
{
    return QString::number(value);
}

} // namespace

void registerBussommen2()
{
    TabletToolLoader::add<BussommenDocClass_574>(574);
}

BussommenDocClass_574::BussommenDocClass_574()
{
    _languageType = "xml";
}

// The size of the bus in the running ride, which can differ from the radio button until setBus()
// takes the choice over.
int BussommenDocClass_574::seats() const
{
    return _seats;
}

// --- Set-up ------------------------------------------------------------------------------------------------------

void BussommenDocClass_574::appInit()
{
    // Having the sample player marks the set-up as started, so a second call does not make a
    // second player and dialog.
    if (!_app || _sounds)
        return;
    _sounds = make<SamplePlayer>(assetLibrary->instanceClip("bussommen2_muteToggle"));
    registerSounds();
    _loading = _app->addChild(make<ZdInfoDialog>(
        {.heading = lang->get("title"), .message = lang->get("message"), .width = 450, .height = 120}));
    _loading->setPosition(215, 190);
    _progressBar = make<ZdProgressBar>(0, 420, 15);
    _loading->addMC(_progressBar, 10);
    // Comes last, because progress() hides the dialog and moves the bar, and both have to exist by
    // then.
    _sounds->preloadSamples({this, &BussommenDocClass_574::progress});
}

void BussommenDocClass_574::registerSounds()
{
    const QString country = lang->get("country");
    const QString format = lang->get("format");
    // The format has to be a dot and a plain name, such as ".mp3". If it or the country fails, no
    // sound is registered at all, and the preloading still goes ahead with what the player has.
    if (!plainName(country) || !format.startsWith('.') || !plainName(format.mid(1)))
        return;
    const QString folder = onlineLocationAssets() + "assets/" + country + "/";
    for (const QString& name : lang->get("soundNameList").split(',', Qt::SkipEmptyParts)) {
        const QString trimmed = name.trimmed();
        // A name that is not plain is left out by itself; the others in the list still count.
        if (!plainName(trimmed))
            continue;
        _soundNames.append(trimmed);
        _sounds->addSound(trimmed, {}, folder + trimmed + format);
    }
}

void BussommenDocClass_574::setLoadedData(const Xml& state)
{
    _saved = XMLtoJsonObject(state);
    // Only a state that comes before the scene is built is loaded by progress(). A later one is
    // kept in _saved, where saveState() writes the running ride over it.
    _stateArrived = !_built;
}

void BussommenDocClass_574::progress(double share)
{
    if (!_app)
        return;
    if (_progressBar)
        _progressBar->setProgress(share);
    // The scene is built on the first report of a full share; the _built test keeps a repeated
    // report from building it twice.
    if (share < 1 || _built)
        return;
    _loading->hideWindow();
    buildScene();
    buildMenu();
    // Has to be set before the next step, since restart() does nothing while _built is false.
    _built = true;
    // loadTool() refuses an incomplete state before it changes anything, so a new ride can then
    // start from the scene as built.
    if (!(_stateArrived && loadTool(_saved)))
        restart();
}

void BussommenDocClass_574::buildScene()
{
    _content = _app->addChild(assetLibrary->instanceClip("bussommen2_content"));
    // The street goes on beyond the tool's edges.
    _content->setScrollRect(QRectF(0, 0, 850, 500));
    _bus = make<bus2>(assetLibrary);
    _content->addChildAt(_bus, std::min(BUS_CHILD_INDEX, _content->numChildren()));
    _bus->setPosition(BUS_AT);
    _bus->setName("bus");

    _paralax = make<Paralax2>();
    const auto perronP = _content->find<MovieClip>("perronP");
    _paralax->addLayer(_content->find("wolkenP"), 0.15, 850);
    _paralax->addLayer(_content->find("bomenP"), 0.4, 1700);
    _paralax->addLayer(_content->find("wegP"), 0.7, 1700);
    // With a multiplier of 1 the platforms move as far as the scroll itself, which lets
    // gotoNextStop() bring up the next one by adding SCROLL_PER_STOP.
    _paralax->addLayer(perronP, 1, PLATFORM_WIDTH);

    const auto front = platformRow(520, 335), back = platformRow(540, 290);
    for (int number = 1; number <= 5; ++number) {
        // The fifth platform is an end stop for a ride over all the others: nobody boards there,
        // so its row takes no clicks.
        const bool clickable = number < 5;
        const auto row = perronP->addChild(
            make<persons2>(assetLibrary, front, back, persons2::Kind::PERRON,
                           persons2::Hooks{.count = {this, [this, number](int change) { onAddPerson(number, change); }},
                                           .busy = {this, &BussommenDocClass_574::onBusyTask}},
                           clickable, 10));
        row->setName(QString("perron%1").arg(number));
        // Rows lie one SCROLL_PER_STOP apart, the same step as a drive, so each row in turn comes
        // to rest beside the bus.
        row->setX((number - 1) * SCROLL_PER_STOP);
        // People from a platform walk to the seats. The way back is set for one platform at a
        // time, here for the first and in showNextButton() for the later ones.
        row->setTargetContainer(_bus->busPersons);
        row->mouseClicked({this, &BussommenDocClass_574::closeLayout});
        _perrons.at(std::size_t(number - 1)) = row;
    }
    _bus->bus10();
    _bus->doorClicked({this, &BussommenDocClass_574::goAll});
    _ride.characterType = Random::between(0, BusRide::TYPES - 1);
    // The character type moves on by one for each platform and wraps round at TYPES, so
    // neighbouring platforms differ as long as there is more than one type.
    for (int number = 1; number <= 4; ++number)
        platform(number)->setPersonCount(10, (_ride.characterType + number - 1) % BusRide::TYPES, person2::STAND, 10);
    platform(5)->setPersonCount(0, _ride.characterType, person2::STAND, 10);
    _bus->busPersons->setPersonCount(0, _ride.characterType, person2::SIT, 10);
    _bus->busPersons->setTargetContainer(platform(1));
    _bus->busPersons->mouseClicked({this, &BussommenDocClass_574::closeLayout});
    buildPanels();
}

Ref<MovieClip> BussommenDocClass_574::symbolButton(const char* name, const Callback<void()>& onClick, QPointF at)
{
    const auto button = _symbolPanel->addChild(assetLibrary->instanceClip(name));
    button->setPosition(at);
    button->setName(name);
    button->setButtonMode(true);
    button->setMouseChildren(false);
    // The callback is copied into the listener, so it outlives the reference passed in.
    button->addEventListener(MouseEvent::CLICK, {this, [onClick](MouseEvent&) { onClick(); }});
    return button;
}

void BussommenDocClass_574::buildPanels()
{
    _sumPanel = _app->addChild(make<Sprite>());
    _sumPanel->setName("sumPanel");
    _sumPanel->setY(PANEL_TOP);
    _shapeRow = _sumPanel->addChild(make<XRow>(0, 6));
    _shapeRow->setPosition(10, 6);
    // Circles and boxes take turns. A box shows the change at a stop and adds "+" to a positive
    // number; the later circles show totals. Only the first is visible at the start, and
    // writeArrival() brings up the rest.
    const char* kinds[] = {"circle", "rectangle", "circle", "rectangle", "circle", "rectangle", "circle"};
    for (std::size_t index = 0; index < 7; ++index) {
        _labels.at(index) = _shapeRow->addMC(make<labelBus>(kinds[index]));
        _labels.at(index)->setVisible(index == 0);
    }
    // The same sum as one line of text. It starts hidden, and setPlus() swaps it with the row of
    // shapes.
    _labels.at(LINE) = _sumPanel->addChild(make<labelBus>("no"));
    _labels.at(LINE)->setPosition(12, 14);
    _labels.at(LINE)->setVisible(false);
    _shapeRow->positionObjects();
    _sumPanel->setVisible(false);

    _symbolPanel = _app->addChild(make<Sprite>());
    _symbolPanel->setName("symbolPanel");
    _symbolPanel->setPosition(PANEL_RIGHT - 35, PANEL_TOP);
    _symbolBg = _symbolPanel->addChild(assetLibrary->instanceClip("bussommen2_Symbol_oefenen_bg"));
    _plusMinusButton = symbolButton("bussommen2_Symbol_plusminus", {this, &BussommenDocClass_574::setPlus}, {5, 5});
    // Shares its place with the button above: setPlus() shows one and hides the other, and both
    // call it.
    _rectCircleButton = symbolButton("bussommen2_Symbol_rect_circle", {this, &BussommenDocClass_574::setPlus}, {5, 5});
    _rectCircleButton->setVisible(false);
    _eyeButton = symbolButton("bussommen2_Symbol_eye", {this, &BussommenDocClass_574::setEye}, {5, 32});

    _answerPanel = _app->addChild(make<Sprite>());
    _answerPanel->setName("answerPanel");
    _answerPanel->setPosition(ANSWER_AT);
    DrawRoundedBox::drawContentBox(
        _answerPanel->graphics(), {{0, 0}, ANSWER_SIZE},
        {.color = ANSWER_PANEL_COLOUR, .outlineColor = BaseStyles::colorBlue_50, .rounding = 8});
    _answerPanel->setVisible(false);
    // Draws the panel's background and also decides whether the symbol panel shows its own, so it
    // needs both panels made.
    layOutSumPanel();
}

void BussommenDocClass_574::buildMenu()
{
    _buttonRow = _menu->addChild(make<XRow>(0, 6));
    const auto button = [this](const char* key, Callback<void()> onClick) {
        const auto made = _buttonRow->addMC(make<ZdButton>(ZdButton::Options{
            .label = lang->get(key), .width = 100, .height = 27, .onClick = std::move(onClick), .multiLine = false}));
        made->setName(key);
        return made;
    };
    // The captions come from the language keys, which also serve as the names of the buttons.
    _againButton = button("opnieuw", {this, &BussommenDocClass_574::opnieuwClicked});
    _nextButton = button("volgendeHalte", {this, [this] { gotoNextStop(); }});
    _endButton = button("eindHalte", {this, [this] { gotoNextStop(true); }});
    _endButton->setVisible(false);
    _nextButton->setVisible(false);
    _buttonRow->positionObjects();

    const double right = getMenuRightPosition();
    _settingsButton = _menu->addChild(make<ZdButton>(ZdButton::Options{
        .width = 27, .icon = toolBridge->getIcon("mcIconSettings"), .onClick = {this, [this] {
                                                                                    _settingsFlyout->toggleVisibility();
                                                                                }}}));
    _settingsButton->setName("settings");
    _settingsButton->setX(right - 27);
    _soundButton =
        _menu->addChild(make<ZdButton>(ZdButton::Options{.width = 27,
                                                         .icon = toolBridge->getIcon("mcIconSoundOn"),
                                                         .onClick = {this, &BussommenDocClass_574::showSound}}));
    _soundButton->setName("sound");
    _soundButton->setX(right - 27 - 33);
    _soundButton->setVisible(false);
    // The settings flyout takes its position from the settings button, so it is built after that
    // button has been placed. The same holds for the question's flyout and the sound button below.
    buildSettings();

    _promptLabel = make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.size = 15, .width = 400, .multiline = true});
    _infoFlyout = _menu->addChild(make<ZdFlyoutArea>(ZdFlyoutArea::Options{.content = _promptLabel}));
    _infoFlyout->setName("infoFlyout");
    _infoFlyout->getRectangleFrom(_soundButton);
    _infoFlyout->setPositionInBounds(toolArea());
}

void BussommenDocClass_574::buildSettings()
{
    // restart() returns at once while this is set, so giving the choices their first values cannot
    // start a ride with half of the settings made.
    _quiet = true;
    _settingsColumn = make<YColumn>(0, 4);
    _settingsColumn->addMC(make<ZdLabel>(ZdLabel::Options{.text = lang->get("aantal_personen"), .width = 175}));
    const auto sizes = make<XRow>(0, 20);
    _radio10 = sizes->addMC(make<ZdRadioButton>("10"));
    _radio20 = sizes->addMC(make<ZdRadioButton>("20"));
    _radio10->setName("radio10");
    _radio20->setName("radio20");
    sizes->positionObjects();
    _settingsColumn->addMC(sizes);
    // A new size restarts the ride. The order of registration matters: loadTool() selects 20 by
    // index 1, and it selects the numbers of stops below by index 0, 1 and 2.
    _sizeGroup = make<ZdRadioGroup>(Callback<void()>{this, &BussommenDocClass_574::restart});
    _sizeGroup->registerList({_radio10, _radio20});
    _sizeGroup->selectItem(0);

    const auto line = make<Sprite>();
    line->graphics().lineStyle(1, BaseStyles::colorBlue_50);
    line->graphics().moveTo(0, 4);
    line->graphics().lineTo(FLYOUT_WIDTH - 10, 4);
    _settingsColumn->addMC(line);

    _practiceBox = _settingsColumn->addMC(
        make<ZdCheckbox>(lang->get("oefenen"), Callback<void()>{this, &BussommenDocClass_574::restart}));
    _practiceBox->setName("oefenen");
    _practiceBox->setTextWidth(150);

    _practiceGroup = make<YColumn>(0, 4);
    _practiceGroup->addMC(make<ZdLabel>(ZdLabel::Options{.text = lang->get("aantal_halte"), .width = 175}));
    const auto stopsRow = make<XRow>(0, 20);
    _radio2 = stopsRow->addMC(make<ZdRadioButton>("2"));
    _radio3 = stopsRow->addMC(make<ZdRadioButton>("3"));
    _radio4 = stopsRow->addMC(make<ZdRadioButton>("4"));
    _radio2->setName("radio2");
    _radio3->setName("radio3");
    _radio4->setName("radio4");
    stopsRow->positionObjects();
    _practiceGroup->addMC(stopsRow);
    _stopsGroup = make<ZdRadioGroup>(Callback<void()>{this, &BussommenDocClass_574::restart});
    _stopsGroup->registerList({_radio2, _radio3, _radio4});
    _stopsGroup->selectItem(0);
    _practiceGroup->addMC(make<ZdLabel>(ZdLabel::Options{.text = lang->get("type_sommen"), .width = 175}));
    const auto types = make<XRow>(0, 20);
    _plusBox = types->addMC(make<ZdCheckbox>("+", Callback<void()>{this, &BussommenDocClass_574::setType}));
    _minusBox = types->addMC(make<ZdCheckbox>("-", Callback<void()>{this, &BussommenDocClass_574::setType}));
    _plusBox->setName("plus");
    _minusBox->setName("minus");
    _plusBox->setSelected(true);
    types->positionObjects();
    _practiceGroup->addMC(types);
    _practiceGroup->positionObjects();
    _settingsColumn->addMC(_practiceGroup, {.extraOffset = 4});

    _settingsFlyout =
        _menu->addChild(make<ZdFlyoutArea>(ZdFlyoutArea::Options{.content = _settingsColumn,
                                                                 .titleBar = true,
                                                                 .title = lang->get("bussommen_instellingen"),
                                                                 .closeButton = true}));
    _settingsFlyout->setName("settingsFlyout");
    _settingsFlyout->getRectangleFrom(_settingsButton);
    _settingsFlyout->setPositionInBounds(toolArea());
    // Has to wait until the flyout exists, since it sets its size as well as the visibility of the
    // practice part.
    layOutSettings();
    _quiet = false;
}

void BussommenDocClass_574::layOutSettings()
{
    // Visibility is set before the column is positioned and the window gets its height, so that
    // all three follow the same state of the practice box.
    _practiceGroup->setVisible(_practiceBox->selected());
    _settingsColumn->positionObjects();
    _settingsFlyout->setWindowWidth(FLYOUT_WIDTH);
    _settingsFlyout->setWindowHeight(_practiceBox->selected() ? FLYOUT_TALL : FLYOUT_SHORT);
    _settingsFlyout->updateDisplayState();
}

/// The tool's own rectangle, in the coordinates of its menu.
QRectF BussommenDocClass_574::toolArea() const
{
    // Subtracting the menu's position turns the tool's corner into menu coordinates: for a menu at
    // y = 500 the area starts at y = -500. The flyouts are kept within it.
    return QRectF(-_menu->x(), -_menu->y(), 850, 535);
}

// --- The ride ----------------------------------------------------------------------------------------------------

void BussommenDocClass_574::restart()
{
    // Serves as callback for most of the settings, so it has to put up with calls while they are
    // being filled in or the scene is not there yet.
    if (_quiet || !_built)
        return;
    layOutSettings();
    // The settings panel already follows the new choice at this point, but a bus on its way or a
    // person walking keeps the running ride. The choice takes effect with the next restart.
    if (_busy)
        return;
    // The order counts. reInit() clears the labels and counts, setBus() fixes the seats and
    // setAantalHalte() the number of stops, and setOefenen() draws its targets from both and
    // writes the first one into the cleared labels.
    reInit(DRIVE_IN);
    setBus();
    setAantalHalte();
    setOefenen();
}

void BussommenDocClass_574::setType()
{
    // The type is stored even when restart() then declines, so a later ride draws its sums by it.
    _type = BusRide::sumType(_plusBox->selected(), _minusBox->selected());
    restart();
}

void BussommenDocClass_574::opnieuwClicked()
{
    _settingsFlyout->close();
    restart();
}

// Puts the ride back before its first stop and lets the bus drive in. With no driving time the
// arrival happens inside this call; otherwise it follows as a delayed call, after restart() has
// finished setting up the new ride.
void BussommenDocClass_574::reInit(Duration driveTime)
{
    _sounds->stop();
    // Holds restart() off until showNextButton() clears it on arrival.
    _busy = true;
    for (const auto& shape : _labels)
        shape->setText("0");
    for (int index = L2; index <= L5; ++index)
        _labels.at(index)->setVisible(false);
    _answerPanel->setVisible(false);
    _ride.counts = {};
    _ride.fifth = 0;
    // The arrival adds one, which makes the first stop number 0. Stops count from 0 and platforms
    // from 1, so stop 0 is platform 1.
    _stop = -1;
    if (_scroll)
        _scroll->kill();
    // Without this, an arrival still waiting from an earlier drive would come on top of the new
    // one and count a stop too many.
    EventLoop::cancel(Callback<void()>{this, &BussommenDocClass_574::showNextButton});
    _paralax->setScrollX(0);
    // The doors tell nothing on a new ride until it reaches its end stop.
    _bus->doorClicked({});
    _bus->driveIn(driveTime);
    // Nobody gets on or off while the bus drives in: the arrival lets them.
    setRowsListening(false);
    // Comes before the arrival below, which reads it to decide on buttons, listeners and doors.
    _end = false;
    if (driveTime <= Duration{})
        showNextButton();
    else
        EventLoop::delayedCall(driveTime, {this, &BussommenDocClass_574::showNextButton});
}

void BussommenDocClass_574::setBus(bool changeCharacter)
{
    if (changeCharacter)
        _ride.characterType = Random::between(0, BusRide::TYPES - 1);
    // The ride keeps its bus: a size chosen while a child walks to it waits for the next ride.
    _seats = _radio20->selected() ? 20 : 10;
    const int m = seats();
    const int t = _ride.characterType;
    if (m == 20)
        _bus->bus20();
    else
        _bus->bus10();
    // The ground of all five platforms changes with the size of the bus: its second frame goes
    // with twenty seats, the first with ten.
    for (int number = 1; number <= 5; ++number)
        _content->find<MovieClip>("perronP")
            ->find<MovieClip>(QString("voorgrond%1").arg(number))
            ->find<MovieClip>("perron")
            ->gotoAndStop(m == 20 ? 2 : 1);
    // As many people wait at a platform as the bus has seats. The rows for later stops are set
    // again on the way there, by setPersonForNextStop().
    for (int number = 1; number <= 4; ++number)
        platform(number)->setPersonCount(m, (t + number - 1) % BusRide::TYPES, person2::STAND, m);
    platform(5)->setPersonCount(0, t, person2::STAND, m);
    _bus->busPersons->setPersonCount(0, t, person2::SIT, m);
}

void BussommenDocClass_574::setAantalHalte()
{
    // Two stops is also what remains when none of the three is selected.
    _stops = _radio4->selected() ? 4 : _radio3->selected() ? 3 : 2;
}

void BussommenDocClass_574::setOefenen()
{
    _practice = _practiceBox->selected();
    _soundButton->setVisible(_practice);
    if (!_practice)
        return;
    const auto drawn = BusRide::randomStop(seats(), _type, _stops);
    // Cleared first, so that a shorter ride does not keep targets of a longer one. The double
    // bound below keeps the copy within both lists.
    _ride.targets = {};
    for (std::size_t index = 0; index < drawn.size() && index < _ride.targets.size(); ++index)
        _ride.targets.at(index) = drawn.at(index);
    // The first target goes out here, because writePracticeArrival() leaves the prompt alone at
    // stop 0.
    showPrompt(promptFor(_ride.targets.at(0)), soundFor(_ride.targets.at(0)));
    setLabel(L1, number(_ride.targets.at(0)));
    setLabel(LINE, number(_ride.targets.at(0)));
    // Moving on has to be earned in practice: onAddPerson() turns the buttons on when the count
    // reaches the target.
    _nextButton->setButtonEnabled(false);
    _endButton->setButtonEnabled(false);
    if (!_sumPanel->visible()) {
        _sumPanel->setVisible(true);
        layOutSumPanel();
    }
}

void BussommenDocClass_574::gotoNextStop(bool end, Duration driveTime)
{
    _sounds->stop();
    _settingsFlyout->close();
    // There is no platform beyond the last stop, so the call ends here and leaves the ride as it
    // stands.
    if (_stop >= BusRide::LAST_STOP)
        return;
    _nextButton->setVisible(false);
    _endButton->setVisible(false);
    _endButton->setButtonEnabled(false);
    _buttonRow->positionObjects();
    // Must come before setPersonForNextStop(), which reads it to fill the next platform and may
    // set it in practice.
    _end = end;
    const double target = std::trunc(_paralax->scrollX()) + SCROLL_PER_STOP;
    setPersonForNextStop();
    // Comes after the next row has been filled, since that step can switch its listeners on.
    // Nobody may get on or off until the bus has arrived.
    setRowsListening(false);
    _bus->driveToNextStop(driveTime);
    if (_scroll)
        _scroll->kill();
    // The street moves while the bus sways in its place. Both run for the same time with the same
    // easing, so wheels and street slow down together. The end of the scroll is the arrival.
    _scroll = Tween::to(
        _paralax, driveTime,
        {.properties =
             {{"scrollX", {_paralax.get(), &Paralax2::scrollX}, {_paralax.get(), &Paralax2::setScrollX}, target}},
         .ease = Ease::cubicInOut,
         .onComplete = {this, &BussommenDocClass_574::showNextButton}});
}

// Fills the platform ahead with as many people as there are free seats, so that all of them would
// fit. With ten seats and counts of 6 and -2, four are aboard and six wait at the next platform.
void BussommenDocClass_574::setPersonForNextStop()
{
    const int m = seats();
    // The clamp covers a ride that has not reached its first stop, where _stop is -1, and keeps
    // the next platform within the row of five.
    const int k = std::clamp(_stop, 0, BusRide::STOPS - 1);
    // The stop after the last target is the end stop, however the drive was started: with two
    // sums, leaving stop 1 sets this.
    if (_practice && k == _stops - 1)
        _end = true;
    const int next = k + 2;
    const int free = m - BusRide::total(_ride.counts, k + 1);
    const auto row = platform(next);
    // A count of -1 marks the row of an end stop; setRowsListening() leaves such a row switched
    // off.
    row->setPersonCount(_end ? -1 : free, (_ride.characterType + k + 1) % BusRide::TYPES, person2::STAND, m);
    row->activateListeners(!_end && next < 5);
}

// Handles an arrival, after the first drive and after the later ones. It moves the stop on by one,
// lets people on and off, and writes the sum for the new stop. The steps below read _stop, so it
// has to change first.
void BussommenDocClass_574::showNextButton()
{
    _scroll = nullptr;
    _nextButton->setVisible(true);
    _endButton->setVisible(true);
    _soundButton->setVisible(_practice);
    _stop = std::min(_stop + 1, BusRide::LAST_STOP);
    // Whoever leaves the bus now goes to the platform it stands at.
    _bus->busPersons->setTargetContainer(platform(_stop + 1));
    _bus->openDoor();
    setRowsListening(!_end);
    placeButtons();
    writeArrival();
    // Practice goes second over the same labels, replacing what writeArrival() made of the counts
    // by the targets. A free ride needs just its answer buttons, and these appear when it has
    // ended.
    if (_practice)
        writePracticeArrival();
    else
        generateAnswerButtons();
    // The doors tell the answer at an end stop.
    // At an end stop the doors can tell the answer, unless it has been found: then the children cheer already.
    const auto& ending = platform(_stop + 1)->getPersonArray();
    const bool done =
        std::any_of(ending.begin(), ending.end(), [](const auto& person) { return person->state() == person2::CHEER; });
    // The hook on the doors serves one click and is cleared by reInit(), so it is set anew for an
    // end stop.
    if ((_end || _stop >= BusRide::LAST_STOP) && !done)
        _bus->doorClicked({this, &BussommenDocClass_574::goAll});
    _busy = false;
    layOutSumPanel();
}

// Decides which way on is offered. In a free ride stop 0 has the next button, stops 1 and 2 have
// both, and stop 3 has the end button alone. In practice the next button stands disabled until the
// last sum, where the end button takes its place. After an end stop neither remains.
void BussommenDocClass_574::placeButtons()
{
    const int k = _stop;
    _nextButton->setButtonEnabled(k < BusRide::LAST_STOP && !_practice);
    _nextButton->setVisible(!_end);
    const bool endOffered = k >= 1 && !_practice && !_end;
    _endButton->setVisible(endOffered);
    _endButton->setButtonEnabled(endOffered);
    if (k >= BusRide::LAST_STOP) {
        _nextButton->setVisible(false);
        _endButton->setVisible(false);
    }
    if (k == 3 && !_practice)
        _nextButton->setVisible(false);
    // The end button becomes visible but stays disabled, as set above, until onAddPerson() finds
    // the target met.
    if (_practice && k == _stops - 1) {
        _nextButton->setVisible(false);
        _endButton->setVisible(true);
    }
    _buttonRow->positionObjects();
}

// Brings up the shapes that belong to the new stop. After counts of 5 and 3, stop 2 shows a total
// of 8 and an open box for the next change; as an end stop it shows "?" and no box.
void BussommenDocClass_574::writeArrival()
{
    const auto& c = _ride.counts;
    const QString mark = END_MARK;
    switch (_stop) {
    case 1:
        _labels.at(L2)->setVisible(true);
        break;
    case 2:
    case 3: {
        // The total so far, or the end stop's mark, beside its stop and after the chain of sums.
        const Label total = _stop == 2 ? L3A : L4A;
        const QString shown = _end ? mark : number(BusRide::total(c, _stop));
        _labels.at(total)->setVisible(true);
        _labels.at(total)->setText(shown);
        _labels.at(_stop == 2 ? L3B : L4B)->setVisible(!_end);
        setLabel(LINE, BusRide::chain(c, _stop) + " = " + shown);
        break;
    }
    case 4:
        // Stop 4 has no change of its own, so its total is a question whichever way the bus got
        // there.
        _labels.at(L5)->setVisible(true);
        _labels.at(L5)->setText(mark);
        setLabel(LINE, BusRide::chain(c, 4) + " = " + mark);
        break;
    default:
        break;
    }
}

void BussommenDocClass_574::writePracticeArrival()
{
    const auto& p = _ride.targets;
    const int k = _stop;
    // Stops before this one have a target to carry out. This one has none and asks for the total:
    // a ride of three sums uses targets 0, 1 and 2 and asks at stop 3.
    const bool atEnd = k == _stops;
    if (k >= 1 && k < _stops) {
        const int change = p.at(std::size_t(k));
        _prompt = promptFor(change);
        _promptSound = soundFor(change);
    } else if (atEnd) {
        _prompt = endQuestion();
        _promptSound = "hoeveelpersonen";
    }
    switch (k) {
    case 1:
        setLabel(L2, number(p.at(1)));
        setLabel(LINE, BusRide::chain(p, 2));
        break;
    case 2:
        setLabel(L3B, number(p.at(2)));
        // The chain is one longer when the stop still has a change to carry out. At stop 2 a ride
        // of two sums shows two numbers and "?", and a longer ride shows three numbers.
        setLabel(LINE, atEnd ? BusRide::chain(p, 2) + " = " + END_MARK : BusRide::chain(p, 3));
        break;
    case 3:
        setLabel(L4B, number(p.at(3)));
        setLabel(LINE, atEnd ? BusRide::chain(p, 3) + " = " + END_MARK : BusRide::chain(p, 4));
        break;
    case 4:
        setLabel(LINE, BusRide::chain(p, 4) + " = " + END_MARK);
        break;
    default:
        break;
    }
    // Comes before the next two steps: generateAnswerButtons() makes nothing while the panel is
    // hidden, and centreInfo() opens the question in another direction when it is visible.
    _answerPanel->setVisible(atEnd);
    if (atEnd)
        generateAnswerButtons();
    showPrompt(_prompt, _promptSound);
    // A new question sounds by itself only when its box is already open; otherwise it waits for
    // the sound button.
    if (_infoFlyout->visible())
        _sounds->play(_promptSound);
}

QString BussommenDocClass_574::promptFor(int change) const
{
    const int people = std::abs(change);
    // The sentence is glued from language texts without any spaces added here, so those texts have
    // to bring their own. One person has a sentence start of its own. A change of -3 gives the
    // number 3 and the words for getting off.
    const QString start = people == 1 ? lang->get("Er_stapt_1_persoon")
                                      : lang->get("Er_stappen") + number(people) + lang->get("personen");
    return start + lang->get(change > 0 ? "in_de_bus" : "uit_de_bus");
}

QString BussommenDocClass_574::endQuestion() const
{
    return lang->get("Hoeveel_personen_zitten") + "\n" + lang->get("Kies_het_juiste_getal");
}

QString BussommenDocClass_574::soundFor(int change)
{
    // A target of 3 gives "3personen_in" and one of -2 gives "2personen_uit". These have to match
    // the names registered from the language list.
    return number(std::abs(change)) + "personen_" + (change > 0 ? "in" : "uit");
}

void BussommenDocClass_574::showPrompt(const QString& text, const QString& sound)
{
    _prompt = text;
    _promptSound = sound;
    _promptLabel->setText(text);
    centreInfo();
}

void BussommenDocClass_574::centreInfo()
{
    // Above the sound button lie the answers of the end stop; the question then opens beside the button, in the
    // menu's strip, so that every answer stays in sight and can be pressed.
    const bool answering = _answerPanel->visible();
    _infoFlyout->setFlyoutDirection(answering ? ZdFlyoutArea::Direction::Left : ZdFlyoutArea::Direction::Up);
    _infoFlyout->replaceContentArea(_promptLabel);
    // Upwards, the box is shifted by half the text's width less 5, so a text 300 wide gives 145.
    // To the left it needs no shift.
    _infoFlyout->setShiftBackX(answering ? 0 : _promptLabel->width() * 0.5 - 5);
    _infoFlyout->updateDisplayState();
}

void BussommenDocClass_574::showSound()
{
    // The place is worked out again before opening, because the answer panel may have come or gone
    // since the last time.
    centreInfo();
    _infoFlyout->toggleVisibility();
    if (_infoFlyout->visible())
        _sounds->play(_promptSound);
    else
        _sounds->stop();
}

// Called by the rows on the platforms when they become busy and when they are done. Meanwhile the
// three buttons are off, and _busy makes restart() wait.
void BussommenDocClass_574::onBusyTask(bool busy)
{
    _busy = busy;
    for (const auto& button : {_againButton, _nextButton, _endButton})
        button->setButtonEnabled(!busy);
    // All three buttons have just been enabled, so the rules of the stop are laid over them again.
    // In practice this turns the two ways on off, and the count in onAddPerson() decides about
    // them.
    if (!busy)
        placeButtons();
}

// Keeps the count of a stop as people get on (a positive change) or off (a negative one). A free
// ride writes the count into the sum; practice compares it with the target, since the labels show
// that target already.
void BussommenDocClass_574::onAddPerson(int platformNumber, int change)
{
    if (platformNumber < 1 || platformNumber > BusRide::STOPS)
        return;
    const auto index = std::size_t(platformNumber - 1);
    _ride.counts.at(index) += change;
    const int count = _ride.counts.at(index);
    if (_practice) {
        // Going past the target turns the buttons off again: with a target of 3, a count of 3 lets
        // the ride go on and 4 does not.
        const bool met = count == _ride.targets.at(index);
        _nextButton->setButtonEnabled(met);
        // A ride cannot end at its first stop, so the first platform leaves the end button alone.
        if (platformNumber > 1)
            _endButton->setButtonEnabled(met);
        return;
    }
    // The shapes that hold a change, by stop. L3A and L4A are missing because they hold totals: a
    // change at platform 3 goes into L3B.
    static constexpr std::array<BussommenDocClass_574::Label, 4> shapes{L1, L2, L3B, L4B};
    setLabel(shapes.at(index), number(count));
    setLabel(LINE, BusRide::chain(_ride.counts, platformNumber));
    // The line grows with each child who gets on or off: its panel grows with it, clear of the symbol buttons.
    layOutSumPanel();
}

void BussommenDocClass_574::closeLayout()
{
    _settingsFlyout->close();
}

void BussommenDocClass_574::setRowsListening(bool on)
{
    _bus->busPersons->activateListeners(on);
    // The fifth row is left out, as nobody boards there, and so is a row marked -1 as an end stop.
    for (int number = 1; number <= 4; ++number)
        platform(number)->activateListeners(on && platform(number)->personCount() != -1);
}

void BussommenDocClass_574::setLabel(Label which, const QString& text)
{
    _labels.at(which)->setText(text);
}

void BussommenDocClass_574::layOutSumPanel()
{
    _shapeRow->positionObjects();
    // The panel is as wide as the form of the sum now in use, the line or the row of shapes.
    const bool line = _labels.at(LINE)->visible();
    const double shown = line ? _labels.at(LINE)->width() + 4 : _shapeRow->rowWidth();
    const double width = std::trunc(shown) + 40 + 10;
    auto& pen = _sumPanel->graphics();
    pen.clear();
    pen.lineStyle(1, BaseStyles::colorBlue);
    pen.beginFill(BaseStyles::colorWhite);
    pen.drawRoundRect(0, 0, width, PANEL_HEIGHT, 16, 16);
    pen.endFill();
    _sumPanel->setX(PANEL_RIGHT - width);
    // The symbol buttons get their own background when the sum panel is hidden.
    _symbolBg->setVisible(!_sumPanel->visible());
}

void BussommenDocClass_574::setPlus()
{
    // The row that shows now decides the direction, so both symbol buttons can call this.
    // Everything below follows from that one value.
    const bool toLine = _shapeRow->visible();
    _shapeRow->setVisible(!toLine);
    _labels.at(LINE)->setVisible(toLine);
    _plusMinusButton->setVisible(!toLine);
    _rectCircleButton->setVisible(toLine);
    layOutSumPanel();
}

void BussommenDocClass_574::setEye()
{
    _sumPanel->setVisible(!_sumPanel->visible());
    layOutSumPanel();
}

// --- The answer --------------------------------------------------------------------------------------------------

void BussommenDocClass_574::generateAnswerButtons()
{
    // A free ride shows its answers when it has ended. In practice writePracticeArrival() or
    // applyStatus() has already set the panel.
    if (!_practice)
        _answerPanel->setVisible(_end);
    // Old buttons go on each call, even when no new ones follow, so a new stop or ride does not
    // keep answers marked wrong.
    for (const auto& button : _answerButtons)
        button->destroy();
    _answerButtons.clear();
    if (!_answerPanel->visible())
        return;
    const int m = seats();
    for (int n = 0; n <= m; ++n) {
        // Numbers up to 10 stand in the column of their value. From 11 on the second row starts
        // one column in, so 11 % 11 + 1 = 1 puts 11 under 1, and 20 ends up under 10.
        const int column = n <= 10 ? n % 11 : n % 11 + 1;
        const auto button =
            _answerPanel->addChild(make<ZdButton>(ZdButton::Options{.label = number(n),
                                                                    .width = ANSWER_BUTTON,
                                                                    .height = ANSWER_BUTTON,
                                                                    .onClick = {this, [this, n] { checkAnswer(n); }},
                                                                    .multiLine = false,
                                                                    .callbackOnMouseUp = !_practice,
                                                                    .fontSize = 14}));
        const int row = n / 11;
        // A single row for ten seats stands at 20; two rows stand at 2 and 42.
        button->setPosition(ANSWER_LEFT + column * ANSWER_STEP, m > 10 ? 40.0 * row + 2 : 20);
        button->setName(QString("answer%1").arg(n));
        // The place in this list equals the number on the button, which markWrong() relies on.
        _answerButtons.push_back(button);
    }
}

void BussommenDocClass_574::checkAnswer(int answer)
{
    if (_practice)
        _sounds->stop();
    // The total runs over all stops. In a free ride those not visited still hold the 0 from
    // reInit() and add nothing.
    const int right = BusRide::total(shown(), BusRide::STOPS);
    if (answer != right) {
        // The other buttons stay enabled and the panel stays open, so another answer can follow.
        markWrong(answer);
        finish(WRONG_TEXT, false);
        return;
    }
    finish(number(answer), true);
}

void BussommenDocClass_574::markWrong(int answer)
{
    if (answer < 0 || answer >= int(_answerButtons.size()))
        return;
    const auto& button = _answerButtons.at(std::size_t(answer));
    // The colours for the disabled state are set too, because the button is disabled right after
    // and would otherwise lose its mark.
    const ButtonStyle wrong{.outColor = BaseStyles::colorWrong,
                            .outTextColor = BaseStyles::colorWhite,
                            .overColor = BaseStyles::colorWrong,
                            .overTextColor = BaseStyles::colorWhite,
                            .disabledColor = BaseStyles::colorWrong,
                            .disabledTextColor = BaseStyles::colorWhite};
    button->setStyle(wrong);
    button->setButtonEnabled(false);
}

/// Writes the result into the shape and the line of the end stop; a right one also lets everyone off.
void BussommenDocClass_574::finish(const QString& result, bool right)
{
    // A right answer closes the panel and disarms the doors, so a later click on them does not end
    // the ride a second time. After a wrong one both remain.
    if (right) {
        _answerPanel->setVisible(false);
        _bus->busPersons->setPersonFinalStop();
        _bus->doorClicked({});
    }
    playAnswerSound(right);
    const int end = _practice ? _stops : _stop;
    const auto& values = shown();
    // The shape that holds the total, by end stop: 2 gives L3A, 3 gives L4A and 4 gives L5. The
    // first two entries fill the places below 2, which the test keeps out.
    const std::array<Label, 5> shapes{L1, L1, L3A, L4A, L5};
    if (end >= 2 && end <= 4) {
        setLabel(shapes.at(std::size_t(end)), result);
        setLabel(LINE, BusRide::chain(values, end) + " = " + result);
    }
    layOutSumPanel();
}

void BussommenDocClass_574::playAnswerSound(bool right)
{
    const auto sound =
        assetLibrary->instanceSound(right ? "bussommen2_vormenkleuren_applause" : "bussommen2_vormenkleuren_fout");
    // The channel is kept so that destroy() can stop a sound that is still playing.
    _answerChannel = sound->play();
}

// Called by a click on the doors: gives the answer away and ends the ride just as a right answer
// does, without anyone choosing a number.
void BussommenDocClass_574::goAll()
{
    const bool practiceEnd = _practice && _end && _stop == _stops;
    const bool freeEnd = (!_practice && _end) || _stop >= BusRide::LAST_STOP;
    // The doors may be armed while the ride is not at an end stop, as buildScene() does. Such a
    // click changes nothing here, though it has used up the hook.
    if (!practiceEnd && !freeEnd)
        return;
    _answerPanel->setVisible(false);
    // In practice the targets are the sums; a full ride of four stops gives the same from the counts.
    const int end = practiceEnd ? _stops : _stop;
    const auto& values = practiceEnd ? _ride.targets : _ride.counts;
    const QString total = number(BusRide::total(values, practiceEnd ? end : BusRide::STOPS));
    const std::array<Label, 5> shapes{L1, L1, L3A, L4A, L5};
    if (end >= 2 && end <= 4) {
        setLabel(shapes.at(std::size_t(end)), total);
        setLabel(LINE, BusRide::chain(values, end) + " = " + total);
    }
    _bus->busPersons->setPersonFinalStop();
    playAnswerSound(true);
    layOutSumPanel();
}

// --- Saving and restoring ----------------------------------------------------------------------------------------

QString BussommenDocClass_574::saveState()
{
    if (_built) {
        const QJsonObject ride = savedRide();
        // The ride is written over what was read, key by key, so entries that this tool does not
        // write itself are kept.
        for (auto entry = ride.begin(); entry != ride.end(); ++entry)
            _saved.insert(entry.key(), entry.value());
    }
    // Before the scene is built, what was read is written back.
    return jsonObjectToXMLstring(_saved);
}

// Collects the running ride in the four parts that loadTool() asks for. It works on copies, so
// saving does not disturb people who are still walking.
QJsonObject BussommenDocClass_574::savedRide()
{
    // The ride as it runs: a setting changed while a child walked has not reached it yet.
    const BusSettings settings{.ten = seats() == 10,
                               .twenty = seats() == 20,
                               .practice = _practice,
                               .plus = _plusBox->selected(),
                               .minus = _minusBox->selected(),
                               .twoStops = _stops == 2,
                               .threeStops = _stops == 3,
                               .fourStops = _stops == 4,
                               .stop = _stop,
                               .end = _end};
    // Who is on the way to the bus is saved as on board.
    BusRide ride = _ride;
    QJsonObject people;
    QJsonObject bus = _bus->busPersons->saveData();
    QJsonArray onBoard = bus.value("persons").toArray();
    for (int number = 1; number <= 5; ++number) {
        const auto row = platform(number);
        people.insert(QString("peron%1").arg(number), row->saveData());
        for (const auto& walker : row->walkers()) {
            // A walker gets the first index after those already on board: with three seated he is
            // saved at index 3, with the position of that seat.
            const int spot = int(onBoard.size());
            const QPointF seat = _bus->busPersons->spot(spot);
            onBoard.append(QJsonObject{
                {"type", walker->type()}, {"state", person2::SIT}, {"index", spot}, {"x", seat.x()}, {"y", seat.y()}});
            if (number <= BusRide::STOPS)
                ride.counts.at(std::size_t(number - 1)) += 1;
        }
    }
    bus.insert("persons", onBoard);
    people.insert("bus", bus);

    BusStatus status;
    for (int number = 1; number <= 5; ++number)
        status.platformCounts.at(std::size_t(number - 1)) = platform(number)->countPerson();
    status.sumPanel = _sumPanel->visible();
    status.symbolBackground = _symbolBg->visible();
    status.rectCircleButton = _rectCircleButton->visible();
    status.plusMinusButton = _plusMinusButton->visible();
    status.shapeRow = _shapeRow->visible();
    status.sumLineRow = _labels.at(LINE)->visible();
    for (std::size_t index = 0; index < _labels.size(); ++index) {
        status.labelVisible.at(index) = _labels.at(index)->visible();
        // Saved without the "+" of a box. Saved as shown, "+3" would be read as a number again on
        // loading and gain a second sign.
        status.labelText.at(index) = _labels.at(index)->getText();
    }
    status.infoFlyout = _infoFlyout->visible();
    status.prompt = _prompt;
    status.nextEnabled = _nextButton->buttonEnabled();
    status.nextVisible = _nextButton->visible();
    status.endEnabled = _endButton->buttonEnabled();
    status.endVisible = _endButton->visible();
    status.answerPanel = _answerPanel->visible();
    // Differing counts mean that someone is walking. The buttons are then off for the moment and
    // the labels lag behind, so both are worked out from the raised counts, by the rules of
    // onAddPerson() and placeButtons().
    if (ride.counts != _ride.counts) {
        // The buttons as the walkers' arrival leaves them.
        const int k = std::clamp(_stop, 0, BusRide::STOPS - 1);
        const bool met = ride.counts.at(std::size_t(k)) == ride.targets.at(std::size_t(k));
        if (!_practice) {
            static constexpr std::array<Label, 4> shapes{L1, L2, L3B, L4B};
            status.labelText.at(shapes.at(std::size_t(k))) = number(ride.counts.at(std::size_t(k)));
            status.labelText.at(LINE) = BusRide::chain(ride.counts, k + 1);
        }
        status.nextEnabled = _practice ? met : _stop < BusRide::LAST_STOP;
        status.endEnabled = _practice ? met && _stop >= 1 : _stop >= 1 && !_end;
    }
    return {{"settings", settings.save()},
            {"initValue", saveInitValue(ride)},
            {"status", status.save()},
            {"personArray", people}};
}

// Restores a ride by replaying it and then laying the saved values over the result. All the parts
// are checked first; if one is missing or of another kind, it returns false with nothing changed.
bool BussommenDocClass_574::loadTool(const QJsonObject& saved)
{
    const QJsonObject people = saved.value("personArray").toObject();
    for (const char* key : {"settings", "initValue", "status"})
        if (!saved.value(key).isString())
            return false;
    for (const char* key : {"peron1", "peron2", "peron3", "peron4", "peron5", "bus"})
        if (!people.value(key).isObject())
            return false;

    const BusSettings settings = BusSettings::read(saved.value("settings").toString());
    // Keeps the changes to the settings from starting a new ride in the middle of the restoring.
    _quiet = true;
    _sizeGroup->selectItem(settings.twenty ? 1 : 0);
    _stopsGroup->selectItem(settings.fourStops ? 2 : settings.threeStops ? 1 : 0);
    _practiceBox->setSelected(settings.practice);
    _plusBox->setSelected(settings.plus);
    _minusBox->setSelected(settings.minus);
    // Follows the two boxes as setType() does; setOefenen() below draws with it.
    _type = BusRide::sumType(settings.plus, settings.minus);
    _quiet = false;

    reInit({});
    setBus();
    setAantalHalte();
    setOefenen();
    layOutSettings();
    // The replay brings the street, the stop number and the labels along. A saved stop of 2 takes
    // two departures from stop 0. A stop of -1, saved while the bus drove in, takes none and
    // leaves the bus at stop 0.
    for (int departure = 0; departure < settings.stop; ++departure)
        gotoNextStop(false, {});

    const int m = seats();
    // Has to come after the replay, since setBus() and setOefenen() have drawn a character type
    // and targets at random, which the saved ones replace.
    _ride = readInitValue(saved.value("initValue").toString(), m);
    _end = settings.end;
    const int t = _ride.characterType;
    _bus->busPersons->setPersonCount(0, t, person2::SIT, m);
    _bus->busPersons->loadData(people.value("bus").toObject(), m);
    // Those in the bus and those at its stop never outnumber the seats.
    const int aboard = int(_bus->busPersons->getPersonArray().size());
    for (int number = 1; number <= 5; ++number) {
        const auto row = platform(number);
        row->setPersonCount(0, (t + number - 1) % BusRide::TYPES, person2::STAND, m);
        // With ten seats and seven aboard, the platform beside the bus takes at most three people;
        // the others may take a full load.
        row->loadData(people.value(QString("peron%1").arg(number)).toObject(), number == _stop + 1 ? m - aboard : m);
    }

    const BusStatus status = BusStatus::read(saved.value("status").toString());
    applyStatus(status);
    // The buttons themselves are not saved, so they are made again when the panel was open.
    if (_end && status.answerPanel)
        generateAnswerButtons();
    // Comes after the rows have been loaded, because it asks each of them for its count.
    setRowsListening(!_end);
    if (_practice) {
        const auto& p = _ride.targets;
        // The clamp keeps the index on a real target at the end stop too, where the sound for the
        // question is used instead.
        const int change = p.at(std::size_t(std::clamp(_stop, 0, _stops - 1)));
        const bool atEnd = _stop >= _stops;
        _promptSound = atEnd ? QString("hoeveelpersonen") : soundFor(change);
        // A prompt saved without its words is told again from the restored targets, as its sound is.
        if (_prompt.isEmpty())
            showPrompt(atEnd ? endQuestion() : promptFor(change), _promptSound);
    }
    // An open box with nothing in it tells the class nothing: it stays closed until the sound button opens it.
    if (_prompt.isEmpty())
        _infoFlyout->setVisible(false);
    // At an end stop the doors can tell the answer, unless it has been found: then the children cheer already.
    const auto& ending = platform(_stop + 1)->getPersonArray();
    const bool done =
        std::any_of(ending.begin(), ending.end(), [](const auto& person) { return person->state() == person2::CHEER; });
    if ((_end || _stop >= BusRide::LAST_STOP) && !done)
        _bus->doorClicked({this, &BussommenDocClass_574::goAll});
    _busy = false;
    return true;
}

// Lays the saved look over a restored ride. It writes the values directly, without working out
// again whether they follow from the stop.
void BussommenDocClass_574::applyStatus(const BusStatus& status)
{
    _sumPanel->setVisible(status.sumPanel);
    _rectCircleButton->setVisible(status.rectCircleButton);
    _plusMinusButton->setVisible(status.plusMinusButton);
    _shapeRow->setVisible(status.shapeRow);
    for (std::size_t index = 0; index < _labels.size(); ++index) {
        _labels.at(index)->setVisible(status.labelVisible.at(index));
        _labels.at(index)->setText(status.labelText.at(index));
    }
    // The line has two saved flags, one of its own and one among the labels, and shows only if
    // both are set. This narrows what the loop has just done.
    _labels.at(LINE)->setVisible(status.sumLineRow && status.labelVisible.at(LINE));
    _prompt = status.prompt;
    _promptLabel->setText(_prompt);
    centreInfo();
    _infoFlyout->setVisible(status.infoFlyout);
    _nextButton->setButtonEnabled(status.nextEnabled);
    _nextButton->setVisible(status.nextVisible);
    _endButton->setButtonEnabled(status.endEnabled);
    _endButton->setVisible(status.endVisible);
    _buttonRow->positionObjects();
    _answerPanel->setVisible(status.answerPanel);
    layOutSumPanel();
    // Comes after layOutSumPanel(), which sets this background by its own rule and would overwrite
    // the saved value.
    _symbolBg->setVisible(status.symbolBackground);
}

// --- Life ----------------------------------------------------------------------------------------------------------

void BussommenDocClass_574::activateListeners(bool state)
{
    if (!_built)
        return;
    // Switching off silences the tool and closes its flyouts. Switching on needs no step here, and
    // the ride itself is left as it was.
    if (!state) {
        _sounds->stop();
        ZdFlyoutArea::hideAll();
    }
}

void BussommenDocClass_574::destroy()
{
    // Delayed calls and the scroll go first, so that no arrival can reach the parts destroyed
    // below.
    EventLoop::cancelAll(this);
    if (_scroll)
        _scroll->kill();
    if (_answerChannel)
        _answerChannel->stop();
    // Any of these may still be null when the tool closes before its sounds are in.
    destroyEach(_sounds, _bus, _paralax, _sizeGroup, _stopsGroup, _progressBar, _loading);
    for (const auto& row : _perrons)
        destroyEach(row);
    for (const auto& button : _answerButtons)
        button->destroy();
    _answerButtons.clear();
    _saved = {};
    // The base class comes last, after the tool has let go of its own parts.
    ToolAppBase::destroy();
}

} // namespace vistrel
