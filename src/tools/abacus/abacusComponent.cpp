/*
 * Plays the abacus on screen. A press goes to the column rule, whose flights become tweens of a
 * column's ten balls; when the last ball lands, the rule is told, the balls return to their own
 * slots and the picture is redrawn from the digits. A landed carry may start the next one, so a
 * chain runs column by column. The count of running flights blocks presses until it is back to
 * zero.
 */
#include "tools/abacus/abacusComponent.h"

#include "core/util/display/DestroyUtil.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace vistrel {

namespace {

constexpr Duration FLIGHT = 1s;
constexpr int MIDDLE_SLOT = 5;

QString digitText(int value)
{
    return QString::number(value);
}

} // namespace

abacusComponent::abacusComponent(const Ref<MovieClip>& picture) : _picture(addChild(picture))
{
    _ballHolder = _picture->find<MovieClip>("balls");
    for (int column = 0; column < AbacusColumns::COLUMNS; ++column) {
        const auto index = std::size_t(column);
        const QString number = QString::number(column + 1);
        _titles.at(index) = _picture->find<TextField>("t" + number);
        _numerals.at(index) = _picture->find<TextField>("cijfer" + number);
        _numerals.at(index)->setText("0");
        for (int slot = 1; slot <= AbacusColumns::BALLS; ++slot) {
            const auto ball = _ballHolder->find<MovieClip>(QString("ball_%1_%2").arg(column + 1).arg(slot));
            ball->setVisible(false);
            _balls.at(index).at(std::size_t(slot - 1)) = ball;
            // The drawn positions are kept because flights move the balls away; putHome() and the
            // flight targets depend on them.
            _homes.at(index).at(std::size_t(slot - 1)) = ball->position();
        }
        for (const int delta : {1, -1}) {
            const auto target = _picture->find<MovieClip>("k" + number + (delta > 0 ? "plus" : "min"));
            target->setButtonMode(true);
            target->addEventListener(MouseEvent::MOUSE_DOWN,
                                     {this, [this, column, delta](MouseEvent& event) { press(event, column, delta); }});
        }
    }
    // The holder takes no mouse input, so balls lying or flying over a plus or minus cannot catch
    // its presses.
    _ballHolder->setMouseEnabled(false);
    _ballHolder->setMouseChildren(false);
}

void abacusComponent::setLanguage(const QJsonObject& titles)
{
    for (std::size_t column = 0; column < _titles.size(); ++column) {
        const QString key = "t" + QString::number(column + 1);
        if (titles.contains(key))
            _titles.at(column)->setText(titles[key].toString());
    }
}

void abacusComponent::press(MouseEvent& event, int column, int delta)
{
    // Stopped before the check below, so a press that is ignored during a flight does not travel
    // on to the parents either. Such a press is dropped, not queued.
    event.stopPropagation();
    if (animating())
        return;
    startFlights(_columns.change(column, delta));
    // Redrawn after the flights are set up: a column that carries or borrows now stands at ten,
    // which makes its ten balls visible for the flight.
    redraw();
}

void abacusComponent::startFlights(const std::vector<AbacusColumns::Flight>& flights)
{
    for (const AbacusColumns::Flight& flight : flights) {
        if (flight.kind == AbacusColumns::Flight::Kind::Carry)
            carry(flight);
        else
            borrow(flight);
    }
}

void abacusComponent::carry(const AbacusColumns::Flight& flight)
{
    ++_flying;
    // A flight belongs to column 1 or higher, so there is a column on the left. With 3 balls
    // there, a carry has leftSlot 4 and the ten balls meet where the fourth ball will appear.
    const QPointF target = home(flight.column - 1, flight.leftSlot);
    raise(flight.column, flight.leftSlot);
    const Balls& balls = _balls.at(std::size_t(flight.column));
    for (std::size_t slot = 0; slot < balls.size(); ++slot) {
        TweenOptions options{.x = target.x(), .y = target.y()};
        // The ten tweens last equally long, so the last ball alone reports the landing. That
        // matches the single increment of the flight count.
        if (slot + 1 == balls.size())
            options.onComplete = {this, [this, column = flight.column] { carryLanded(column); }};
        Tween::to(balls.at(slot), FLIGHT, options);
    }
}

