/*
 * Draws and runs a push button made of a background, a label, pictures and an icon. Changes to
 * content or size mostly go through updateDisplayState(), which shares out the width, fits the
 * label and ends in reDraw(); changes of look go to reDraw() without a new layout. Pointer events
 * arrive through the button's own listeners or through outside calls to doOver(), doOut(),
 * doDown() and doUp(), and a click counts only while the button is both armed and enabled. After
 * destroy(), layout and redrawing do nothing.
 */
#include "widgets/ui/buttons/ZdButton.h"

#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/graphics/Geometry.h"
#include "platform/text/TextField.h"
#include "widgets/assets/ZdVectorToBitmap.h"

#include <QTextBoundaryFinder>

#include <cmath>

namespace vistrel {

namespace {

constexpr double LABEL_MARGIN = 4;
constexpr double AMPLE_WIDTH = 1000;
/// A label of at most this many characters is never shortened.
constexpr int SHORT_LABEL = 6;

// Rounds down to a whole unit. The result is negative for something larger than its room: 31 in 22
// gives -5, so it sticks out at both ends.
double centred(double size, double room)
{
    return std::floor((room - size) / 2);
}

void layOver(ButtonStyle& style, const ButtonStyle& changes)
{
    for (const auto color :
         {&ButtonStyle::outColor, &ButtonStyle::outTextColor, &ButtonStyle::overColor, &ButtonStyle::overTextColor,
          &ButtonStyle::disabledColor, &ButtonStyle::disabledTextColor}) {
        if (changes.*color)
            style.*color = changes.*color;
    }
}

// Every colour is set here, and layOver() never clears one. That is why reDraw() can take the
// background colour without checking it.
constexpr ButtonStyle DEFAULT_STYLE{
    .outColor = BaseStyles::defaultButtonBackgroundColor,
    .outTextColor = BaseStyles::defaultButtonTextColor,
    .overColor = BaseStyles::defaultButtonBackgroundColorOver,
    .overTextColor = BaseStyles::defaultButtonTextColor,
    .disabledColor = BaseStyles::defaultButtonBackgroundColorDisabled,
    .disabledTextColor = BaseStyles::defaultButtonTextColorDisabled,
};

} // namespace

ZdButton::ZdButton() : ZdButton(Options{}) {}

ZdButton::ZdButton(const Options& options)
    : _background(addChild(make<Sprite>())),
      _onClick(options.onClick),
      _labelText(options.label),
      _format{.font = options.fontName, .size = options.fontSize, .bold = options.fontBold, .align = options.align},
      _style(DEFAULT_STYLE),
      _width(options.width),
      _height(options.height),
      _labelY(options.labelY),
      _autoSizePadding(options.autoSizePadding),
      _autoSize(options.autoSize),
      _multiLine(options.multiLine),
      _wordWrap(options.wordWrap),
      _callbackOnMouseUp(options.callbackOnMouseUp),
      _okToBitmap(options.okToBitmap),
      _redrawOnClick(options.redrawOnClick),
      _detectMouseOver(options.detectMouseOver)
{
    // The button as a whole is the target of the pointer, whichever of its parts lies beneath it.
    setMouseChildren(false);
    layOver(_style, options.style);
    if (!_labelText.isEmpty())
        makeLabelField();
    if (options.leftImage)
        _leftImage = addChild(shownForm(options.leftImage));
    if (options.rightImage)
        _rightImage = addChild(shownForm(options.rightImage));
    if (options.addListeners)
        ZdButton::activateListeners(true);
    // A subclass's constructor can measure the button. Its overrides are reached by onConstructed().
    addIcon(options.icon);
}

// A plain ZdButton was laid out and drawn by its constructor. Only a subclass needs this second
// pass, in which its overrides take part.
void ZdButton::onConstructed()
{
    if (typeid(*this) != typeid(ZdButton))
        updateDisplayState();
}

void ZdButton::makeLabelField()
{
    if (_label)
        return;
    _label = addChild(make<TextField>({.text = _labelText,
                                       .format = _format,
                                       .autoSize = AutoSize::Left,
                                       .multiline = _multiLine,
                                       .wordWrap = _multiLine && _wordWrap}));
    // The width given in the options is replaced here; an icon placed later adds its own room on
    // top.
    if (_autoSize)
        _width = _label->width() + _autoSizePadding;
}

void ZdButton::setLabelText(const QString& text, bool updateDisplay)
{
    if (isDestroyed())
        return;
    const double fitted = _autoSize && _label ? _label->width() : 0;
    _labelText = text;
    if (_autoSize && _label) {
        // A button that fits its label grows or shrinks with a new one.
        showLabelText(text);
        // Only the difference is added, so the padding and the room taken by an icon are kept: a
        // label that grows from 60 to 75 takes a button from 110 to 125.
        _width += _label->width() - fitted;
    }
    makeLabelField();
    if (updateDisplay)
        updateDisplayState();
    else
        _label->setText(text);
}

// Gives the text as it is shown, so a shortened label comes back with its dots. The full text
// stays in _labelText.
QString ZdButton::getButtonText() const
{
    return _label ? _label->text() : QString();
}

// The label takes the size at once, but its place and its shortening wait for the next
// updateDisplayState().
void ZdButton::setFontSize(double size)
{
    _format.size = size;
    if (_label)
        _label->applyFormat(_format);
}

// While it is set, this format is applied to the label in place of _format, and with that in place
// of the text colour of the current state.
void ZdButton::setTextAll(std::optional<TextFormat> format)
{
    _textAll = std::move(format);
    updateDisplayState();
}

// Leaves the arming alone. fire() asks for both, so a button enabled while disarmed still does not
// answer.
void ZdButton::setButtonEnabled(bool enabled)
{
    _enabled = enabled;
    setButtonMode(enabled);
    restyle();
}

void ZdButton::setChecked(bool checked)
{
    _checked = checked;
    // Checking keeps the current state, so a disabled button still looks disabled. Unchecking
    // returns to the look at rest, even under the pointer.
    if (checked)
        reDraw(_state);
    else
        restyle();
}

void ZdButton::setOnClick(Callback<void()> onClick)
{
    if (isDestroyed())
        return;
    // Disarming first also ends an over look. The button is armed afterwards whether or not it was
    // before.
    activateListeners(false);
    _onClick = std::move(onClick);
    activateListeners(true);
}

void ZdButton::setUseMouseInputControler(bool use)
{
    _useRouter = use;
    // With its own listeners gone, the button reacts only to outside calls of its pointer methods.
    // Handing control back restores the listeners only if it is armed.
    listenItself(_armed && !use);
}

void ZdButton::setStyle(const ButtonStyle& style)
{
    layOver(_style, style);
    restyle();
}

void ZdButton::setStyleBackgroundObject(const BackgroundObjects& objects)
{
    if (isDestroyed())
        return;
    // Has to be set before the next line, since shownForm() reads it to decide whether to make
    // copies.
    _okToBitmap = objects.okToBitmap.value_or(_okToBitmap);
    _backgroundObjects = {shownForm(objects.out), shownForm(objects.over), shownForm(objects.disabled)};
    _background->graphics().clear();
    showBackgroundObject();
}

void ZdButton::setRadius(double radius)
{
    _radius = radius;
    restyle();
}

void ZdButton::setLeftIsRound(bool round)
{
    _leftIsRound = round;
    restyle();
}

void ZdButton::setRightIsRound(bool round)
{
    _rightIsRound = round;
    restyle();
}

void ZdButton::setBorderVisible(bool visible)
{
    _borderVisible = visible;
    restyle();
}

void ZdButton::setBorderColor(Rgb color)
{
    _borderColor = color;
    restyle();
}

bool ZdButton::backGroundVisible() const
{
    return _background && _background->alpha() == 1;
}

void ZdButton::setBackGroundVisible(bool visible)
{
    // Redrawing does not touch the alpha, so a hidden background stays hidden through changes of
    // state.
    if (_background)
        _background->setAlpha(visible ? 1 : 0);
}

void ZdButton::addIcon(const Ref<DisplayObject>& icon)
{
    addIcon(icon, {});
}

void ZdButton::addIcon(const Ref<DisplayObject>& icon, const IconOptions& options)
{
    if (isDestroyed())
        return;
    removeChild(_icon);
    removeChild(_iconOptions.checkedIcon);
    _icon = icon;
    _iconOptions = icon ? options : IconOptions{};
    _iconWidth = 0;
    if (icon) {
        // A width that is given counts as the icon's room even where the icon is wider.
        _iconWidth = options.minIconWidth != 0 ? options.minIconWidth : icon->width();
        placeIcons();
        addChild(icon);
        if (options.checkedIcon)
            addChild(options.checkedIcon)->setVisible(false);
    }
    updateDisplayState();
}

void ZdButton::placeIcons()
{
    // The names are bound in the order in which IconOptions declares its members. Reordering
    // members of like type there would swap their meaning here without an error.
    const auto& [checkedIcon, autoPositioning, column, toggles, atRight] = _iconOptions;
    if (autoPositioning) {
        const auto place = [&](DisplayObject& icon, double width) {
            icon.setPosition(atRight ? _width - width : centred(width, _width), centred(icon.height(), _height));
        };
        place(*_icon, _iconWidth);
        if (checkedIcon)
            place(*checkedIcon, checkedIcon->width());
        return;
    }

    // An icon 16 wide in a column of 30 stands 7 in from the column's edge: at 7 on the left, or
    // at 110 - 30 + 7 = 87 on the right of a button 110 wide.
    const double inColumn = centred(_icon->width(), column);
    double x = column != 0 ? inColumn : _iconGap;
    // Has to come before the position at the right is worked out, which counts from the new width.
    if (_autoSize)
        _width += _iconGap + _iconWidth + (atRight ? 0 : x);
    if (atRight)
        x = column != 0 ? _width - column + inColumn : _width - _iconGap - _iconWidth;
    _icon->setPosition(x, centred(_icon->height(), _height));
    if (checkedIcon)
        checkedIcon->setPosition(_icon->position());
}

void ZdButton::setRightImage(const Ref<DisplayObject>& image)
{
    if (isDestroyed())
        return;
    removeChild(_rightImage);
    _rightImage = shownForm(image);
    if (_rightImage)
        addChild(_rightImage);
    updateDisplayState();
}

void ZdButton::setPositionRightImage(bool position)
{
    _positionRightImage = position;
    updateDisplayState();
}

void ZdButton::setLeftImageArray(const std::vector<Ref<DisplayObject>>& images)
{
    if (isDestroyed() || images.empty())
        return;
    for (const auto& image : std::exchange(_leftImages, {}))
        removeChild(image);
    // The pictures lie on one another at the middle of the button, and setLeftSelectedImage()
    // shows one of them. An empty list has returned above and leaves the old pictures in place.
    for (const auto& image : images) {
        const auto shown = addChild(shownForm(image));
        shown->setPosition(centred(shown->width(), _width), centred(shown->height(), _height));
        _leftImages.push_back(shown);
    }
    setLeftSelectedImage(0);
    updateDisplayState();
}

// An index outside the list hides every picture and leaves _leftSelectedImage as it was.
void ZdButton::setLeftSelectedImage(int index)
{
    for (int entry = 0; entry < leftImageArrayCount(); ++entry) {
        _leftImages[entry]->setVisible(entry == index);
        if (entry == index)
            _leftSelectedImage = index;
    }
}

Ref<DisplayObject> ZdButton::shownForm(const Ref<DisplayObject>& picture) const
{
    if (!picture || !useBitmaps || !_okToBitmap)
        return picture;
    const auto screen = Stage::main();
    // The copy is scaled by the picture's placement when shown, so it needs that many more pixels:
    // a pixel ratio of 2 and a scale of 1.5 give 3 at a scaleFactor of 1. The larger of the two
    // scales serves both directions.
    const double density = scaleFactor * (screen ? screen->pixelRatio() : 1) *
                           std::max(std::abs(picture->scaleX()), std::abs(picture->scaleY()));
    // The copy is made of the bare drawing, and takes over the picture's tint and placement.
    const QTransform placement = picture->matrix();
    picture->setMatrix({});
    const auto pixels = ZdVectorToBitmap::createBitmap(picture, density, picture->colorTransform());
    // The caller's picture gets its placement back. The copy is a snapshot, which later changes to
    // the picture do not reach.
    picture->setMatrix(placement);
    // A holder keeps the drawing's origin, so the button places the copy as it would the drawing.
    auto copy = make<Sprite>();
    copy->addChild(pixels);
    copy->setMatrix(placement);
    return copy;
}

void ZdButton::setButtonWidth(double width)
{
    _width = width;
    updateDisplayState();
}

void ZdButton::updateDisplayState()
{
    if (isDestroyed())
        return;
    double start = LABEL_MARGIN;
    // A button 110 wide with nothing but a label leaves 102, starting at 4. A left picture of 20
    // with a gap of 5 moves the start to 25 and leaves 77.
    double room = _width - 2 * LABEL_MARGIN - _iconWidth - _paddingRight;
    // The first picture of the list stands for all of them, so choosing another does not move the
    // label.
    for (const auto& picture : {_leftImage, _leftImages.empty() ? nullptr : _leftImages.front()}) {
        if (picture) {
            start = picture->width() + _iconGap;
            room -= start;
        }
    }
    if (_rightImage) {
        // Unless it is to be positioned, the right picture sits flush with the edge and keeps its
        // own y.
        const double gap = _positionRightImage ? _iconGap : 0;
        _rightImage->setX(_width - _rightImage->width() - gap);
        if (_positionRightImage)
            _rightImage->setY(centred(_rightImage->height(), _height));
        room -= _rightImage->width() + 2 * gap;
    }
    // An icon on the left sets the start alone, in place of the margin or a left picture. Its
    // width has already been taken off the room.
    if (_icon && !_iconOptions.rightAligned)
        start = _iconWidth;
    if (_label)
        layOutLabel(start, room);
    reDraw(_state);
}

void ZdButton::placeAtRightEdge(DisplayObject& object) const
{
    object.setPosition(_width - object.width() - EDGE_GAP, centred(object.height(), _height));
}

// The layout changes the text only through here, so that widths are measured with _textAll in
// force.
void ZdButton::showLabelText(const QString& text)
{
    _label->setText(text);
    if (_textAll)
        _label->setTextFormat(*_textAll);
}

void ZdButton::layOutLabel(double start, double room)
{
    // Starts again from the full text, so a label that was shortened gets its letters back when
    // there is more room.
    showLabelText(_labelText);
    if (_autoSize) {
        shortenLabel(_label->width());
        const bool afterPicture = _leftImage || (_icon && !_iconOptions.rightAligned);
        const double from = afterPicture ? start : 0;
        // Centres the label in what is left beside the picture: with a start of 30, a width of 120
        // and a label of 70 it stands at 40.
        const double x = from + (_width - from - _label->width()) / 2;
        _label->setPosition(afterPicture && x < 0 ? start : x, _labelY);
        return;
    }

    // A field that fitted itself to a single line would have no room to align that line in.
    if (!_label->wordWrap())
        _label->setAutoSize(AutoSize::None);
    room = std::max(0.0, room);
    _label->setSize(room, _height - _labelY);
    shortenLabel(room);
    // What cannot be shortened takes the margins, rather than being cut off or broken.
    if (!_label->wordWrap() || labelSpills()) {
        // The field is made ample first, so that the text is measured on an unbroken line, and is
        // then drawn in to that width but never below the room.
        _label->setWidth(AMPLE_WIDTH);
        _label->setWidth(std::max(room, std::ceil(_label->textWidth()) + 2 * TextField::GUTTER));
    }
    // A centred label spreads its excess over both sides: a field of 62 in a room of 50 starts 6
    // further left. With other alignments it begins at the start.
    const double overhang = _format.align == TextAlign::Center ? (_label->width() - room) / 2 : 0;
    _label->setPosition(start - overhang, _labelY);
}

// A single line never counts as spilling, however tall it is.
bool ZdButton::labelSpills() const
{
    return _label->wordWrap() && _label->numLines() > 1 && _labelY + _label->textHeight() > _height;
}

void ZdButton::shortenLabel(double room)
{
    if (_labelText.size() <= SHORT_LABEL)
        return;
    // Five letters go at first, the dots taking their place, then two at a time. A letter is what the reader sees as
    // one, so that a flag or an accented letter in a pupil's name is never cut in two.
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, _labelText);
    qsizetype end = _labelText.size();
    QString shown = _labelText;
    // "Multiplication" becomes "Multiplic..." and then "Multipl...", until it fits. The text shown
    // has to have six characters or more, dots included, for another cut, so the loop ends even if
    // there is no room at all.
    for (int cut = 5; end > 0 && shown.size() >= SHORT_LABEL && (_label->textWidth() > room || labelSpills());
         cut = 2) {
        letters.setPosition(end);
        // Past the first letter the finder returns -1, which is raised to 0 and ends both loops.
        for (int each = 0; each < cut && end > 0; ++each)
            end = std::max<qsizetype>(0, letters.toPreviousBoundary());
        shown = _labelText.left(end) + "...";
        showLabelText(shown);
    }
}

