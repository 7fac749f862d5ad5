/*
 * Runs the tablet's text panel: it opens on a field, lets the user type and restyle in the panel's
 * own field, and writes the result back on confirming. The format controls report to
 * editTextFormat, which merges each change into _format and shows it again. A page text gets its
 * text, format and width back, any other field only its plain text and then the caller's callback.
 * _editsPageText tells the two apart and is set before the panel opens. Bullets are typed
 * characters in the panel, put in or taken out by a delayed pass, and become a format flag again
 * in the page text.
 */
#include "board/text/TextEditorTablet.h"

#include "board/Vistrel.h"
#include "board/stageObjects/StageObjectText.h"
#include "board/stageObjects/support/TextElement.h"
#include "board/text/TextEditorTabletView.h"
#include "board/text/TextEngine.h"
#include "board/text/TextFormatBar.h"
#include "board/text/TextRules.h"
#include "core/style/BaseStyles.h"
#include "core/style/Fonts.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "platform/time/EventLoop.h"
#include "toolFramework/ToolAppBase.h"

namespace vistrel {

namespace {

constexpr Duration BULLET_DELAY = 1s;
constexpr Duration SECOND_FOCUS_DELAY = 100ms;
constexpr double MIXED_FONT_SIZE = 22;
constexpr double PLAIN_FONT_SIZE = 24;
// How far applyBullets moves the caret, so it has to equal the length of the mark that
// TextRules::withBullets adds.
constexpr int BULLET_LENGTH = 2;

/// One format for a text that may have many. A style that any word has counts for all.
TextFormat wholeFormatOf(const TextField& field)
{
    const TextFormat mixed{.font = BaseStyles::defaultFont,
                           .size = MIXED_FONT_SIZE,
                           .color = BaseStyles::colorBlack,
                           .url = QString(),
                           .align = TextAlign::Left,
                           .bullet = false};
    // Values that the field's format leaves unset, as where its words differ, come from the mixed
    // format. A text in sizes 18 and 30 thus opens at 22.
    TextFormat format = mixed.with(field.length() > 0 ? field.getTextFormat() : field.defaultTextFormat());
    const QString html = field.htmlText();
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): the mixed format names a font
    format.font = Fonts::familyOfFace(*format.font).internalName;
    // The HTML has a tag for each styled run, so one bold word among ten is enough to make the
    // whole format bold.
    format.bold = html.contains("<B>");
    format.italic = html.contains("<I>");
    format.underline = html.contains("<U>");
    return format;
}

// Turns the family kept in _format into the font face for its bold and italic settings. An unset
// style counts as off. wholeFormatOf goes the other way, from face to family.
TextFormat withFace(const TextFormat& format)
{
    const FontModel& family = Fonts::getFontModel(format.font.value_or(QString()));
    return format.with({.font = family.face(format.bold == true, format.italic == true)});
}

} // namespace

TextEditorTablet::TextEditorTablet(Vistrel& mainApp)
    : _mainApp(mainApp),
      _view(addChild(make<TextEditorTabletView>(
          mainApp, TextEditorTabletView::Callbacks{.onStyle = {this, &TextEditorTablet::editTextFormat},
                                                   .onConfirm = {this, &TextEditorTablet::confirm}})))
{}

void TextEditorTablet::setCurrentTextField(const Ref<TextField>& field)
{
    _edited = field;
    field->setAlwaysShowSelection(true);
}

void TextEditorTablet::resetSelection()
{
    if (_edited)
        _edited->setSelection(0, 0);
}

TextFormat TextEditorTablet::getActiveTextFormat() const
{
    return _view->bar()->format();
}

void TextEditorTablet::open(const TextEditorOptions& options)
{
    _edited = options.textField;
    _onWritten = options.callback;
    showHideTextEditor(true);
    _view->open(options);
    followTyping(true);
}

void TextEditorTablet::focusOnTextfield(const TextEditorOptions& options)
{
    _editsPageText = false;
    open(options);
    // With the options row shown, the controls decide the starting format. Without it, the panel
    // uses a fixed bold format, and confirming does not carry that over to the field.
    if (_view->showOptionsRow()) {
        _format = getActiveTextFormat();
        showFormat();
        return;
    }
    _format = TextFormat::standard().with({.font = BaseStyles::defaultFont, .size = PLAIN_FONT_SIZE, .bold = true});
    _view->field()->applyFormat(_format);
}

void TextEditorTablet::focusOnStageObjectText(const Ref<StageObjectText>& text)
{
    _editsPageText = true;
    open({.textField = text->textRef(),
          .showFonts = true,
          .showFontSize = true,
          .showFontBold = true,
          .showFontItalic = true,
          .showFontUnderline = true,
          .showFontColor = true,
          .showAlign = true,
          .showBullets = true,
          .showLink = true});
    // The format is read from the page text itself, which stays unchanged until the edit is
    // confirmed.
    _format = wholeFormatOf(*text->textRef());
    showFormat();
    scheduleBullets();
    // The press that opened the editor is still under way, and gives the focus to the page text.
    EventLoop::post({_view, &TextEditorTabletView::focusField});
    EventLoop::delayedCall(SECOND_FOCUS_DELAY, {_view, &TextEditorTabletView::focusField});
}

