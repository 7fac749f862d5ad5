/*
 * Runs a timed game as a loop of sums. startGame opens it and generateQuestion deals a sum to the
 * label and the four balloons. A pressed balloon comes back through checkSum, and a right answer
 * fades the sum out and leads to generateQuestion again. Meanwhile the hidden countdown sends
 * events to digitalTimerChanged, which turns the dial and ends the game through quitGame when the
 * time is up. _gameOn guards all three entry points, so late presses, fades and timer events do
 * nothing once a game has ended.
 */
#include "tools/tafelsoefenen/TafelsoefenenDocClass_478.h"

#include "core/style/BaseStyles.h"
#include "platform/library/MovieClip.h"
#include "platform/media/Sound.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "toolFramework/TabletToolLoader.h"
#include "toolFramework/timers/digitalTimer.h"
#include "tools/tafelsoefenen/floatBalloon.h"
#include "widgets/draw/DrawWedge.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/labels/ZdLabel.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/layout/XRow.h"
#include "widgets/ui/layout/YColumn.h"

namespace vistrel {

namespace {

constexpr Duration SUM_FADE_IN = 0.5s, SUM_FADE_OUT = 0.3s, OTHERS_FADE = 0.8s;
constexpr Rgb WRONG_COLOUR = 0xAA0000, RIGHT_COLOUR = 0x00AA00;
// Puts the labels' left edge at 850 - 150 - 10 = 690, which leaves a margin of 10 at the right of
// the field.
constexpr double SCORE_SIZE = 22, SCORE_WIDTH = 150, SCORE_X = 850 - SCORE_WIDTH - 10;
constexpr QPointF DIAL_CENTRE{100, 100};
constexpr double DIAL_RADIUS = 100;
// Frames of the balloon's "back" clip that mark a pressed balloon. They lie outside the colour
// frames 3 to 6.
constexpr int RIGHT_FRAME = 1, WRONG_FRAME = 2;
constexpr double FIELD_WIDTH = 850, FIELD_HEIGHT = 500;

} // namespace

void registerTafelsoefenen()
{
    TabletToolLoader::add<TafelsoefenenDocClass_478>(478);
}

TafelsoefenenDocClass_478::TafelsoefenenDocClass_478()
{
    _languageType = "xml";
}

void TafelsoefenenDocClass_478::appInit()
{
    // The balloons are made once and used again for every sum. Each reports its presses to
    // checkSum.
    for (auto& balloon : _balloons)
        balloon = make<floatBalloon>(assetLibrary->instanceClip("ballon"),
                                     floatBalloon::OnHit{this, &TafelsoefenenDocClass_478::checkSum});
    _gong = assetLibrary->instanceSound("tafelsoefenen_gongSound");
    _content = _app->addChild(assetLibrary->instanceClip("tafelsoefenen_content"));
    _dial = _content->find<MovieClip>("timerRondMC");
    _hand = _dial->find("wijzer");
    _wedges = _dial->find<MovieClip>("plaat")->find<Sprite>("wedges");
    _somContainer = _content->find<MovieClip>("somContainer");
    _som = _somContainer->find<TextField>("som");
    _som->setText(lang->get("klikOpStart"));

    // The digits' face is registered by the program; the countdown itself is never shown.
    _timer = _app->addChild(make<digitalTimer>(assetLibrary->instanceClip("digitalTimerMC")));
    _timer->setVisible(false);
    _timer->updateOnEveryTick = false;
    _timer->setNewTime(0, _oefenTijdMinuten, 0);
    listenToTimer(true);

    setupToolMenu();
    // They rise into the field from below its edge, and leave it at the top.
    _balloonLayer = _app->addChild(make<Sprite>());
    _balloonLayer->setScrollRect(QRectF(0, 0, FIELD_WIDTH, FIELD_HEIGHT));
    for (std::size_t index = 0; index < _balloons.size(); ++index) {
        const auto& balloon = _balloonLayer->addChild(_balloons.at(index));
        // step sways the balloon about xPos and overwrites x on each frame, so the lane has to be
        // set here as well as in x. Neighbouring lanes are 170 apart and the sway is 40 to each
        // side, so the balloons' x positions stay at least 90 apart.
        balloon->setXPos(int(LANES.at(index)));
        balloon->setX(LANES.at(index));
        balloon->setScale(BALLOON_SCALE);
        // Stays hidden until startAnimating shows it for the first sum.
        balloon->setVisible(false);
        balloon->setName(QString("balloon%1").arg(index));
    }
}

void TafelsoefenenDocClass_478::setupToolMenu()
{
    const auto score = [&](Rgb colour, double y) {
        const auto label =
            _app->addChild(make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.size = SCORE_SIZE,
                                                                            .color = colour,
                                                                            .width = SCORE_WIDTH,
                                                                            .font = BaseStyles::defaultFont,
                                                                            .bold = false}));
        label->setPosition(SCORE_X, y);
        return label;
    };
    _foutLabel = score(WRONG_COLOUR, 14);
    _goedLabel = score(RIGHT_COLOUR, 46);
    _foutLabel->setName("fout");
    _goedLabel->setName("goed");
    // Needs both labels, so it comes after they are made.
    updateLabels();

    _row = _menu->addChild(make<XRow>(0, 6));
    _startKnopButton =
        _row->addMC(make<ZdButton>(ZdButton::Options{.label = lang->get("startKnop"),
                                                     .onClick = {this, &TafelsoefenenDocClass_478::startStop},
                                                     .autoSize = true,
                                                     .multiLine = false}));
    _startKnopButton->setName("startKnop");
    _buttonWelkeTafels =
        _row->addMC(make<ZdButton>(ZdButton::Options{.label = lang->get("welkeTafels"),
                                                     .onClick = {this, [this] { _tablesFlyout->toggleVisibility(); }},
                                                     .autoSize = true,
                                                     .multiLine = false}));
    _buttonWelkeTafels->setName("welkeTafels");
    _buttonTijdInstellen =
        _row->addMC(make<ZdButton>(ZdButton::Options{.label = lang->get("tijdInstellen"),
                                                     .width = 150,
                                                     .onClick = {this, [this] { _timeFlyout->toggleVisibility(); }}}));
    _buttonTijdInstellen->setName("tijdInstellen");
    // Lays out the row before the flyouts are made, because makeFlyout takes each flyout's
    // rectangle from its button.
    _row->positionObjects();

    const auto tables = make<YColumn>(0, 4);
    tables->addMC(make<ZdLabel>(ZdLabel::Options{.text = lang->get("oefenDeVolgendeTafels"), .width = 200}));
    for (int table = 1; table <= 10; ++table) {
        const auto box = tables->addMC(make<ZdCheckbox>(QString("%1 %2").arg(lang->get("tafelVan")).arg(table),
                                                        Callback<void()>{this, [this] { setTeOefenenTafeltjes(); }}));
        box->setTextWidth(180);
        box->setSelected(true);
        box->setName(QString("tafel%1").arg(table));
        // The boxes are kept in table order, as setTeOefenenTafeltjes works out the table from the
        // index.
        _tableBoxes.push_back(box);
    }
    const auto allRow = make<XRow>(0, 6);
    for (const auto& [key, ticked] : {std::pair{"allesUit", false}, {"allesAan", true}}) {
        // A plain copy for the lambda below, since not every compiler lets a lambda capture a
        // structured binding.
        const bool tick = ticked;
        const auto button = allRow->addMC(make<ZdButton>(ZdButton::Options{
            .label = lang->get(key), .width = 95, .onClick = {this, [this, tick] { setAllTables(tick); }}}));
        button->setName(key);
        _flyoutButtons.push_back(button);
    }
    allRow->positionObjects();
    tables->addMC(allRow, {.extraOffset = 4});
    tables->positionObjects();
    _tablesFlyout = makeFlyout(tables, _buttonWelkeTafels, "tablesFlyout");

    const auto times = make<YColumn>(0, 4);
    for (int minutes = 1; minutes <= 3; ++minutes) {
        const auto button = times->addMC(make<ZdButton>(ZdButton::Options{
            .label = lang->get(QString("tijd%1").arg(minutes)), .width = 150, .onClick = {this, [this, minutes] {
                                                                                              chooseTime(minutes);
                                                                                          }}}));
        button->setName(QString("tijd%1").arg(minutes));
        // Holds the buttons of both flyouts, the two for all tables and the three times, so that
        // destroy can release them together.
        _flyoutButtons.push_back(button);
    }
    times->positionObjects();
    _timeFlyout = makeFlyout(times, _buttonTijdInstellen, "timeFlyout");
}

