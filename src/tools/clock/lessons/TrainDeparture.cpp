/*
 * Places a station clock and a digital departure time on a board whose class, positions and
 * optional captions come from the configuration. Generating draws the time now, a departure near
 * it and a destination with its track. The question is worked out from the two clocks, and asking
 * it also words the line on the board as too late or still to leave. The board's text fields are
 * reached by name, and some of them are saved as text.
 */
#include "platform/library/Library.h"
#include "tools/clock/lessons/TwoClockLesson.h"

namespace vistrel {

namespace {

constexpr int DESTINATIONS = 5;
constexpr int AMBER_DIGITS_STYLE = 3;

} // namespace

TrainDeparture::TrainDeparture(const ClockContext& context)
    : TwoClockLesson(context), _board(addChild(ClassSpace::get(toText(context.config["board"])).create()))
{
    const QJsonObject& config = context.config;
    // The board's "dialSize" part sets the size of the dial, so the board has to exist before this
    // clock.
    _left = addClock({.dial = {{.scale = _board->find("dialSize")->width() / ClockDial::SIZE}},
                      .draggable = true,
                      .dialSymbol = "clock_stationDial"},
                     {toNumber(config["clockGraphicLeftX"]), toNumber(config["clockGraphicLeftY"])});
    _right = addClock({.digital = ClockComponent::Place(),
                       .displaySymbol = "clock_stationDisplay",
                       .digitColor = toInt(config["clockGraphicRight"]) == AMBER_DIGITS_STYLE ? 0xFCBD2Du : 0xFFFFFFu},
                      {toNumber(config["clockGraphicRightX"]), toNumber(config["clockGraphicRightY"])});
    field("vertrektijd")->setText(context.text("vertrektijd"));
    // Only the text "true" shows this caption; the one for the destination works likewise.
    field("vertrektijd")->setVisible(toText(config["showVertrektijd"]) == "true");
    field("bestemming")->setText(context.text("bestemming"));
    field("bestemming")->setVisible(toText(config["showBestemming"]) == "true");
    field("spoorTekst")->setText(context.text("spoor"));
    // Last, since it draws the first times and so needs both clocks and the board.
    finishBuilding("genereerBestemming", ExplanationWindow::Face::Analog);
}

void TrainDeparture::generate()
{
    _left->setTime(ClockTime::randomTrainTime());
    // Can be earlier than the time now: at 10:40 the departure falls anywhere from 10:00 to 11:59.
    _right->setTime(ClockTime::randomDepartureNear(_left->time()));
    // One number from 0 to 4 picks both: 2 gives the text "p3" and track "2".
    const int track = randomUpTo(DESTINATIONS - 1);
    field("destination")->setText(_context.text(QString("p%1").arg(track + 1)));
    field("spoor")->setText(QString::number(track));
}

int TrainDeparture::askQuestion()
{
    // Doesn't wrap round midnight, as the sign is needed. Now 10:40 and departure 10:15 give -25:
    // too late, by 25 minutes. With minutesUntil it would be 1415.
    const int wait = _right->time().minutesOfDay() - _left->time().minutesOfDay();
    field("telaattevroeg")->setText(_context.text(wait < 0 ? "teLaat" : "deTreinVertrektOver"));
    return std::abs(wait);
}

void TrainDeparture::save(QJsonObject& state) const
{
    state["clockAppLinks"] = _left->save();
    state["clockAppRechts"] = _right->save();
    state["clockAppUitleg"] = _window->clock()->save();
    state["clockAppUitlegType"] = int(_window->face());
    state["clockAppUitlegVisible"] = _window->windowIsOpen();
    state["clockAppUitlegText"] = _window->addedTimeText();
    state["destination"] = field("destination")->text();
    state["track"] = field("spoor")->text();
    state["timeInDisplay"] = _answer->text();
}

void TrainDeparture::load(const QJsonObject& state)
{
    if (!hasAll(state, {"clockAppLinks", "clockAppRechts", "clockAppUitleg", "clockAppUitlegType",
                        "clockAppUitlegVisible", "clockAppUitlegText", "destination", "track", "timeInDisplay"}))
        return;
    // Both clocks go before the window, which is reset when either of them changes.
    _left->load(state["clockAppLinks"].toObject());
    _right->load(state["clockAppRechts"].toObject());
    _window->clock()->load(state["clockAppUitleg"].toObject());
    _window->setFace(ExplanationWindow::Face(toInt(state["clockAppUitlegType"])));
    _window->setShown(toBool(state["clockAppUitlegVisible"]));
    _window->setAddedTimeText(toText(state["clockAppUitlegText"]));
    field("destination")->setText(toText(state["destination"]));
    field("spoor")->setText(toText(state["track"]));
    // Only the line's text is saved, which tells whether the answer was shown.
    showAnswer(toText(state["timeInDisplay"]) != hiddenAnswer());
}

} // namespace vistrel
