/*
 * Shows rich text in a single field and lets it be edited in place. _html holds the confirmed text
 * and the field what is on the screen: loadXML() and setText() fill both, focusIn() puts _html
 * into the field and opens it, and focusOut() takes the field's content back into _html. What is
 * typed in between is asked from the editor through typedField(), for saving and for typedSoFar().
 * Frame and block are hidden during editing and fitted anew afterwards.
 */
#include "board/stageObjects/StageObjectText.h"

#include "board/Vistrel.h"
#include "board/controller/NotificationController.h"
#include "board/logic/Document.h"
#include "board/logic/ToolManager.h"
#include "board/logic/canvas/CanvasEngine.h"
#include "board/stageObjects/support/ElementWriter.h"
#include "board/stageObjects/support/Selecting.h"
#include "board/stageObjects/support/TextElement.h"
#include "board/text/ITextEditor.h"
#include "core/config/Config.h"
#include "core/style/BaseStyles.h"
#include "core/style/Fonts.h"
#include "core/util/display/BitmapUtils.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"

namespace vistrel {

namespace {

/// The text of a lesson's text object, with its markup: some million characters.
constexpr qsizetype LONGEST_HTML = 1'000'000;

constexpr double DEFAULT_FONT_SIZE = 28;
constexpr int PRESS_PRIORITY = 100;
/// What a frame or a block leaves free under the last line.
constexpr double BOTTOM_MARGIN = 5;
/// What a converted text leaves free of the canvas's width.
constexpr double CANVAS_MARGIN = 20;

void giveFocus(const Ref<TextField>& field)
{
    if (const auto stage = field->stage())
        stage->setFocus(field);
}

} // namespace

StageObjectText::StageObjectText(Vistrel& mainApp, const Ref<SmartObjectsLayer>& layer, double x, double y, bool render)
    : StageObjectExtended(mainApp, layer, StageObjectTypes::TEXTOBJECT_OBJECT),
      _field(addChild(TextElement::createField()))
{
    setPosition(std::trunc(x), std::trunc(y));
    addEventListener(MouseEvent::MOUSE_DOWN, {this, &StageObjectText::pressed}, {.priority = PRESS_PRIORITY});
    // Keeps the keyboard, such as the Tab key, from moving the focus out of the field.
    _field->addEventListener(FocusEvent::KEY_FOCUS_CHANGE, [](FocusEvent& event) { event.preventDefault(); });
    if (render) {
        const TextFormat fallback{.font = BaseStyles::defaultFontRegular, .size = DEFAULT_FONT_SIZE};
        _field->setDefaultTextFormat(fallback.with(Selecting::typingFormat(mainApp)).with(TextElement::plainFormat()));
    }
    // The prompt does not go into _html, so the first focusIn(), which fills the field from there,
    // takes it away.
    _field->setText(Config::text("_type_hier_tekst_"));
    if (render) {
        addToLayer();
        giveFocus(_field);
        _field->setSelection(0, 0);
    }
}

Ref<DisplayObject> StageObjectText::content() const
{
    return _field;
}

QRectF StageObjectText::getRealTextWidth() const
{
    return _field && _field->textWidth() > 0 ? QRectF(BitmapUtils::getVisibleBounds(_field)) : QRectF();
}

QRectF StageObjectText::contentBox() const
{
    // Starts at the field's origin, not at the first inked pixel. Without ink the width is the
    // margin alone, and a field 40 high gives 45.
    return {0, 0, getRealTextWidth().right() + TextElement::RIGHT_MARGIN,
            _field ? _field->height() + BOTTOM_MARGIN : 0};
}

void StageObjectText::setText(const QString& text, Rgb color, const QString& font, double fontSize)
{
    if (!_field)
        return;
    _field->setDefaultTextFormat(
        {.font = font.isEmpty() ? BaseStyles::defaultFont : font, .size = fontSize, .color = color});
    // Without wrapping and with auto size the field shrinks to the line, which is how its width is
    // measured. Both are then reversed before the width is set, with a margin added so that the
    // line does not wrap.
    _field->setWordWrap(false);
    _field->setAutoSize(AutoSize::Left);
    _field->setText(text);
    const double lineWidth = _field->width();
    _field->setAutoSize(AutoSize::None);
    _field->setWordWrap(true);
    _field->setWidth(lineWidth + TextElement::RIGHT_MARGIN);
    _html = _field->htmlText();
    communicateThatImChanged();
}

void StageObjectText::showAsEditable(bool editable)
{
    _editing = editable;
    // Set on the field directly, so that the text is fully opaque while edited and Alpha() still
    // gives the stored opacity for saving.
    _field->setAlpha(editable ? 1 : Alpha());
    _field->setType(editable ? TextFieldType::Input : TextFieldType::Dynamic);
    _field->setSelectable(editable);
    _field->setAlwaysShowSelection(editable);
    _field->setBorder(editable);
    _field->setBorderColor(BaseStyles::colorBlue);
    _field->setAutoSize(AutoSize::Left);
}

void StageObjectText::focusIn()
{
    if (!_field || !Selecting::isToolActive(mainApp, ToolManager::TOOLTEXT))
        return;
    // A second call while editing must not fill the field from _html again, as that would discard
    // what was typed.
    if (!_editing) {
        showDecorations(false);
        showAsEditable(true);
        _field->setHtmlText(_html);
        // As the field writes it back, so that a text opened and closed unchanged is no change of the lesson, though
        // its file wrote it in another form.
        _html = _field->htmlText();
    }
    giveFocus(_field);
    Selecting::editingStarted(mainApp, this);
    _field->dispatchEvent(FocusEvent(FocusEvent::FOCUS_IN));
}

void StageObjectText::focusOut()
{
    if (!_field || !_editing)
        return;
    // A reference of its own, because destroy() empties _field and a listener called below may
    // lead there.
    const Ref<TextField> field = _field;
    // What is typed reaches the lesson here, outside its history: the lesson learns that it changed, so that it is
    // saved and copied for recovery again.
    const QString before = std::exchange(_html, field->htmlText());
    if (const auto lesson = document(); lesson && before != _html)
        lesson->noteChange();
    // Clears _editing before FOCUS_OUT goes out, so that a focusOut() called in answer returns at
    // once.
    showAsEditable(false);
    field->setSelection(0, 0);
    setFilters({});
    // Taking the focus away makes the field send FOCUS_OUT itself; without focus it has to be sent
    // by hand, so that listeners hear it either way.
    if (field->hasFocus())
        field->stage()->setFocus({});
    else
        field->dispatchEvent(FocusEvent(FocusEvent::FOCUS_OUT));
    Selecting::editingEnded(mainApp);
    if (field->length() == 0) {
        destroy();
        return;
    }
    refitDecorations();
    showDecorations(true);
    communicateThatImChanged();
}

Ref<TextField> StageObjectText::typedField() const
{
    if (!_field || !_editing || !mainApp.myTextEditor)
        return {};
    return mainApp.myTextEditor->typedSoFar(_field);
}

QString StageObjectText::typedSoFar() const
{
    const auto typed = typedField();
    if (!typed)
        return {};
    QString html = typed->htmlText();
    // Both sides are in the form the field writes, thanks to focusIn(), so an untouched text
    // compares equal and gives an empty result.
    return html != _html ? html : QString();
}

int StageObjectText::caretIndexAt(QPointF point) const
{
    if (const int index = _field->getCharIndexAtPoint(point.x(), point.y()); index >= 0)
        return index;
    const int line = _field->getLineIndexAtPoint(point.x(), point.y());
    if (line < 0)
        return 0;
    // For a point beside the characters of a line. A line at offset 10 with 6 characters, the last
    // one a break, gives 15: index 16 would put the caret at the start of the next line.
    const int end = _field->getLineOffset(line) + _field->getLineLength(line);
    return _field->getLineText(line).endsWith(TextField::LINE_BREAK) ? end - 1 : end;
}

void StageObjectText::pressed(MouseEvent& event)
{
    if (!_field || multiTouchActive())
        return;
    giveFocus(_field);
    if (Selecting::isToolActive(mainApp, ToolManager::TOOLTEXT)) {
        event.stopPropagation();
        _field->dispatchEvent(FocusEvent(FocusEvent::FOCUS_IN));
        // Worked out after FOCUS_IN, whose listeners may have changed the field's content and with
        // it the indices.
        const int caret = caretIndexAt(_field->globalToLocal(event.stagePoint()));
        _field->setSelection(caret, caret);
    } else if (Selecting::isToolActive(mainApp, ToolManager::TOOLARROW)) {
        if (!locked() && Selecting::currentTarget(mainApp) != this)
            Selecting::selectAndMove(mainApp, highestStageObject(), event);
        else if (locked() && (Config::SUPPORTSTOUCHPOINTS || !hasBuildingBlock()))
            Selecting::processClick(mainApp, highestStageObject(), &event);
    } else if (Selecting::isToolActive(mainApp, ToolManager::TOOLTRANSFORM)) {
        Selecting::selectAndMove(mainApp, highestStageObject(), event);
    }
}

// Texts without a version name system fonts, and were stretched rather than wrapped.
QString StageObjectText::convertOldestForm(const QString& html, const Xml& element)
{
    const double widthScale = scaleX(), heightScale = scaleY();
    // Scaled 1.2 wide and 1.5 high, the text takes 1.5 both ways and is no longer distorted.
    // Scaled 1.5 wide and 1.2 high with a width of 200, it gets scale 1 and a field 300 wide, and
    // the factor 1.2 goes to the fonts. On a canvas of 1000, a width of 1100 becomes 980.
    if (heightScale >= widthScale) {
        setScaleX(heightScale);
        return Fonts::convertHTMLFontsToNewFonts(html);
    }
    setScale(1);
    const double width = element.number("width") * widthScale;
    const double canvasWidth = mainApp.myCanvasEngine->canvasWidth();
    _field->setWidth(width > canvasWidth ? canvasWidth - CANVAS_MARGIN : width);
    return Fonts::convertHTMLFontsToNewFonts(html, heightScale);
}

Ref<StageObject> StageObjectText::loadXML(const Xml& element, bool doRender)
{
    readDecorations(element);
    // Has to precede convertOldestForm(), which works from the scale of the placed object.
    readPlacement(element, "posX", "posY");
    _html = TextElement::read(element, *_field);
    if (!element.hasAttribute("version"))
        _html = convertOldestForm(_html, element);
    // A text from a stranger's lesson could hold the board for minutes: it is cut, and the teacher told.
    if (_html.size() > LONGEST_HTML) {
        _html.truncate(LONGEST_HTML);
        mainApp.notificationController->showError({.title = Config::text("textCutTitle"),
                                                   .text = Config::text("textCutText"),
                                                   .document = document(),
                                                   .autoHide = 8,
                                                   .forceOpen = true});
    }
    _field->setHtmlText(_html);
    if (doRender)
        addToLayer();
    // Waits for the text, since contentBox() measures it.
    attachDecorations();
    communicateThatImChanged();
    return this;
}

QString StageObjectText::getSaveXMLInternal(int zOrder, int, bool)
{
    // What is typed lives in the editor until it is confirmed, and a lesson written meanwhile holds it as typed so far.
    const auto typed = typedField();
    const TextField& field = typed ? *typed : *_field;
    ElementWriter element = startElement();
    TextElement::addField(element.addPlacement(*this, "posX", "posY").add("order", zOrder), field);
    element.add("alpha", Alpha()).add("buildingBlock", buildingBlockID()).add("replicate", replicate());
    // A closed text is written from _html, not in the form into which the field would bring it.
    return TextElement::finish(element, _editing ? field.htmlText() : _html, buildingBlockSettingsElement());
}

void StageObjectText::destroy()
{
    // Reported once: after focusOut() the flag is already down. Typing that was not confirmed does
    // not reach _html here.
    if (std::exchange(_editing, false))
        Selecting::editingEnded(mainApp);
    setMouseEnabled(false);
    setMouseChildren(false);
    StageObjectExtended::destroy();
    // Let go last, because content() returns it and the base class may still ask for it.
    _field.reset();
}

} // namespace vistrel