Ref<ZdFlyoutArea> TafelsoefenenDocClass_478::makeFlyout(const Ref<DisplayObject>& content, const Ref<ZdButton>& button,
                                                        const char* name)
{
    const auto flyout = _menu->addChild(make<ZdFlyoutArea>(ZdFlyoutArea::Options{
        .content = content, .direction = ZdFlyoutArea::Direction::Up, .titleBar = true, .closeButton = true}));
    // The button must already stand in its place in the row, or the rectangle would be taken from
    // the wrong spot.
    flyout->getRectangleFrom(button);
    flyout->setName(name);
    return flyout;
}

void TafelsoefenenDocClass_478::startStop()
{
    if (_gameOn)
        quitGame(false);
    else
        startGame();
    ZdFlyoutArea::hideAll();
}

void TafelsoefenenDocClass_478::startGame()
{
    // Has to come before generateQuestion, which returns at once while no game is on.
    _gameOn = true;
    // The score is cleared here and not in quitGame, so the last result stays on view until the
    // next start.
    _goed = _fout = 0;
    updateLabels();
    generateQuestion();
    resetDial();
    _timer->backToBegin();
    _timer->setNewTime(0, _oefenTijdMinuten, 0);
    _timer->startTimer();
    _startKnopButton->setLabelText(lang->get("stopKnop"));
    // The button sizes itself to its label, so the row is laid out again after the text changes.
    _row->positionObjects();
}

