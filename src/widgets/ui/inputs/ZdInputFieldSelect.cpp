/*
 * Paints the closed face of a drop-down and answers the pointer on it. The constructor adds the
 * pictures before the layout, because updateDisplayState() measures them to find the room left for
 * the text; setText() and setIconIndex() run that layout again. draw() repaints only the frame, in
 * the colour that the pointer state calls for. The pointer is heard only while there is a click
 * callback.
 */
#include "widgets/ui/inputs/ZdInputFieldSelect.h"

#include "core/style/BaseStyles.h"

namespace vistrel {

namespace {

constexpr double INSET = 4;
constexpr double TEXT_TOP = 5;
constexpr double TAB_AREA_WIDTH = 27;
constexpr double TAB_WIDTH = 25;
constexpr double DIVIDER_MARGIN = 2;

} // namespace

ZdInputFieldSelect::ZdInputFieldSelect(const Options& options)
    : _label(options.text),
      _size(options.width, options.height),
      _hasTab(options.drawIconBackground),
      _onClick(options.onClick),
      _rightImage(options.rightImage)
{
    const TextFormat inputStyle{.font = BaseStyles::defaultFont, .size = 12, .color = BaseStyles::colorTextInput};
    _field = addChild(make<TextField>({.format = options.style.value_or(inputStyle).with({.align = options.align})}));
    showLeftImage(options.leftImage);
    if (_rightImage)
        addChild(_rightImage);
    ZdInputFieldSelect::activateListeners(options.addListeners);
    updateDisplayState();
    showOut();
}

void ZdInputFieldSelect::setText(const QString& text)
{
    _label = text;
    updateDisplayState();
}

void ZdInputFieldSelect::setIconIndex(int index)
{
    showLeftImage(index >= 0 && index < std::ssize(_leftImages) ? _leftImages[index] : nullptr);
    updateDisplayState();
}

void ZdInputFieldSelect::showLeftImage(const Ref<DisplayObject>& image)
{
    removeChild(std::exchange(_leftImage, image));
    if (image)
        addChild(image);
}

double ZdInputFieldSelect::rightAreaWidth() const
{
    return !_rightImage ? 0 : _hasTab ? TAB_AREA_WIDTH : _rightImage->width();
}

// With a width of 100, a left picture of 16 and a tab, the text starts at 20 and is 100 - 8 - 20 -
// 27 = 45 wide. A long label loses one character per pass until the field has nothing left to
// scroll, but keeps at least one.
void ZdInputFieldSelect::updateDisplayState()
{
    const double left = _leftImage ? _leftImage->width() + INSET : 0;
    // Each layout starts from the whole label, since the field may still hold a shortened one.
    _field->setText(_label);
    _field->setPosition(std::max(left, INSET), TEXT_TOP);
    _field->setSize(_size.width() - 2 * INSET - left - rightAreaWidth(), _size.height() - 2 * INSET);
    // A text too long for the face ends in an ellipsis rather than in half a letter.
    for (qsizetype kept = _label.size() - 1; kept > 0 && _field->maxScrollH() > 0; --kept)
        _field->setText(_label.left(kept) + QChar(0x2026));
    if (!_rightImage)
        return;
    // A picture 15 wide on the tab of a face of 100 starts at 100 - (27 + 15) / 2 = 79, the middle
    // of its area. Without a tab the area is as wide as the picture, which then stands flush
    // right.
    _rightImage->setX(_size.width() - (rightAreaWidth() + _rightImage->width()) / 2);
    if (_hasTab)
        _rightImage->setY(std::floor((_size.height() - _rightImage->height()) / 2));
}

void ZdInputFieldSelect::draw(Rgb color)
{
    const auto fillBox = [this](const QRectF& box, Rgb fill) {
        graphics().beginFill(fill);
        graphics().drawRoundRect(box.x(), box.y(), box.width(), box.height(), 2 * BaseStyles::cornerStyle2);
        graphics().endFill();
    };
    const QRectF box({}, _size);
    graphics().clear();
    // The white box is one unit smaller on each side and so leaves an outline. The tab has to
    // follow it, or the white would cover the tab.
    fillBox(box, color);
    fillBox(box.adjusted(1, 1, -1, -1), BaseStyles::colorWhite);
    if (_hasTab)
        fillBox(box.adjusted(box.width() - TAB_WIDTH, 0, 0, 0), color);
    else if (_rightImage)
        graphics().fillRect({box.width() - rightAreaWidth(), DIVIDER_MARGIN, 1, box.height() - 2 * DIVIDER_MARGIN},
                            color);
}

void ZdInputFieldSelect::showOn()
{
    draw(BaseStyles::defaultColorYellow);
}

void ZdInputFieldSelect::showOut()
{
    draw(BaseStyles::defaultColorBlue);
}

void ZdInputFieldSelect::onPress(MouseEvent& event)
{
    event.stopPropagation();
    showOn();
}

void ZdInputFieldSelect::onRelease()
{
    showOn();
    _onClick();
}

void ZdInputFieldSelect::activateListeners(bool state)
{
    // Once destroy() has dropped the callback, a call with true attaches nothing.
    state = state && _onClick;
    setEventListener(state, MouseEvent::MOUSE_DOWN, {this, &ZdInputFieldSelect::onPress});
    setEventListener(state, MouseEvent::MOUSE_OVER, {this, &ZdInputFieldSelect::showOn});
    setEventListener(state, MouseEvent::MOUSE_OUT, {this, &ZdInputFieldSelect::showOut});
    setEventListener(state, MouseEvent::MOUSE_UP, {this, &ZdInputFieldSelect::onRelease});
}

void ZdInputFieldSelect::destroy()
{
    ZdInputFieldSelect::activateListeners(false);
    _onClick = {};
    _leftImage = _rightImage = {};
    _leftImages.clear();
    graphics().clear();
    removeChildren();
}

} // namespace vistrel
