/*
 * Sets a text along a circle by giving each character a sprite of its own, moved and turned into
 * place. draw() builds all the letters anew under one holder, and width() and height() measure
 * what it left there, so both are 0 before the first call.
 */
#include "widgets/ui/labels/ZdCurvedLabel.h"

#include "core/style/BaseStyles.h"
#include "platform/text/TextField.h"

#include <QTextBoundaryFinder>
#include <QtMath>

namespace vistrel {

namespace {

constexpr Rgb DEBUG_CIRCLE_COLOR = 0xFF0000;
constexpr Rgb DEBUG_LETTER_COLOR = 0xFF00FF;

// Relies on makeLetter() adding the text field as the first child. The gutter is taken off so that
// the letters don't stand too far apart.
double advanceOf(const Sprite& letter)
{
    return letter.getChildAt(0)->width() - TextField::GUTTER;
}

} // namespace

// The circle kept here runs through the middle of the letters: a radius of 200 with size 12 gives
// 206.
ZdCurvedLabel::ZdCurvedLabel(const QString& text, double radius, bool faceInward,
                             const std::optional<TextFormat>& format)
    : _text(text),
      _format(format.value_or(TextFormat{.font = BaseStyles::defaultFont, .align = TextAlign::Center})),
      // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the standard format has a size
      _radius(radius + std::trunc(*TextFormat::standard().with(_format).size) / 2),
      _faceInward(faceInward)
{}

void ZdCurvedLabel::draw()
{
    if (_text.isEmpty())
        return;
    removeChild(_letters);
    _letters = addChild(make<Sprite>());

    std::vector<Ref<Sprite>> letters;
    double totalWidth = 0;
    // Splitting by grapheme keeps surrogate pairs and combining marks in one letter.
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, _text);
    for (qsizetype begin = 0; characters.toNextBoundary() > 0; begin = characters.position()) {
        letters.push_back(_letters->addChild(makeLetter(_text.mid(begin, characters.position() - begin))));
        totalWidth += advanceOf(*letters.back());
    }

    const double side = _faceInward ? 1 : -1;
    double along = -totalWidth / 2;
    for (const auto& letter : letters) {
        // Arc length over radius gives radians, taken at the middle of the letter. Two letters 20
        // wide on a radius of 200 stand at -0.05 and 0.05, about 2.9 degrees either side of the
        // centre.
        const double angle = (along + advanceOf(*letter) / 2) / _radius;
        along += advanceOf(*letter);
        letter->setPosition(_radius * std::sin(angle), side * _radius * std::cos(angle));
        letter->setRotation(-side * qRadiansToDegrees(angle));
    }
    if (_debug) {
        _letters->graphics().lineStyle(1, DEBUG_CIRCLE_COLOR);
        _letters->graphics().drawCircle(0, 0, _radius);
    }
}

Ref<Sprite> ZdCurvedLabel::makeLetter(const QString& character) const
{
    auto letter = make<Sprite>();
    const auto field =
        letter->addChild(make<TextField>({.text = character, .format = _format, .autoSize = AutoSize::Left}));
    // Centred on the sprite's origin, the letter turns about its own middle.
    field->setPosition(-field->width() / 2, -field->height() / 2);
    field->setBorder(_debug);
    field->setBorderColor(DEBUG_LETTER_COLOR);
    return letter;
}

// Goes letter by letter, because the debug circle is drawn on their holder and would otherwise
// count.
QRectF ZdCurvedLabel::extent() const
{
    QRectF bounds;
    if (_letters) {
        for (const auto& letter : _letters->children())
            bounds |= (letter->matrix() * matrix()).mapRect(letter->getBounds());
    }
    return bounds;
}

void ZdCurvedLabel::destroy()
{
    _letters.reset();
    removeChildren();
}

} // namespace vistrel