// Deals a new sum and sends all four balloons up from the bottom, whether or not they are still in
// flight. It runs at the start of a game and each time the sum of a right answer has faded out.
// Since _oefenTafels is read here, a change of tables during a game counts from the next sum on.
void TafelsoefenenDocClass_478::generateQuestion()
{
    if (!_gameOn)
        return;
    _question = TafelsoefenenRules::makeQuestion(_oefenTafels);
    // The answers are already shuffled, so the right one can be in any lane.
    for (std::size_t index = 0; index < _balloons.size(); ++index)
        _balloons.at(index)->setValueText(_question.answers.at(index));
    _som->setText(TafelsoefenenRules::sumText(_question));
    // Starts the fade from zero in both cases: the first sum finds the container fully visible,
    // later ones find it faded out.
    _somContainer->setAlpha(0);
    Tween::to(_somContainer, SUM_FADE_IN, {.alpha = 1});
    for (const auto& balloon : _balloons) {
        // Arms again the balloons that were pressed or switched off during the previous sum.
        balloon->enableClick();
        balloon->startAnimating();
    }
}

// Judges one press. The balloon has already switched off its own clicks before it calls this, so a
// wrong balloon costs one point per sum at most, while the others stay open for another try.
void TafelsoefenenDocClass_478::checkSum(int number, const Ref<floatBalloon>& balloon)
{
    if (!_gameOn)
        return;
    if (number != _question.answer) {
        ++_fout;
        updateLabels();
        balloon->ballonMC()->find<MovieClip>("back")->gotoAndStop(WRONG_FRAME);
        return;
    }
    // One right answer per sum: the others stop reacting at once.
    for (const auto& other : _balloons)
        other->disableClick();
    // Completes the sum on view: "3 x 7 = " becomes "3 x 7 = 21".
    _som->setText(_som->text() + QString::number(number));
    // The next sum waits for this fade, so the completed one can be read for a moment.
    Tween::to(_somContainer, SUM_FADE_OUT, {.alpha = 0, .onComplete = {this, [this] { generateQuestion(); }}});
    ++_goed;
    updateLabels();
    balloon->ballonMC()->find<MovieClip>("back")->gotoAndStop(RIGHT_FRAME);
    // The right balloon lingers while the others hurry off. With the default baseSpeed, its speed
    // of 2.5 to 3.5 drops to 1.25 to 1.75, and the others go up to between 7.5 and 8.5. The change
    // lasts until drawStart draws a new speed.
    balloon->speed /= 2;
    // Ends a fade that may still be running on the balloon, which would otherwise go on changing
    // the alpha set next.
    Tween::killTweensOf(balloon);
    balloon->setAlpha(1);
    for (const auto& other : _balloons) {
        if (other == balloon)
            continue;
        other->speed += 5;
        other->setAlpha(0.8);
        Tween::to(other, OTHERS_FADE, {.alpha = 0});
    }
}

// Brings the tool back to its state before a game, apart from the score. timeUp tells an end by
// the clock, which sounds the gong, from a stop by the user or by closing.
void TafelsoefenenDocClass_478::quitGame(bool timeUp)
{
    // Cleared first, so that a timer event raised by the steps below is ignored by
    // digitalTimerChanged and cannot end the game a second time.
    _gameOn = false;
    // A sum may be halfway through a fade. Without this, the tween would go on changing the alpha
    // and the start text could stay faint.
    Tween::killTweensOf(_somContainer);
    _somContainer->setAlpha(1);
    for (const auto& balloon : _balloons)
        balloon->disableClick();
    updateLabels();
    resetDial();
    _som->setText(lang->get("klikOpStart"));
    _timer->stopTimer();
    _timer->backToBegin();
    _timer->setNewTime(0, _oefenTijdMinuten, 0);
    _startKnopButton->setLabelText(lang->get("startKnop"));
    _row->positionObjects();
    for (const auto& balloon : _balloons)
        balloon->stopAnimating();
    if (timeUp && _gong)
        _gong->play();
}

