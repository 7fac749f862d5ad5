/*
 * Shows up to five cubes in a tray. A roll picks a result for each visible die, tweens its cube to
 * that face and gives it a start place and velocity; onFrame then passes places and speeds through
 * DiceRules::step until the dice are still. Results and colours are kept by die number, but the
 * child order of _diceHolder is the stacking order, which decides start places, the dice that a
 * new count shows and the split into blue and red. Saved state is applied once and ends in a roll
 * that reuses its results.
 */
#include "tools/dobbelstenen/DobbelstenenDocClass_438.h"

#include "platform/data/Values.h"
#include "platform/display/Shape.h"
#include "platform/events/Event.h"
#include "platform/tween/Tween.h"
#include "toolFramework/TabletToolLoader.h"
#include "widgets/anim/DisplayCube.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/layout/YColumn.h"

#include <QJsonArray>
#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

// The format that saveState writes; a state with a higher number is not read.
constexpr int VERSION = 2;
constexpr double DIE_DEPTH = 25;
constexpr double TRAY_WIDTH = 450;
constexpr double TRAY_HEIGHT = 250;
constexpr double BUTTON_WIDTH = 100;
constexpr double BUTTON_HEIGHT = 27;
constexpr double BUTTON_GAP = 5;
constexpr double COUNT_WIDTH = 50;
constexpr double COLOR_WIDTH = 120;
constexpr Duration TUMBLE_TIME = 2s;
constexpr double WHOLE_TURN = 360;

/// The faces of a die, front, right, back, left, top and bottom: opposite faces add up to seven.
constexpr std::array<const char*, 6> FACES{"dobbelstenen_stoneSix",  "dobbelstenen_stoneTwo",
                                           "dobbelstenen_stoneOne",  "dobbelstenen_stoneFive",
                                           "dobbelstenen_stoneFour", "dobbelstenen_stoneThree"};

/// A saved list of five entries, or nothing when it has another length or is no list.
std::optional<QJsonArray> fiveOf(const QJsonValue& value)
{
    if (!value.isArray() || value.toArray().size() != DiceRules::MAX_DICE)
        return std::nullopt;
    return value.toArray();
}

/// A saved result index; anything outside -1 to 5 asks for a new throw.
int resultFrom(const QJsonValue& value)
{
    if (!value.isDouble() || !std::isfinite(value.toDouble()))
        return -1;
    // The fraction is dropped before the range test, so 5.9 gives 5 and 6 gives -1. The test comes
    // before the cast because a double too large for int has no defined conversion.
    const double whole = std::trunc(value.toDouble());
    return whole >= -1 && whole < DiceRules::RESULTS ? int(whole) : -1;
}

} // namespace

void registerDobbelstenen()
{
    TabletToolLoader::add<DobbelstenenDocClass_438>(438);
}

DobbelstenenDocClass_438::DobbelstenenDocClass_438()
{
    id = 438;
    _languageType = "xml";
}

void DobbelstenenDocClass_438::appInit()
{
    // Children added later are drawn over earlier ones, so the tray comes before the dice.
    _tray = _app->addChild(make<Shape>());
    _tray->setName("tray");
    DrawRoundedBox::doDraw(_tray->graphics(), {0, 0, TRAY_WIDTH, TRAY_HEIGHT});
    buildMenu();
    _diceHolder = _app->addChild(make<Sprite>());
    _diceHolder->setName("dice");
    // A die that tumbles against a wall goes under the tray's rim, never over it.
    _trayInside = _app->addChild(make<Shape>());
    // The mask is set in by half the border's width on each side, hence twice that off the width
    // and the height.
    const double rim = DrawRoundedBox::Outlined{}.borderWidth / 2;
    _trayInside->graphics().beginFill(0);
    _trayInside->graphics().drawRoundRect(rim, rim, TRAY_WIDTH - 2 * rim, TRAY_HEIGHT - 2 * rim,
                                          DrawRoundedBox::Outlined{}.rounding - rim);
    _trayInside->graphics().endFill();
    _diceHolder->setMask(_trayInside);
    // Needs _diceHolder, which becomes the parent of every die.
    for (int number = 0; number < DiceRules::MAX_DICE; ++number)
        _dice.at(std::size_t(number)) = makeDie(number);
    // When a state is to come, the first throw is left to setLoadedData or startWithoutState, so
    // the dice do not set off for random faces first.
    if (!stateFollows())
        roll(false);
}