void TextEditorTablet::showHideTextEditor(bool show)
{
    if (show) {
        raise();
    } else {
        // A bullet pass still waiting would otherwise change the panel's text after it has closed.
        EventLoop::cancelAll(this);
        _view->close();
    }
    activateListeners(show);
    setVisible(show);
}

Ref<TextField> TextEditorTablet::typedSoFar(const Ref<TextField>& pageText) const
{
    // _edited is weak and may have become empty. Without its own check, an empty pageText would
    // then compare equal to it.
    if (!visible() || !_editsPageText || !_edited || _edited != pageText)
        return {};
    const auto field = TextElement::createField();
    writePageText(*field);
    return field;
}

void TextEditorTablet::confirmOpenEdit()
{
    if (visible() && _edited)
        confirm();
}

void TextEditorTablet::activateListeners(bool state)
{
    _view->activateListeners(state);
}

void TextEditorTablet::followTyping(bool on)
{
    _view->field()->setEventListener(on, Event::CHANGE, {this, &TextEditorTablet::typed});
}

void TextEditorTablet::typed()
{
    if (_format.bullet == true)
        scheduleBullets();
}

void TextEditorTablet::editTextFormat(const TextFormat& change)
{
    if (!_edited)
        return;
    _format = _format.with(change);
    showFormat();
    // Runs whether bullets are on or off, because marks already in the text must also go when they
    // are switched off. typed() needs the pass only while they are on.
    scheduleBullets();
    _view->focusField();
}

void TextEditorTablet::showFormat()
{
    // Bullets are characters here, and a click in the text must not follow its link.
    _view->field()->applyFormat(withFace(_format).with({.url = QString(), .bullet = false}));
    _view->bar()->show(_format);
}

void TextEditorTablet::scheduleBullets()
{
    const Callback<void()> pass{this, &TextEditorTablet::applyBullets};
    // Each call restarts the wait, so the pass runs one second after the last change and not in
    // the middle of typing.
    EventLoop::cancel(pass);
    EventLoop::delayedCall(BULLET_DELAY, pass);
}

void TextEditorTablet::applyBullets()
{
    TextField& field = *_view->field();
    const QString before = field.text();
    const QString after = TextRules::withBullets(before, _format.bullet == true);
    if (after == before)
        return;
    // setText replaces the whole content, so the caret is worked out first and put back
    // afterwards. A caret at the end stays at the end. Elsewhere, when marks were added, it moves
    // by one mark: from 3 to 5.
    int caret = field.caretIndex();
    if (caret == before.size())
        caret = int(after.size());
    else if (_format.bullet == true && after.size() != before.size())
        caret += BULLET_LENGTH;
    field.setText(after);
    field.setSelection(caret, caret);
}

void TextEditorTablet::writePageText(TextField& field) const
{
    // The default format has to be in place before setText, which gives it to the new text. It
    // keeps the bullet flag, so the typed marks are stripped below, or each bullet would show
    // twice.
    field.setDefaultTextFormat(withFace(_format));
    field.setWordWrap(false);
    field.setAutoSize(AutoSize::Left);
    field.setText(TextRules::withBullets(_view->field()->text(), false));
    // With wrapping off and automatic size on, the width is that of the longest line. The field
    // then takes this width plus the margin, but no more than the panel's: 300 stays 300, while
    // 1200 in a panel 800 wide becomes 800 and wraps.
    const double unwrapped = field.width() + TextElement::RIGHT_MARGIN;
    field.setWordWrap(true);
    field.setWidth(std::min(unwrapped, _view->field()->width()));
}

void TextEditorTablet::confirm()
{
    // Holds the field for the whole method, as _edited alone does not keep it alive. If it is
    // already gone, the panel still closes, but nothing is written and the callback does not run.
    const Ref<TextField> edited = _edited;
    showHideTextEditor(false);
    if (!edited)
        return;
    if (_editsPageText) {
        // The panel's text is read after the view has closed, here and in the other branch, so
        // closing the view must not clear it.
        writePageText(*edited);
        _mainApp.myText->disableLastStageObjectText();
        _mainApp.myText->setJustLeftTextField(false);
    } else {
        edited->setText(_view->field()->text());
        // The keys went to the panel, not to the tool whose field it writes: what it writes there is the teacher's.
        for (Ref<DisplayObject> at = edited; at; at = at->parent()) {
            // Climbs from the field through its parents and tells only the nearest tool. A field
            // outside any tool ends the loop at the top.
            if (const auto tool = at.as<ToolAppBase>()) {
                tool->noteReached();
                break;
            }
        }
        // Emptied before the call, so the callback runs once, and one that opens the editor again
        // can store its own successor.
        std::exchange(_onWritten, {})();
    }
}

} // namespace vistrel