// Goes to the look at rest without asking where the pointer is. The over look returns with the
// next showOver().
void ZdButton::restyle()
{
    reDraw(_enabled ? State::Out : State::Disabled);
}

void ZdButton::reDraw(State state)
{
    if (isDestroyed())
        return;
    _state = state;
    const bool lit = _checked || state == State::Over;
    const auto [face, ink] = state == State::Disabled ? std::pair(_style.disabledColor, _style.disabledTextColor)
                             : lit                    ? std::pair(_style.overColor, _style.overTextColor)
                                                      : std::pair(_style.outColor, _style.outTextColor);
    // Kept in the format even without a label, so that one made later starts in the right colour.
    _format.color = ink;
    if (_label)
        _label->setTextFormat(_textAll.value_or(_format));

    // Just one of the two icons shows at a time. There is an _icon whenever there is a
    // checkedIcon, because addIcon() drops the options of an empty icon.
    if (_iconOptions.checkedIcon) {
        const bool swapped = _checked || (_iconOptions.toggleOnMouseMove && state == State::Over);
        _iconOptions.checkedIcon->setVisible(swapped);
        _icon->setVisible(!swapped);
    }

    if (_backgroundObjects) {
        showBackgroundObject();
    } else {
        _background->graphics().clear();
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a button style is complete
        drawBackground(_background->graphics(), *face);
    }
}

