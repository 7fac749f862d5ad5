/*
 * Shows a word with a gap as three text fields in a row, centred on x = 0, with a drawn box for
 * the open gap. setWoord() and showWord() only change the state and then call layout(), which
 * works out texts, widths and positions from scratch. layout() reads the options and the good
 * value, so these must be set before either call.
 */
#include "tools/ofof/views/dropContainer.h"

#include "platform/display/Shape.h"
#include "platform/text/TextField.h"

namespace vistrel {

namespace {

constexpr double FONT_SIZE = 54;
constexpr double BOX_HEIGHT = 66;
constexpr double BOX_PADDING = 8;
constexpr Rgb WORD_COLOUR = 0x1D3557;
constexpr Rgb FILLED_COLOUR = 0x54AE03;
constexpr Rgb BOX_COLOUR = 0x2266AF;

Ref<TextField> wordField(Rgb colour)
{
    return make<TextField>(
        TextField::Options{.format = {.font = "RidaveRA_New_Bold", .size = FONT_SIZE, .color = colour},
                           .width = 10,
                           .height = BOX_HEIGHT,
                           .autoSize = AutoSize::Left,
                           .mouseEnabled = false});
}

} // namespace

dropContainer::dropContainer()
{
    // Added first so that it lies behind the letters.
    _box = addChild(make<Shape>());
    _before = addChild(wordField(WORD_COLOUR));
    _gap = addChild(wordField(FILLED_COLOUR));
    _after = addChild(wordField(WORD_COLOUR));
    setMouseChildren(false);
}

void dropContainer::setWoord(const QString& word)
{
    _word = word;
    // Opens the gap again, even if the previous word was shown filled.
    _filled = false;
    layout();
}

void dropContainer::showWord()
{
    _filled = true;
    layout();
}

QString dropContainer::shownText() const
{
    QString text = _word;
    if (const auto at = text.indexOf('_'); at >= 0 && _filled)
        text.replace(at, 1, _goodValue);
    return text;
}

void dropContainer::layout()
{
    // "b_k" splits into "b" and "k". Without "_" the whole word goes into the first field and the
    // gap takes no width.
    const auto at = _word.indexOf('_');
    _before->setText(at < 0 ? _word : _word.left(at));
    _after->setText(at < 0 ? QString() : _word.mid(at + 1));
    _gap->setText(_filled ? _goodValue : QString());
    _box->graphics().clear();
    const bool hasGap = at >= 0;
    // An empty gap is as wide as the widest spelling offered for it, and never narrower than one letter; a filled one
    // closes round its letters, so the word reads whole.
    double widest = FONT_SIZE * 0.5;
    // The gap field itself serves as the ruler here, so its text is overwritten. Setting it again
    // after the loop keeps the good value from showing in an open gap.
    for (const QString& option : _options + QStringList{_goodValue}) {
        _gap->setText(option);
        widest = std::max(widest, _gap->textWidth());
    }
    _gap->setText(_filled ? _goodValue : QString());
    // The least width of an open gap is 27 + 2 * 8 = 43.
    const double gapWidth = !hasGap ? 0 : _filled ? _gap->textWidth() : widest + 2 * BOX_PADDING;
    const double width = _before->textWidth() + gapWidth + _after->textWidth();
    // With widths 30, 43 and 27 the row is 100 wide: the word starts at -50, the gap at -20 and
    // the rest at 23.
    double x = -width / 2;
    // Shifted by the gutter so that the letters, not the field's edge, start at x.
    _before->setPosition(x - TextField::GUTTER, 0);
    x += _before->textWidth();
    if (hasGap) {
        if (!_filled) {
            auto& graphics = _box->graphics();
            graphics.lineStyle(3, BOX_COLOUR);
            graphics.beginFill(0xFFFFFF);
            graphics.drawRoundRect(x + 2, 4, gapWidth - 4, BOX_HEIGHT - 4, 14, 14);
            graphics.endFill();
        }
        _gap->setPosition(x - TextField::GUTTER, 0);
        x += gapWidth;
    }
    _after->setPosition(x - TextField::GUTTER, 0);
}

void dropContainer::destroy()
{
    removeChildren();
    Sprite::destroy();
}

} // namespace vistrel
