/*
 * Lays out a score, and optionally a name above it, on a coloured block. A new text is set, fitted
 * to the card's width and then placed by its measured size, in that order. The name's height also
 * decides where the block begins, so a new name redraws the background, while a new score leaves
 * it alone.
 */
#include "widgets/ui/practice/ZdScoreView.h"

#include "core/style/BaseStyles.h"
#include "core/util/text/LocaleNumbers.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/practice/FitText.h"

#include <cmath>

namespace vistrel {

namespace {

constexpr double INSET = 10;
constexpr double NAME_BAND = 32;
constexpr double SCORE_SIZE = BaseStyles::fontSize24;

/// Half of the free space, in whole pixels.
double centred(double room, double size)
{
    return std::floor((room - size) / 2);
}

} // namespace

ZdScoreView::ZdScoreView(double width, double height, const QString& name) : _width(width), _height(height), _name(name)
{
    setMouseChildren(false);
    if (!name.isEmpty()) {
        _nameLabel = addChild(make<ZdLabelSizeColor>(name, BaseStyles::fontSize14));
        setPlayerName(name);
    }
    _scoreLabel = addChild(make<ZdLabelSizeColor>(QString(), SCORE_SIZE, BaseStyles::colorWhite));
    drawBackground();
    setScore(0);
}

void ZdScoreView::setScore(double score)
{
    _score = score;
    if (!_scoreLabel)
        return;
    _scoreLabel->setText(LocaleNumbers::format(score));
    fitLabel(*_scoreLabel, SCORE_SIZE, _width - 2 * INSET);
    placeScore();
}

void ZdScoreView::setPlayerName(const QString& name)
{
    // Returns before the name is stored, so playerName() stays empty on a card made without one.
    if (!_nameLabel)
        return;
    _name = name;
    _nameLabel->setText(name);
    fitLabel(*_nameLabel, BaseStyles::fontSize14, _width - 4);
    _nameLabel->setPosition(centred(_width, _nameLabel->width()), centred(NAME_BAND, _nameLabel->height()));
    drawBackground();
}

void ZdScoreView::setActive(bool active)
{
    _active = active;
    drawBackground();
}

void ZdScoreView::drawBackground()
{
    const Rgb color = _active ? BaseStyles::defaultColorYellow : BaseStyles::defaultColorBlue;
    // With a name label 20 high on a card of 100, the block runs from 30 to 90.
    const double top = INSET + (_nameLabel ? _nameLabel->height() : 0);
    graphics().clear();
    DrawRoundedBox::drawContentBox(graphics(), {0, 0, _width, _height}, {.outlineColor = color});
    graphics().fillRect({INSET, top, _width - 2 * INSET, _height - INSET - top}, color);
}

void ZdScoreView::placeScore()
{
    const double labelHeight = _scoreLabel->height();
    // Under a name, the score is centred between the name band and the lower inset. On a card 100
    // high, a label of 30 lands at 32 + floor(28 / 2) = 46; without a name it lands at floor(70 /
    // 2) = 35.
    const double y =
        _nameLabel ? NAME_BAND + centred(_height - NAME_BAND - INSET, labelHeight) : centred(_height, labelHeight);
    _scoreLabel->setPosition(centred(_width, _scoreLabel->width()), y);
}

void ZdScoreView::destroy()
{
    for (const auto& label : {_nameLabel, _scoreLabel})
        if (label)
            label->destroy();
    // With the references empty, later calls of setScore() and setPlayerName() leave before they
    // touch a label.
    _nameLabel = {};
    _scoreLabel = {};
    removeChildren();
}

} // namespace vistrel