void ZdButton::drawBackground(Graphics& graphics, Rgb color)
{
    const auto fill = [&](const QRectF& area, Rgb fillColor) {
        // The radius is the size of an ellipse and is held to the shorter side: 40 on an area 30
        // high gives corners of 15, which is a half circle at each end.
        const double corner = std::min({_radius, area.width(), area.height()}) / 2;
        const double left = _leftIsRound ? corner : 0;
        const double right = _rightIsRound ? corner : 0;
        graphics.beginFill(fillColor);
        graphics.drawRoundRectComplex(area.x(), area.y(), area.width(), area.height(), left, right, left, right);
        graphics.endFill();
    };
    const QRectF whole(0, 0, _width, _height);
    if (_borderVisible)
        fill(whole, _borderColor);
    // The face leaves 1 unit of the border colour in sight on each side.
    fill(_borderVisible ? grown(whole, -1) : whole, color);
}

void ZdButton::showBackgroundObject()
{
    const auto& objects = *_backgroundObjects; // NOLINT(bugprone-unchecked-optional-access): checked by the caller
    const auto shown = _checked || _state == State::Over ? objects.over
                       : _state == State::Out            ? objects.out
                                                         : objects.disabled;
    // The right object is already in place, so repeated redraws do not take it off and put it
    // back.
    if (shown && shown->parent() == _background && _background->numChildren() == 1)
        return;
    _background->removeChildren();
    if (shown)
        _background->addChild(shown);
}

