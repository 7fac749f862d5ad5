/*
 * Shows an answer, or a text in its place while it is hidden, in a dark field with a toggle button
 * beside it. Changes to the answer or its visibility are stored and then go through update(),
 * which sets text and icon and ends in placeText(). After destroy() the empty _label makes later
 * updates stop early.
 */
#include "widgets/ui/practice/ZdCounterView.h"

#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"
#include "widgets/ui/practice/FitText.h"

#include <cmath>

namespace vistrel {

namespace {

constexpr double EDGE = 4;
constexpr double BUTTON_SIZE = 27;
/// The button and the gaps on either side of it.
constexpr double BESIDE_FIELD = 38;
constexpr double TEXT_X = 3;

} // namespace

ZdCounterView::ZdCounterView(int width, int height, Ref<DisplayObject> iconRevealed, Ref<DisplayObject> iconHidden)
    : _width(width),
      _height(height),
      _iconRevealed(std::move(iconRevealed)),
      _iconHidden(std::move(iconHidden)),
      _fontSize(BaseStyles::fontSize24)
{
    DrawRoundedBox::drawContentBox(graphics(), {0, 0, double(width), double(height)},
                                   {.color = BaseStyles::colorBlue_15, .outlineColor = BaseStyles::colorBlue_50});
    // At a width of 138 the field runs from 4 to 104 and the button from 107 to 134, which leaves
    // 4 at the right edge.
    graphics().fillRect({EDGE, EDGE, width - BESIDE_FIELD, height - 2 * EDGE}, BaseStyles::colorBlueDark);

    _label = addChild(make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{.size = _fontSize,
                                                                       .color = BaseStyles::colorBlue_15,
                                                                       .width = width - BESIDE_FIELD,
                                                                       .autoSize = AutoSize::None,
                                                                       .align = TextAlign::Center}));
    _label->labelTextField()->setHeight(height - 2 * EDGE);
    _label->setX(TEXT_X);

    _button = addChild(make<ZdButton>({.width = BUTTON_SIZE, .onClick = {this, &ZdCounterView::toggle}}));
    _button->setPosition(width - EDGE - BUTTON_SIZE, std::floor((height - BUTTON_SIZE) / 2));
    // Has to come last: update() uses both the label and the button.
    update();
}

void ZdCounterView::setAnswer(const QString& answer)
{
    _answer = answer;
    update();
}

void ZdCounterView::setRevealed(bool revealed)
{
    _revealed = revealed;
    update();
}

void ZdCounterView::update()
{
    if (!_label)
        return;
    _label->setText(_revealed ? _answer : _hiddenText);
    // The icon shows what a click will do, so a revealed answer gets the icon for hiding. Without
    // an icon for the state, the button is left as it is.
    if (const auto& icon = _revealed ? _iconHidden : _iconRevealed)
        _button->addIcon(icon);
    placeText();
}

void ZdCounterView::setFontSize(double size)
{
    // Keeps the wanted size, not the shrunk one, so a short text after a long one returns to full
    // size.
    _fontSize = size;
    if (_label)
        placeText();
}

void ZdCounterView::placeText()
{
    // Fitting comes before measuring, because a smaller font changes the text's height. In a view
    // 40 high, a text of 29 gets y = floor(5.5) - 2 = 3.
    fitLabel(*_label, _fontSize, _width - BESIDE_FIELD - 2);
    const double textHeight = _label->labelTextField()->textHeight();
    _label->setY(std::floor((_height - textHeight) / 2) - 2);
}

void ZdCounterView::toggle()
{
    setRevealed(!_revealed);
}

void ZdCounterView::destroy()
{
    if (_label)
        _label->destroy();
    if (_button)
        _button->destroy();
    // Emptied because update() and setFontSize() test _label, and a second destroy() tests both.
    _label = {};
    _button = {};
    _iconRevealed = {};
    _iconHidden = {};
    removeChildren();
}

} // namespace vistrel