void DobbelstenenDocClass_438::startWithoutState()
{
    // A throw that has already been made stands. setLoadedData also comes here when it cannot use
    // the version.
    if (!_thrown)
        roll(false);
}

Ref<DisplayCube> DobbelstenenDocClass_438::makeDie(int number)
{
    // The order of FACES is the order of the cube's first six arguments.
    std::array<Ref<DisplayObject>, 6> faces;
    for (std::size_t face = 0; face < faces.size(); ++face)
        faces.at(face) = assetLibrary->instanceClip(FACES.at(face));
    const auto die = _diceHolder->addChild(
        make<DisplayCube>(faces.at(0), faces.at(1), faces.at(2), faces.at(3), faces.at(4), faces.at(5), false, false));
    // The name carries the die's number, and stackingOrder reads it back. Renaming a die would
    // break every lookup that goes by the stack.
    die->setName(QString::number(number));
    die->setPosition(DiceRules::startPlace(number));
    die->setZ(DIE_DEPTH);
    // The colour constants double as frame numbers of the cube.
    die->setToFrame(_colors.at(std::size_t(number)));
    return die;
}

// Stacks one button per item in a column and hangs it in a closed flyout at the anchor. The
// buttons are also appended to choices, through which destroy reaches them later.
Ref<ZdFlyoutArea> DobbelstenenDocClass_438::makeFlyout(const Ref<ZdButton>& anchor, std::vector<Ref<ZdButton>>& choices,
                                                       const std::vector<std::pair<QString, Callback<void()>>>& items,
                                                       double width)
{
    const auto column = make<YColumn>(0, BUTTON_GAP);
    for (const auto& [label, onClick] : items) {
        choices.push_back(column->addMC(make<ZdButton>(ZdButton::Options{
            .label = label, .width = width, .height = BUTTON_HEIGHT, .onClick = onClick, .multiLine = false})));
    }
    // The column is laid out before the flyout takes it as its content.
    column->positionObjects();
    const auto flyout = _menu->addChild(make<ZdFlyoutArea>(ZdFlyoutArea::Options{
        .content = column, .direction = ZdFlyoutArea::Direction::Up, .closeOnClickOutside = true}));
    flyout->getRectangleFrom(anchor);
    flyout->close();
    return flyout;
}

void DobbelstenenDocClass_438::buildMenu()
{
    // The three buttons stand at x = 0, 105 and 210: a width of 100 and a gap of 5.
    const auto button = [this](const char* key, double x, Callback<void()> onClick) {
        const auto made = _menu->addChild(make<ZdButton>(ZdButton::Options{.label = lang->get(key),
                                                                           .width = BUTTON_WIDTH,
                                                                           .height = BUTTON_HEIGHT,
                                                                           .onClick = std::move(onClick),
                                                                           .multiLine = false}));
        made->setName(key);
        made->setX(x);
        return made;
    };
    _rollButton = button("rollen", 0, {this, [this] { rollenClicked(); }});
    // The flyout does not exist yet. The lambda reads the member when it is clicked, which lets
    // the button be made first and then serve as the flyout's anchor.
    _countButton =
        button("aantal", BUTTON_WIDTH + BUTTON_GAP, {this, [this] { _countFlyout->toggleVisibility(true); }});
    _colorButton =
        button("kleur", 2 * (BUTTON_WIDTH + BUTTON_GAP), {this, [this] { _colorFlyout->toggleVisibility(true); }});

    std::vector<std::pair<QString, Callback<void()>>> counts;
    // Each callback holds its own copy of count; a reference would outlive the loop variable.
    for (int count = 1; count <= DiceRules::MAX_DICE; ++count)
        counts.emplace_back(QString::number(count), Callback<void()>{this, [this, count] { setDiceCount(count); }});
    _countFlyout = makeFlyout(_countButton, _countChoices, counts, COUNT_WIDTH);
    _countFlyout->setName("countFlyout");

    const std::vector<std::pair<QString, Callback<void()>>> colors{
        {lang->get("blue"), {this, [this] { setColor(ColorMode::Blue); }}},
        {lang->get("blueRed"), {this, [this] { setColor(ColorMode::BlueRed); }}},
        {lang->get("red"), {this, [this] { setColor(ColorMode::Red); }}},
    };
    _colorFlyout = makeFlyout(_colorButton, _colorChoices, colors, COLOR_WIDTH);
    _colorFlyout->setName("colorFlyout");
}