void ZdButton::doOver()
{
    if (_detectMouseOver)
        showOver();
}

void ZdButton::doOut()
{
    if (_armed)
        restyle();
}

// When the callback waits for the release, the press shows the over look, even if _detectMouseOver
// is off.
void ZdButton::doDown()
{
    _callbackOnMouseUp ? showOver() : fire();
}

void ZdButton::doUp()
{
    if (_callbackOnMouseUp)
        fire();
}

void ZdButton::showOver()
{
    if (_armed)
        reDraw(_enabled ? State::Over : State::Disabled);
}

void ZdButton::fire()
{
    if (_armed && _enabled)
        clicked();
}

void ZdButton::clicked()
{
    // Comes before the callback, so that whatever look the callback gives the button is the one
    // that stays.
    if (_redrawOnClick)
        reDraw(State::Out);
    _onClick();
}

void ZdButton::releasedOnItself(MouseEvent& event)
{
    // Without a callback the release travels on to other listeners. With one it stops here, even
    // if the button is disabled. The button's own listeners fire at the release whatever
    // _callbackOnMouseUp says.
    if (!_onClick)
        return;
    event.stopImmediatePropagation();
    fire();
}

void ZdButton::listenItself(bool state)
{
    setEventListener(state, MouseEvent::MOUSE_OVER, {this, &ZdButton::doOver});
    setEventListener(state, MouseEvent::MOUSE_OUT, {this, &ZdButton::doOut});
    setEventListener(state, MouseEvent::MOUSE_UP, {this, &ZdButton::releasedOnItself});
}

void ZdButton::activateListeners(bool state)
{
    // A destroyed button cannot be armed again.
    _armed = state && !isDestroyed();
    setButtonMode(_armed);
    setMouseEnabled(_armed);
    if (!_useRouter)
        listenItself(_armed);
    // Once disarmed, doOut() no longer changes anything, so the over look has to be ended here or
    // it would stay.
    if (!_armed && _state == State::Over && !_checked)
        reDraw(State::Out);
}

void ZdButton::destroy()
{
    if (_background)
        _background->removeChildren();
    _background.reset();
    // The qualified call keeps a subclass's override from running during the teardown.
    ZdButton::activateListeners(false);
    removeChildren();
    _label.reset();
    _leftImage.reset();
    _rightImage.reset();
    _leftImages.clear();
    _icon.reset();
    _iconOptions = {};
    _backgroundObjects.reset();
    _textAll.reset();
    _onClick = {};
}

} // namespace vistrel