void abacusComponent::borrow(const AbacusColumns::Flight& flight)
{
    ++_flying;
    const QPointF start = home(flight.column - 1, flight.leftSlot);
    raise(flight.column, flight.leftSlot);
    const Balls& balls = _balls.at(std::size_t(flight.column));
    for (std::size_t slot = 0; slot < balls.size(); ++slot) {
        const Ref<MovieClip>& ball = balls.at(slot);
        Tween::killTweensOf(ball);
        // The balls begin stacked on the ball that the left column gives up and spread out to
        // their own slots.
        ball->setPosition(start);
        // A delayed borrow already has its balls visible, so they stay transparent until their
        // tween starts. Otherwise they would lie on the left column's ball while that column is
        // still borrowing.
        ball->setAlpha(0);
        const QPointF target = _homes.at(std::size_t(flight.column)).at(slot);
        TweenOptions options{.x = target.x(),
                             .y = target.y(),
                             .delay = std::chrono::duration_cast<Duration>(std::chrono::duration<double>(flight.delay)),
                             .onStart = {this, [ball] { ball->setAlpha(1); }}};
        if (slot + 1 == balls.size())
            options.onComplete = {this, [this, column = flight.column] { borrowLanded(column); }};
        Tween::to(ball, FLIGHT, options);
    }
}

void abacusComponent::carryLanded(int column)
{
    --_flying;
    // The rule moves on first, since it empties this column and decides whether the left one
    // overflows. The balls go home before the redraw, which hides them there and shows the new
    // ball on the left.
    const auto next = _columns.carryEnded(column);
    putHome(column);
    startFlights(next);
    redraw();
}

void abacusComponent::borrowLanded(int column)
{
    --_flying;
    // Ten becomes nine, so the redraw hides the tenth ball once it has landed.
    _columns.borrowEnded(column);
    putHome(column);
    redraw();
}

void abacusComponent::putHome(int column)
{
    const auto index = std::size_t(column);
    for (std::size_t slot = 0; slot < AbacusColumns::BALLS; ++slot) {
        _balls.at(index).at(slot)->setPosition(_homes.at(index).at(slot));
        _balls.at(index).at(slot)->setAlpha(1);
    }
}

void abacusComponent::raise(int column, int slot)
{
    const Balls& balls = _balls.at(std::size_t(column));
    // A meeting slot of 7 raises the tenth ball, a slot of 5 or lower the first.
    const Ref<MovieClip>& top = slot > MIDDLE_SLOT ? balls.back() : balls.front();
    _ballHolder->setChildIndex(top, _ballHolder->numChildren() - 1);
}

void abacusComponent::redraw()
{
    for (int column = 0; column < AbacusColumns::COLUMNS; ++column) {
        const auto index = std::size_t(column);
        const int value = _columns.value(column);
        // The balls fill from slot 1: a value of 4 shows slots 1 to 4, and ten shows the whole
        // column.
        for (int slot = 1; slot <= AbacusColumns::BALLS; ++slot)
            _balls.at(index).at(std::size_t(slot - 1))->setVisible(slot <= value);
        _numerals.at(index)->setText(digitText(value));
    }
}

QPointF abacusComponent::home(int column, int slot) const
{
    return _homes.at(std::size_t(column)).at(std::size_t(slot - 1));
}

QJsonObject abacusComponent::saveState() const
{
    QJsonObject state;
    // A save during a flight stays consistent: a borrowing column is written as 9, a carrying one
    // as 10, because its left neighbour has not gained the ball yet.
    for (int column = 0; column < AbacusColumns::COLUMNS; ++column)
        state[QString("number%1Text").arg(column + 1)] = digitText(_columns.storedDigit(column));
    return state;
}

void abacusComponent::loadState(const QJsonObject& state)
{
    // Column by column, as if pressed: a stored 10 carries again, or stays 9 where the left has no room.
    for (int column = 0; column < AbacusColumns::COLUMNS; ++column)
        startFlights(_columns.change(column, AbacusColumns::readDigit(state[QString("number%1Text").arg(column + 1)])));
    redraw();
}

void abacusComponent::destroy()
{
    // Flights are stopped before the picture is taken apart, since their landings would use the
    // balls and numerals that are cleared below.
    for (const Balls& balls : _balls) {
        for (const auto& ball : balls)
            Tween::killTweensOf(ball);
    }
    if (_picture)
        DestroyUtil::deepDestroyContainer(_picture);
    _picture = {};
    _ballHolder = {};
    _balls = {};
    _numerals = {};
    _titles = {};
    MovieClip::destroy();
}

} // namespace vistrel