std::vector<int> DobbelstenenDocClass_438::stackingOrder() const
{
    std::vector<int> order;
    if (!_diceHolder)
        return order;
    // Index 0 is the bottom of the stack. The holder may contain nothing but dice, since a name
    // that is no number would read as die 0.
    for (int index = 0; index < _diceHolder->numChildren(); ++index)
        order.push_back(_diceHolder->getChildAt(index)->name().toInt());
    return order;
}

int DobbelstenenDocClass_438::shownCount() const
{
    // Empty slots, as before appInit and after destroy, count as not shown.
    return int(std::count_if(_dice.begin(), _dice.end(), [](const auto& die) { return die && die->visible(); }));
}

void DobbelstenenDocClass_438::closeFlyouts()
{
    for (const auto& flyout : {_countFlyout, _colorFlyout}) {
        if (flyout)
            flyout->close();
    }
}

// Throws the visible dice. With restore, a die that has a result lands on it again, though its
// path across the tray is random as ever.
void DobbelstenenDocClass_438::roll(bool restore)
{
    if (!_diceHolder)
        return;
    closeFlyouts();
    _thrown = true;
    // The list is taken from the stack once and used by both loops, so faces and start places
    // concern the same dice.
    std::vector<int> shown;
    for (const int number : stackingOrder()) {
        if (_dice.at(std::size_t(number))->visible())
            shown.push_back(number);
    }
    for (const int number : shown) {
        int& last = _lastRandomNumber.at(std::size_t(number));
        // Decided for each die: with saved results 3 and -1, the first die shows a five again and
        // the second gets a new result. Hidden dice keep theirs.
        last = restore && last >= 0 ? last : DiceRules::newResult();
        tumble(number, last);
    }
    for (std::size_t position = 0; position < shown.size(); ++position) {
        const auto& die = _dice.at(std::size_t(shown.at(position)));
        // The place goes by rank among the dice shown, not by number: if die 3 lies below die 0,
        // die 3 starts at (50, 50) and die 0 at (175, 50). Neighbouring places are 125 apart, so
        // no throw begins with a collision.
        die->setPosition(DiceRules::startPlace(int(position)));
        const QPointF velocity = DiceRules::throwVelocity(int(shown.size()));
        die->nSpeedX = velocity.x();
        die->nSpeedY = velocity.y();
    }
    // A roll during a roll goes on with the listener that is already there.
    if (!std::exchange(_moving, true))
        addEventListener(Event::ENTER_FRAME, {this, &DobbelstenenDocClass_438::onFrame});
}

// Turns the cube while onFrame slides it: the tween sets only angles, the frame handler only
// places, so the two do not disturb each other.
void DobbelstenenDocClass_438::tumble(int number, int result)
{
    const Ref<DisplayCube> die = _dice.at(std::size_t(number));
    // An earlier tumble must end first, or two tweens would set the same angles.
    Tween::killTweensOf(die);
    const auto turns = DiceRules::rotationFor(result);
    const auto property = [this, &die](const char* name, double (DisplayCube::*get)() const,
                                       void (DisplayCube::*set)(double), double to) {
        // The lambdas copy the reference to the die, since the tween calls them after this method
        // has returned. The goal lies a whole turn further on: for result 1, rotY runs to 450,
        // which looks the same as 90, and the closing renderView draws it at 90.
        return TweenProperty{.name = name,
                             .get = {this, [die, get] { return (*die.*get)(); }},
                             .set = {this, [die, set](double value) { (*die.*set)(value); }},
                             .to = to + WHOLE_TURN};
    };
    Tween::to(die, TUMBLE_TIME,
              {.properties = {property("rotX", &DisplayCube::rotX, &DisplayCube::setRotX, turns.x),
                              property("rotY", &DisplayCube::rotY, &DisplayCube::setRotY, turns.y),
                              property("rotZ", &DisplayCube::rotZ, &DisplayCube::setRotZ, turns.z)},
               .ease = Ease::quadOut,
               .onComplete = {this, [die, turns] { die->renderView(turns.x, turns.y, turns.z); }}});
}

