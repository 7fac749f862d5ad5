/*
 * Draws one tile: a rounded box, a letter and a word whose parts in parentheses are underlined.
 * The constructor cuts the word with cutWord(), joins the parts into one text and keeps the marked
 * ranges to underline afterwards. letterY() gives the letter's place for both states, so the
 * constructor and toggleWord() agree.
 */
#include "tools/soundboard/SoundboardTile.h"

#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "tools/soundboard/SoundboardWord.h"
#include "widgets/draw/DrawRoundedBox.h"

#include <cmath>

namespace vistrel {

namespace {

constexpr double LETTER_SIZE = 40, WORD_SIZE = 18;
constexpr double LETTER_TOP = 2, WORD_BOTTOM = 6, WORD_INSET = 4;
constexpr Duration FADE = 0.3s;

Ref<TextField> centred(const QString& text, double size, bool bold)
{
    return make<TextField>(TextField::Options{.text = text,
                                              .format = {.font = bold ? "Ubuntu_Bold" : "Ubuntu_Medium",
                                                         .size = size,
                                                         .color = 0x1D2630,
                                                         .align = TextAlign::Center},
                                              .width = SoundboardTile::SIZE.width(),
                                              .height = std::ceil(size * 1.4),
                                              .mouseEnabled = false});
}

} // namespace

SoundboardTile::SoundboardTile(const QString& letter, const QString& word, const QString& soundName)
    : letter(letter), word(word), soundName(soundName)
{
    setBackgroundColor(FILL);
    _letter = addChild(centred(letter, LETTER_SIZE, true));
    _letter->setTextColor(OUTLINE);
    QString shown;
    std::vector<std::pair<int, int>> underlined;
    // For ta(x)i the text becomes taxi and the underlined range is 2 to 3, the end not included.
    for (const WordPart& part : cutWord(word)) {
        if (part.marked)
            underlined.emplace_back(int(shown.size()), int(shown.size() + part.text.size()));
        shown += part.text;
    }
    // The room is 87 - 2 * 4 = 79 px; a word measuring 100 goes from size 18 to floor(14.2) = 14.
    _word = addChild(centred(shown, WORD_SIZE, false));
    // A long word is set smaller rather than cut off at the tile's edge.
    if (const double width = _word->textWidth(); width > SIZE.width() - 2 * WORD_INSET)
        _word->setTextFormat({.size = std::floor(WORD_SIZE * (SIZE.width() - 2 * WORD_INSET) / width)});
    // Empty parentheses give an empty range, which is skipped.
    for (const auto& [begin, end] : underlined)
        if (end > begin)
            _word->setTextFormat({.underline = true}, begin, end);
    _word->setY(SIZE.height() - WORD_BOTTOM - _word->height());
    _letter->setY(letterY(true));
    setButtonMode(true);
    setMouseChildren(false);
}

double SoundboardTile::letterY(bool wordVisible) const
{
    // With the word hidden, a field 56 high goes to round(13.5) = 14.
    return wordVisible ? LETTER_TOP : std::round((SIZE.height() - _letter->height()) / 2);
}

void SoundboardTile::toggleWord(bool visible)
{
    Tween::to(_word, FADE, {.alpha = visible ? 1 : 0});
    Tween::to(_letter, FADE, {.y = letterY(visible)});
}

void SoundboardTile::setBackgroundColor(Rgb color)
{
    // Clears first, as drawing adds to what is there. The half pixel puts the 1 px outline on
    // whole pixels and makes the box reach 88 by 84, the cell size of the board.
    graphics().clear();
    DrawRoundedBox::doDraw(graphics(), {0.5, 0.5, SIZE.width(), SIZE.height()},
                           {.color = OUTLINE, .borderWidth = 1, .fillColor = color, .rounding = 10});
}

void SoundboardTile::destroy()
{
    // Fades from toggleWord() may still be running on the fields, so they are ended before the
    // fields are destroyed.
    for (const auto& field : {_letter, _word})
        if (field) {
            Tween::killTweensOf(field);
            field->destroy();
        }
    removeChildren();
}

} // namespace vistrel