// Rebuilds the list from the boxes: with only the second and fifth ticked it becomes 2 and 5. An
// empty list is allowed, as makeQuestion then draws from all ten tables.
void TafelsoefenenDocClass_478::setTeOefenenTafeltjes()
{
    _oefenTafels.clear();
    for (std::size_t index = 0; index < _tableBoxes.size(); ++index)
        if (_tableBoxes.at(index)->selected())
            _oefenTafels.push_back(int(index) + 1);
}

void TafelsoefenenDocClass_478::setAllTables(bool ticked)
{
    for (const auto& box : _tableBoxes)
        box->setSelected(ticked);
    // Rebuilds the list once after all boxes are set, without relying on setSelected to report the
    // change.
    setTeOefenenTafeltjes();
}

// Sets the length of the countdown, for the running game or the next one. The score and the
// current sum are left as they are.
void TafelsoefenenDocClass_478::chooseTime(int minutes)
{
    _oefenTijdMinuten = minutes;
    ZdFlyoutArea::hideAll();
    _timer->backToBegin();
    _timer->setNewTime(0, minutes, 0);
    // During a game the countdown starts again at the new time, so the game still ends.
    if (_gameOn) {
        resetDial();
        _timer->startTimer();
    }
}

void TafelsoefenenDocClass_478::updateLabels()
{
    // The number follows the language text directly, so any space between them has to be part of
    // that text.
    _foutLabel->setText(lang->get("fout") + QString::number(_fout));
    _goedLabel->setText(lang->get("goed") + QString::number(_goed));
}

void TafelsoefenenDocClass_478::resetDial()
{
    _wedges->graphics().clear();
    _hand->setRotation(0);
}

void TafelsoefenenDocClass_478::digitalTimerChanged(digitalTimerEvent& event)
{
    if (!_gameOn)
        return;
    // percentagePassed is read as a fraction from 0 to 1, and the clamp keeps the dial within one
    // full turn.
    const double passed = std::clamp(event.percentagePassed, 0.0, 1.0);
    const double angle = passed * 360;
    _hand->setRotation(angle);
    // Both angles are shifted by -90, so the wedge is empty at the start and grows with the hand.
    // At a quarter of the time, angle is 90 and the wedge runs from -90 to 0.
    DrawWedge::doDraw(_wedges->graphics(), {.center = DIAL_CENTRE,
                                            .radius = DIAL_RADIUS,
                                            .beginAngle = -90,
                                            .endAngle = angle - 90,
                                            .color = TafelsoefenenRules::dialColour(passed)});
    // Comes after the drawing, so that the resetDial in quitGame has the last word and leaves the
    // dial empty.
    if (event.digitalTimerEventType == digitalTimerEvent::Type::Stopped)
        quitGame(true);
}

void TafelsoefenenDocClass_478::listenToTimer(bool on)
{
    _timer->setEventListener(on, digitalTimerEvent::DIGITALTIMERCHANGED,
                             {this, &TafelsoefenenDocClass_478::digitalTimerChanged});
}

void TafelsoefenenDocClass_478::closeTool()
{
    // Closing ends the game as Stop does, without the gong.
    if (_gameOn)
        quitGame(false);
    if (_timer) {
        _timer->stopTimer();
        listenToTimer(false);
    }
    ToolAppBase::closeTool();
}

void TafelsoefenenDocClass_478::resumeTool()
{
    // Puts back the listener that closeTool took off. No game is resumed, since closing has ended
    // it.
    if (_timer)
        listenToTimer(true);
    ToolAppBase::resumeTool();
}

void TafelsoefenenDocClass_478::destroy()
{
    if (_timer) {
        // The timer goes quiet before anything else is released, because its events draw on the
        // dial and may call quitGame, which uses the labels, the buttons and the balloons.
        _timer->stopTimer();
        listenToTimer(false);
        _timer->destroy();
    }
    for (auto& balloon : _balloons)
        destroyAndReset(balloon);
    for (auto& box : _tableBoxes)
        destroyAndReset(box);
    _tableBoxes.clear();
    for (auto& button : _flyoutButtons)
        destroyAndReset(button);
    _flyoutButtons.clear();
    if (_gong)
        _gong->destroy();
    destroyAndReset(_startKnopButton, _buttonWelkeTafels, _buttonTijdInstellen, _row, _tablesFlyout, _timeFlyout,
                    _foutLabel, _goedLabel);
    if (_somContainer)
        Tween::killTweensOf(_somContainer);
    _timer = {};
    _gong = {};
    _content = _dial = _somContainer = {};
    _balloonLayer = {};
    _som = {};
    _wedges = {};
    _hand = {};
    ToolAppBase::destroy();
}

} // namespace vistrel