// Copies the visible dice into plain bodies, advances them, writes them back by the same index and
// then restacks the cubes.
void DobbelstenenDocClass_438::onFrame()
{
    std::vector<Ref<DisplayCube>> shown;
    for (const int number : stackingOrder()) {
        if (_dice.at(std::size_t(number))->visible())
            shown.push_back(_dice.at(std::size_t(number)));
    }
    std::vector<DiceRules::Die> bodies;
    bodies.reserve(shown.size());
    // A die without a speed is taken to be at rest.
    for (const auto& die : shown)
        bodies.push_back({die->position(), {die->nSpeedX.value_or(0), die->nSpeedY.value_or(0)}});
    const bool stillMoving = DiceRules::step(bodies);
    for (std::size_t index = 0; index < shown.size(); ++index) {
        shown.at(index)->setPosition(bodies.at(index).position);
        shown.at(index)->nSpeedX = bodies.at(index).velocity.x();
        shown.at(index)->nSpeedY = bodies.at(index).velocity.y();
    }
    const auto fromCentre = [](const Ref<DisplayCube>& die) { return std::abs(die->x() - DiceRules::CENTER_LINE); };
    // Farthest from the centre line first, so the nearest ends up on top: dice at x = 50, 175 and
    // 300 are 175, 50 and 75 away and are stacked 50, 300, 175. The stable sort keeps dice at
    // equal distance from changing places. It reads x from the cubes, so it must follow the
    // write-back.
    std::stable_sort(shown.begin(), shown.end(),
                     [&](const auto& a, const auto& b) { return fromCentre(a) > fromCentre(b); });
    // Numbering from 0 keeps the visible dice below the hidden ones, as setDiceCount and the saved
    // state do too.
    for (std::size_t index = 0; index < shown.size(); ++index)
        _diceHolder->setChildIndex(shown.at(index), int(index));
    if (!stillMoving)
        stopMotion();
}

void DobbelstenenDocClass_438::stopMotion()
{
    // The flag goes down together with the listener, so the next roll adds it again; when nothing
    // moves, the call does nothing.
    if (std::exchange(_moving, false))
        removeEventListener(Event::ENTER_FRAME, {this, &DobbelstenenDocClass_438::onFrame});
}

void DobbelstenenDocClass_438::setDiceCount(int count)
{
    if (!_diceHolder)
        return;
    stopMotion();
    const auto order = stackingOrder();
    // Shows the lowest dice of the stack, whatever their numbers. Colours are not touched, so a
    // die that comes back has the colour it had.
    for (std::size_t position = 0; position < order.size(); ++position)
        _dice.at(std::size_t(order.at(position)))->setVisible(int(position) < count);
    closeFlyouts();
    // Gives every visible die a new result. Saved results must therefore be put in after this
    // call.
    roll(false);
}

void DobbelstenenDocClass_438::setColor(ColorMode mode)
{
    closeFlyouts();
    // The mode acts only at the moment of choosing; later changes in the number of dice do not
    // apply it again.
    _colorMode = mode;
    colorDice();
}

// Keeps the colour array and the cube's frame in step; saveState reads the array, so colours
// should change only through here.
void DobbelstenenDocClass_438::paint(int die, int color)
{
    _colors.at(std::size_t(die)) = color;
    _dice.at(std::size_t(die))->setToFrame(color);
}

void DobbelstenenDocClass_438::colorDice()
{
    std::vector<int> shown;
    for (const int number : stackingOrder()) {
        if (_dice.at(std::size_t(number))->visible())
            shown.push_back(number);
    }
    // Five dice give a half of 2: the lowest two turn blue, the top two red and the middle one
    // keeps its colour. A single die gives 0 and keeps its colour as well.
    const int half = int(shown.size()) / 2;
    for (std::size_t position = 0; position < shown.size(); ++position) {
        const int number = shown.at(position);
        if (_colorMode != ColorMode::BlueRed)
            paint(number, _colorMode == ColorMode::Blue ? BLUE : RED);
        else if (int(position) < half)
            paint(number, BLUE);
        else if (int(position) >= int(shown.size()) - half)
            paint(number, RED);
    }
}

// All lists go by die number, hidden dice included, and such a die may still have -1 as its
// result. The stacking order and the colour mode are not written, only the colours that came of
// it. The dice must exist when this is called.
QString DobbelstenenDocClass_438::saveState()
{
    QJsonArray results;
    QJsonArray colors;
    QJsonArray visibility;
    for (std::size_t number = 0; number < _dice.size(); ++number) {
        results.append(_lastRandomNumber.at(number));
        colors.append(_colors.at(number));
        visibility.append(_dice.at(number)->visible() ? 1 : 0);
    }
    return jsonObjectToXMLstring(QJsonObject{{"version", VERSION},
                                             {"numBalls", shownCount()},
                                             {"lastRandomNumber", results},
                                             {"diceColors", colors},
                                             {"diceVisibility", visibility}});
}

