/*
 * Keeps two counts and two exercise texts, and writes them into labels on a small card. Setters,
 * increments and loadState() change the stored values first and then go through showCount() or
 * showExercise(), which set, fit and centre the text. Each count sits in a holder of its own, so
 * that its pop can scale the holder without disturbing the label's placing. After destroy() the
 * values can still change, but nothing is drawn for them.
 */
#include "widgets/ui/practice/ZdScoreViewGoodWrong.h"

#include "core/style/BaseStyles.h"
#include "platform/data/Values.h"
#include "platform/tween/Tween.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/practice/FitText.h"

#include <cmath>

namespace vistrel {

namespace {

constexpr double TOP_BAND = 26;
constexpr double EDGE = 3;
constexpr double ICON_ROOM = 24;
constexpr double EXERCISE_SIZE = BaseStyles::fontSize14;
constexpr double COUNT_SIZE = BaseStyles::fontSize18;
constexpr double POP_SCALE = 1.6;
constexpr Duration POP_TIME = 0.35s;

// The fraction is dropped and the range applied while the value is still a double, so a huge
// number cannot overflow the int: 12.9 gives 12, -3 gives 0 and 250000 gives 99999.
int countOf(const QJsonValue& value)
{
    return int(std::clamp(std::trunc(toNumber(value)), 0.0, double(ZdScoreViewGoodWrong::MAX_COUNT)));
}

} // namespace

ZdScoreViewGoodWrong::ZdScoreViewGoodWrong(double width, double height, const Ref<DisplayObject>& goodIcon,
                                           const Ref<DisplayObject>& wrongIcon)
    : _width(width), _height(height)
{
    setMouseChildren(false);
    DrawRoundedBox::drawContentBox(graphics(), {0, 0, width, height}, {.rounding = BaseStyles::cornerStyle4});
    graphics().fillRect({EDGE, TOP_BAND, width - 2 * EDGE, 1}, BaseStyles::colorBlue_50);

    _exercise = addChild(make<ZdLabelSizeColor>(QString(), EXERCISE_SIZE));
    const double rowHeight = (height - TOP_BAND) / 2;
    _goodRow = addRow(goodIcon, TOP_BAND + 1);
    _wrongRow = addRow(wrongIcon, TOP_BAND + rowHeight);
    _goodRow.label->setLabelColor(BaseStyles::colorGreen);
    _wrongRow.label->setLabelColor(BaseStyles::colorRed);
    showExercise();
    showCount(_goodRow, 0, false);
    showCount(_wrongRow, 0, false);
}

// Puts the icon at the left edge and the count in the middle of the room to its right. On a card
// of 58 by 84 a row is (84 - 26) / 2 = 29 high, and the count is centred on x = 27 + (58 - 3 - 27)
// / 2 = 41.
ZdScoreViewGoodWrong::Row ZdScoreViewGoodWrong::addRow(const Ref<DisplayObject>& icon, double top)
{
    const double rowHeight = (_height - TOP_BAND) / 2;
    if (icon) {
        addChild(icon);
        // Measured in the icon's own coordinates, which its present scale does not affect. An icon
        // of 48 by 30 gets scale 0.5; one that fits the room keeps the scale it came with.
        const QRectF bounds = icon->getBounds(icon);
        const double largest = std::max(bounds.width(), bounds.height());
        if (largest > ICON_ROOM)
            icon->setScale(ICON_ROOM / largest);
        // Measured again after scaling, now in the card's coordinates. Moving by the difference
        // from the wanted place works wherever the icon has its origin.
        const QRectF placed = icon->getBounds(this);
        icon->setPosition(icon->x() + EDGE - placed.x(),
                          icon->y() + top + (rowHeight - placed.height()) / 2 - placed.y());
    }
    Row row{.holder = addChild(make<Sprite>()), .label = make<ZdLabelSizeColor>(QString(), COUNT_SIZE)};
    row.holder->addChild(row.label);
    const double countLeft = EDGE + ICON_ROOM;
    row.holder->setPosition(countLeft + (_width - EDGE - countLeft) / 2, top + rowHeight / 2);
    return row;
}

void ZdScoreViewGoodWrong::setTodoCount(const QString& text)
{
    _todo = text;
    showExercise();
}

void ZdScoreViewGoodWrong::setCurrentCount(const QString& text)
{
    _current = text;
    showExercise();
}

void ZdScoreViewGoodWrong::setGoodCount(const QString& text)
{
    _good = countOf(text);
    showCount(_goodRow, _good, false);
}

void ZdScoreViewGoodWrong::setWrongCount(const QString& text)
{
    _wrong = countOf(text);
    showCount(_wrongRow, _wrong, false);
}

void ZdScoreViewGoodWrong::increaseGoodCount(bool animate)
{
    // Stopping at the limit keeps a saved count the same when it is loaded again.
    _good = std::min(_good + 1, MAX_COUNT);
    showCount(_goodRow, _good, animate);
}

void ZdScoreViewGoodWrong::increaseWrongCount(bool animate)
{
    _wrong = std::min(_wrong + 1, MAX_COUNT);
    showCount(_wrongRow, _wrong, animate);
}

void ZdScoreViewGoodWrong::reset()
{
    _good = 0;
    _wrong = 0;
    showCount(_goodRow, 0, false);
    showCount(_wrongRow, 0, false);
}

QJsonObject ZdScoreViewGoodWrong::saveState() const
{
    return {{"good", _good}, {"wrong", _wrong}, {"current", _current}, {"todo", _todo}};
}

void ZdScoreViewGoodWrong::loadState(const QJsonObject& state)
{
    // The counts go through their setters and so through the same limits. The two texts are stored
    // directly, and the top line is drawn once, after both are in.
    if (state.contains("good"))
        setGoodCount(toText(state["good"]));
    if (state.contains("wrong"))
        setWrongCount(toText(state["wrong"]));
    if (state.contains("current"))
        _current = toText(state["current"]).left(MAX_EXERCISE_TEXT);
    if (state.contains("todo"))
        _todo = toText(state["todo"]).left(MAX_EXERCISE_TEXT);
    showExercise();
}

void ZdScoreViewGoodWrong::showCount(const Row& row, int count, bool animate)
{
    if (!row.label)
        return;
    // Tween::from ends at the scale it finds, so a pop begun in the middle of another would settle
    // at too large a size.
    Tween::killTweensOf(row.holder, true);
    row.label->setText(QString::number(count));
    fitLabel(*row.label, COUNT_SIZE, _width - 2 * EDGE - ICON_ROOM);
    // Centred on the holder's origin, which makes the count grow from its middle.
    row.label->setPosition(-std::round(row.label->width() / 2), -std::round(row.label->height() / 2));
    if (animate)
        Tween::from(row.holder, POP_TIME, {.scale = POP_SCALE, .ease = Ease::backOut});
}

// "3" and "10" give "3 / 10"; an empty current text gives "10". Both texts start as "0", so a new
// card reads "0 / 0".
QString ZdScoreViewGoodWrong::exerciseText() const
{
    // Before its first exercise, or with none, a practice shows how many it has.
    return _current.isEmpty() ? _todo : _current + " / " + _todo;
}

void ZdScoreViewGoodWrong::showExercise()
{
    if (!_exercise)
        return;
    _exercise->setText(exerciseText());
    fitLabel(*_exercise, EXERCISE_SIZE, _width - 2 * EDGE);
    _exercise->setPosition(std::floor((_width - _exercise->width()) / 2),
                           std::floor((TOP_BAND - _exercise->height()) / 2) + 1);
}

void ZdScoreViewGoodWrong::destroy()
{
    // The tweens are ended while the rows still refer to their holders; afterwards there would be
    // nothing left to find them by.
    for (const Row& row : {_goodRow, _wrongRow})
        if (row.holder)
            Tween::killTweensOf(row.holder);
    _goodRow = {};
    _wrongRow = {};
    _exercise = {};
    removeChildren();
    graphics().clear();
}

} // namespace vistrel
