/*
 * Drives one score board: the digits, the editable name and the plus and minus buttons found
 * inside a picture. Every score change runs through setScore, which stores the number, writes it
 * and fits it to the display; names are fitted in the same way when set and when typed. The sizes
 * and tops read from the picture at construction are the base of each fitting, so they must be
 * read before the first score is set.
 */
#include "tools/scorebord/ScoreWidget.h"

#include "platform/events/InputEvents.h"
#include "platform/library/MovieClip.h"
#include "platform/text/TextField.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vistrel {

namespace {

/// Room kept free on the display beside the digits.
constexpr double SCORE_MARGIN = 10;
/// Room kept free in the name field beside the name, and the smallest letters a long name gets.
constexpr double TEAM_MARGIN = 6, SMALLEST_TEAM_SIZE = 12;

} // namespace

ScoreWidget::ScoreWidget(Ref<MovieClip> picture) : _picture(std::move(picture))
{
    addChild(_picture);
    _scoreText = _picture->find<TextField>("scoreText");
    // The header's default size serves only when the picture's text format names none.
    _scoreSize = _scoreText->getTextFormat().size.value_or(_scoreSize);
    _scoreTop = _scoreText->y();
    _teamText = _picture->find<TextField>("teamText");
    _teamText->setType(TextFieldType::Input);
    _teamText->setMultiline(false);
    _teamSize = _teamText->getTextFormat().size.value_or(_teamSize);
    _teamTop = _teamText->y();
    _teamText->addEventListener(Event::CHANGE, {this, [this](Event&) { fitTeamText(); }});
    for (const char* button : {"scoreMin", "scorePlus"})
        _picture->find<Sprite>(button)->setButtonMode(true);
    activateListeners(true);
    setScore(0);
}

void ScoreWidget::setScore(int score)
{
    _score = score;
    _scoreText->setText(QString::number(score));
    // A long score gets smaller digits rather than losing some of them at the display's edge.
    _scoreText->applyFormat({.size = _scoreSize});
    _scoreText->setY(_scoreTop);
    const double room = _scoreText->width() - SCORE_MARGIN;
    const double fullHeight = _scoreText->textHeight();
    if (const double width = _scoreText->textWidth(); width > room) {
        // The size shrinks in proportion and is rounded down: with room for 200 and digits 250
        // wide at size 110, it becomes 88.
        _scoreText->applyFormat({.size = std::floor(_scoreSize * room / width)});
        // Moves the field down by half the height lost, so smaller digits stay centred where the
        // full-size ones stood.
        _scoreText->setY(_scoreTop + (fullHeight - _scoreText->textHeight()) / 2);
    }
}

void ScoreWidget::setTeamText(const QString& text)
{
    _teamText->setText(text);
    fitTeamText();
}

// A long name gets smaller letters rather than running past the field's edge, as it is typed too.
void ScoreWidget::fitTeamText()
{
    _teamText->applyFormat({.size = _teamSize});
    _teamText->setY(_teamTop);
    const double room = _teamText->width() - TEAM_MARGIN;
    const double fullHeight = _teamText->textHeight();
    if (const double width = _teamText->textWidth(); width > room) {
        // A name three times too wide at size 30 would need size 10 and gets 12 instead, so it can
        // still be wider than the field.
        _teamText->applyFormat({.size = std::max(SMALLEST_TEAM_SIZE, std::floor(_teamSize * room / width))});
        _teamText->setY(_teamTop + (fullHeight - _teamText->textHeight()) / 2);
        // Once the whole name fits, any scrolling left from typing is undone so that its beginning
        // shows. A name that is still too wide keeps its scroll position.
        if (_teamText->textWidth() <= room)
            _teamText->setScrollH(0);
    }
}

QString ScoreWidget::teamText() const
{
    return _teamText->text();
}

void ScoreWidget::setBorderFrame(int frame)
{
    _picture->find<MovieClip>("colors")->gotoAndStop(frame);
}

void ScoreWidget::plus(MouseEvent& event)
{
    event.stopPropagation();
    // At the largest int the score stays put, because adding one would overflow, which is
    // undefined for signed numbers.
    setScore(_score < std::numeric_limits<int>::max() ? _score + 1 : _score);
}

void ScoreWidget::minus(MouseEvent& event)
{
    event.stopPropagation();
    setScore(_score > std::numeric_limits<int>::min() ? _score - 1 : _score);
}

void ScoreWidget::activateListeners(bool state)
{
    // After destroy there is no picture left to find the buttons in.
    if (!_picture)
        return;
    _picture->find<Sprite>("scorePlus")->setEventListener(state, MouseEvent::MOUSE_DOWN, {this, &ScoreWidget::plus});
    _picture->find<Sprite>("scoreMin")->setEventListener(state, MouseEvent::MOUSE_DOWN, {this, &ScoreWidget::minus});
}

QJsonObject ScoreWidget::saveState() const
{
    return {{"score", _score}, {"text", teamText()}};
}

void ScoreWidget::destroy()
{
    // The listeners have to go while the picture is still held, as the buttons are looked up
    // through it.
    activateListeners(false);
    if (_picture)
        _picture->removeFromParent();
    _picture = {};
}

} // namespace vistrel