void DobbelstenenDocClass_438::setLoadedData(const Xml& state)
{
    // Only the first state counts; a later one would undo what has been done since.
    if (std::exchange(_stateApplied, true))
        return;
    const QJsonObject data = XMLtoJsonObject(state);
    const QJsonValue version = data["version"];
    // A version that is missing, not a number or newer than VERSION leads to a fresh throw.
    if (!version.isDouble() || version.toDouble() > VERSION) {
        startWithoutState();
        return;
    }
    const QJsonValue balls = data["numBalls"];
    // Rounded and clamped while still a double, so the cast cannot overflow: 3.6 gives 4 and 0
    // gives 1. Without a usable number all five dice are shown.
    const int count = balls.isDouble() && std::isfinite(balls.toDouble())
                          ? int(std::clamp(std::round(balls.toDouble()), 1.0, double(DiceRules::MAX_DICE)))
                          : DiceRules::MAX_DICE;
    // Version 1 names a colour mode and its results are not read. setDiceCount throws new ones,
    // which the roll at the end then keeps; an unknown mode leaves the colours alone.
    if (version.toDouble() == 1) {
        setDiceCount(count);
        const QString mode = data["colorMode"].toString();
        if (mode == "red" || mode == "blue" || mode == "blueRed")
            setColor(mode == "red" ? ColorMode::Red : mode == "blue" ? ColorMode::Blue : ColorMode::BlueRed);
    } else if (version.toDouble() == VERSION) {
        setDiceCount(count);
        // Replaces the results that setDiceCount has just thrown. A list of the wrong length
        // leaves those in place.
        if (const auto results = fiveOf(data["lastRandomNumber"])) {
            for (std::size_t number = 0; number < _lastRandomNumber.size(); ++number)
                _lastRandomNumber.at(number) = resultFrom(results->at(qsizetype(number)));
        }
        if (const auto visibility = fiveOf(data["diceVisibility"])) {
            std::vector<Ref<DisplayCube>> shown;
            for (std::size_t number = 0; number < _dice.size(); ++number) {
                // Only a value of exactly 1 shows the die.
                if (toNumber(visibility->at(qsizetype(number))) == 1)
                    shown.push_back(_dice.at(number));
            }
            // The dice shown always lie at the bottom of the stack; with none, the count stands.
            if (!shown.empty()) {
                // The list overrules the saved count: with 0, 1, 0, 1, 0 dice 1 and 3 are shown
                // and take places 0 and 1 in the stack.
                for (const auto& die : _dice)
                    die->setVisible(false);
                for (std::size_t position = 0; position < shown.size(); ++position) {
                    shown.at(position)->setVisible(true);
                    _diceHolder->setChildIndex(shown.at(position), int(position));
                }
            }
        }
        // Each die that the list names takes its colour; one that a short list leaves out keeps its own.
        const QJsonArray colors = data["diceColors"].toArray();
        // Stops at the shorter of the two. Any value other than BLUE turns the die red.
        for (std::size_t number = 0; number < _dice.size() && qsizetype(number) < colors.size(); ++number)
            paint(int(number), toNumber(colors.at(qsizetype(number))) == BLUE ? BLUE : RED);
    }
    // Starts the throw over with the results now in place. A version that matched neither branch
    // also arrives here, and its dice get new results.
    roll(true);
}

void DobbelstenenDocClass_438::destroy()
{
    // The frame handler goes first, as it works on the dice and the holder released below.
    stopMotion();
    for (const auto& die : _dice) {
        if (die) {
            // A tumble still running holds the die and would go on turning it after it was
            // destroyed.
            Tween::killTweensOf(die);
            die->destroy();
        }
    }
    _dice = {};
    // The choice buttons are destroyed before the flyouts whose columns contain them, and the
    // lists emptied so that a repeated call finds nothing.
    for (auto* choices : {&_countChoices, &_colorChoices}) {
        for (const auto& choice : *choices)
            choice->destroy();
        choices->clear();
    }
    destroyAndReset(_rollButton, _countButton, _colorButton, _countFlyout, _colorFlyout, _diceHolder, _trayInside,
                    _tray);
    ToolAppBase::destroy();
}

} // namespace vistrel
