/*
 * Drives a sticky note whose paper follows the size of its text and which folds away into an icon.
 * Text arrives from a saved state, from typing or from the tablet's panel, and each route ends in
 * resize(), which lays the other parts out around the field. What is shown and what is saved are
 * kept apart: the field may show a placeholder, _noteText holds the note's own text, and
 * _readText, while set, is saved in its place. appInit() must run first, for the other methods use
 * the clip's parts that it finds.
 */
#include "tools/note/NoteDocClass_487.h"

#include "core/models/TextEditorOptions.h"
#include "core/style/BaseStyles.h"
#include "platform/data/Values.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "toolFramework/TabletToolLoader.h"
#include "tools/note/NoteState.h"

#include <algorithm>

namespace vistrel {

namespace {

// Takes effect only for text narrower than 20, since PAPER_EXTRA_WIDTH already adds 80.
constexpr double SMALLEST_PAPER_WIDTH = 100;
constexpr double SMALLEST_PAPER_HEIGHT = 72;
/// The paper reaches this much further than the text.
constexpr double PAPER_EXTRA_WIDTH = 80;
// With the text 38 below the paper's top, 52 of these 90 are left under it.
constexpr double PAPER_EXTRA_HEIGHT = 90;
/// The text's corner on the paper.
constexpr QPointF TEXT_ON_PAPER{15, 38};
constexpr QPointF FOLD_ON_PAPER{10, 10};
constexpr double SMALLEST_TEXT_WIDTH = 100;
constexpr double SMALLEST_TEXT_HEIGHT = 50;

} // namespace

void registerNote()
{
    for (const int id : {487, 488})
        TabletToolLoader::add<NoteDocClass_487>(id);
}

NoteDocClass_487::NoteDocClass_487()
{
    _languageType = QStringLiteral("xml");
    useMenuBar = false;
    _useFixedBounds = false;
    setMouseEnabled(false);
}

void NoteDocClass_487::appInit()
{
    _tablet = toolBridge->tabletBuild();
    _clip = _app->addChild(assetLibrary->instanceClip(toText(config["contentName"])));
    _clip->setName("note");
    _text = _clip->find<TextField>("noteTekst");
    _paper = _clip->find<MovieClip>("notePaper");
    _icon = _clip->find<MovieClip>("noteIcon");
    _minimize = _clip->find<MovieClip>("minimize");
    _dragArea = _clip->find<MovieClip>("dragArea");
    // The methods below use these parts without looking, so a clip that lacks one has to stop
    // here.
    if (!_text || !_paper || !_icon || !_minimize || !_dragArea)
        throw std::runtime_error("the note clip lacks a part");
    for (const Ref<DisplayObject>& part : std::initializer_list<Ref<DisplayObject>>{_icon, _text, _paper, _minimize})
        part->setVisible(false);
    _openParts = {_paper, _dragArea, _minimize, _text};
    // show() puts the parts back from index 0 upward, so the list must hold the clip's own
    // stacking order, read while all of them are still its children.
    std::ranges::sort(_openParts, {}, [this](const Ref<DisplayObject>& part) { return _clip->getChildIndex(part); });

    const TextFormat clipFormat = _text->defaultTextFormat();
    _text->setDefaultTextFormat(clipFormat.with({.font = BaseStyles::defaultFontRegular, .bold = false}));
    _text->setType(_tablet ? TextFieldType::Dynamic : TextFieldType::Input);
    _text->setAutoSize(AutoSize::Left);
    _text->setWordWrap(false);
    _text->setMultiline(true);
    _text->setBorder(false);
    // On a tablet the field takes the release that opens the panel. Elsewhere it takes no presses
    // until startEditing() turns it on, and the paper starts the editing.
    _text->setMouseEnabled(_tablet);
    _icon->setButtonMode(true);
    _minimize->setButtonMode(true);

    // The state that may follow replaces these.
    setText({});
    show(true);
    onLoaded();
}

QString NoteDocClass_487::noteText() const
{
    return _noteText;
}

// An empty text is kept as empty in _noteText while the field shows the placeholder. _readText is
// left alone, so setLoadedData() sets it after this call.
void NoteDocClass_487::setText(const QString& text)
{
    const QString placeholder = lang->get("notitieEmpty");
    // A note that was emptied and saved reads back as the placeholder, and clears at a press as a new one does.
    _placeholderShown = text.isEmpty() || text == placeholder;
    _noteText = text;
    _text->setText(text.isEmpty() ? placeholder : text);
    resize();
}

// Changes only the field and the flag: the caller looks after _noteText and the resize().
void NoteDocClass_487::showPlaceholder()
{
    _placeholderShown = true;
    _text->setText(lang->get("notitieEmpty"));
}

void NoteDocClass_487::clearPlaceholder()
{
    if (!_placeholderShown)
        return;
    _placeholderShown = false;
    _text->setText({});
    resize();
}

// Folded parts live on through the references in _openParts. On opening, the four take indices 0
// to 3 again, and the icon, which stays in the clip, comes after them.
void NoteDocClass_487::show(bool maximized)
{
    _maximized = maximized;
    // The page measures the note by its children, hidden ones too: a folded note keeps only its icon.
    int index = 0;
    for (const Ref<DisplayObject>& part : _openParts) {
        part->setVisible(maximized);
        if (maximized)
            _clip->addChildAt(part, index++);
        else
            part->removeFromParent();
    }
    _icon->setVisible(!maximized);
}

// The field's position is the fixed point from which the rest is placed. A text of 200 by 40 in a
// field at (15, 38) gives a paper at (0, 0) of 280 by 130; an empty one gives 100 by 90.
void NoteDocClass_487::resize()
{
    const double width = std::max(_text->textWidth() + PAPER_EXTRA_WIDTH, SMALLEST_PAPER_WIDTH);
    const double height = std::max(_text->textHeight() + PAPER_EXTRA_HEIGHT, SMALLEST_PAPER_HEIGHT);
    const QPointF corner = _text->position() - TEXT_ON_PAPER;
    _paper->setPosition(corner);
    _paper->setWidth(width);
    _paper->setHeight(height);
    _icon->setPosition(corner);
    _dragArea->setPosition(corner);
    _dragArea->setWidth(width);
    _minimize->setPosition(corner + FOLD_ON_PAPER);
    _text->setWidth(std::max(_text->width(), SMALLEST_TEXT_WIDTH));
    _text->setHeight(std::max(_text->height(), SMALLEST_TEXT_HEIGHT));
}

void NoteDocClass_487::foldPressed(MouseEvent& event)
{
    event.stopPropagation();
    // The focus is given up while the field is still in the clip, because show(false) takes it
    // out.
    if (const auto root = stage(); root && _text->hasFocus())
        root->setFocus({});
    show(false);
}

void NoteDocClass_487::iconPressed(MouseEvent& /*event*/)
{
    show(true);
}

// Opens the field for typing until focusLost() closes it again. The listener is added before the
// focus is set, so that no loss of focus is missed.
void NoteDocClass_487::startEditing()
{
    _text->setMouseEnabled(true);
    _text->addEventListener(FocusEvent::FOCUS_OUT, {this, &NoteDocClass_487::focusLost});
    if (const auto root = stage(); root && !_text->hasFocus())
        root->setFocus(_text);
    clearPlaceholder();
}

void NoteDocClass_487::paperPressed(MouseEvent& event)
{
    event.stopPropagation();
    startEditing();
}

void NoteDocClass_487::textPressed(MouseEvent& event)
{
    event.stopPropagation();
    startEditing();
}

// Serves a focus that came without a press, for which startEditing() did not run.
void NoteDocClass_487::focusGained(FocusEvent& /*event*/)
{
    _text->addEventListener(FocusEvent::FOCUS_OUT, {this, &NoteDocClass_487::focusLost});
    clearPlaceholder();
}

void NoteDocClass_487::textChanged(Event& /*event*/)
{
    _placeholderShown = false;
    // From the first change on, saveState() takes the note's own text instead of the one that was
    // read.
    _readText.reset();
    // A note emptied by editing keeps the placeholder that it shows; one never typed into keeps its empty text.
    _noteText = _text->text().isEmpty() ? lang->get("notitieEmpty") : _text->text();
    resize();
}

void NoteDocClass_487::focusLost(FocusEvent& /*event*/)
{
    _text->setMouseEnabled(false);
    _text->removeEventListener(FocusEvent::FOCUS_OUT, {this, &NoteDocClass_487::focusLost});
    if (_text->text().isEmpty())
        showPlaceholder();
    resize();
}

void NoteDocClass_487::textReleased(MouseEvent& /*event*/)
{
    clearPlaceholder();
    // The panel is given the field itself, and panelConfirmed() reads the result back from there.
    toolBridge->showTextEditorTablet({.textField = _text, .callback = {this, &NoteDocClass_487::panelConfirmed}});
}

void NoteDocClass_487::panelConfirmed()
{
    _readText.reset();
    // Confirmed empty, the note holds the placeholder that it shows, also one never written in: the teacher has
    // written it so.
    if (!_text->text().isEmpty()) {
        _noteText = _text->text();
    } else {
        _noteText = lang->get("notitieEmpty");
        showPlaceholder();
    }
    resize();
}

void NoteDocClass_487::setLoadedData(const Xml& state)
{
    const auto note = NoteState::read(state);
    if (!note)
        return;
    setText(note->text);
    // Read back empty, the note holds the placeholder that it shows, as one emptied by editing does, yet saved
    // unchanged it gives back the empty text that it read.
    if (note->text.isEmpty())
        _noteText = lang->get("notitieEmpty");
    _readText = note->text;
    show(note->maximized);
}

QString NoteDocClass_487::saveState()
{
    // An empty text that was read still counts as a value here: it is saved as empty, although
    // _noteText then holds the placeholder.
    return NoteState::stateText({.text = _readText.value_or(noteText()), .maximized = _maximized});
}

void NoteDocClass_487::activateListeners(bool on)
{
    if (!_clip)
        return;
    _minimize->setEventListener(on, MouseEvent::MOUSE_DOWN, {this, &NoteDocClass_487::foldPressed});
    _icon->setEventListener(on, MouseEvent::MOUSE_DOWN, {this, &NoteDocClass_487::iconPressed});
    if (_tablet) {
        _text->setEventListener(on, MouseEvent::MOUSE_UP, {this, &NoteDocClass_487::textReleased});
        return;
    }
    _paper->setEventListener(on, MouseEvent::MOUSE_DOWN, {this, &NoteDocClass_487::paperPressed});
    _text->setEventListener(on, MouseEvent::MOUSE_DOWN, {this, &NoteDocClass_487::textPressed});
    _text->setEventListener(on, FocusEvent::FOCUS_IN, {this, &NoteDocClass_487::focusGained});
    _text->setEventListener(on, Event::CHANGE, {this, &NoteDocClass_487::textChanged});
    // This listener is added when editing begins, so it is only ever removed here.
    if (!on)
        _text->removeEventListener(FocusEvent::FOCUS_OUT, {this, &NoteDocClass_487::focusLost});
}

void NoteDocClass_487::destroy()
{
    activateListeners(false);
    if (_clip)
        _clip->removeFromParent();
    ToolAppBase::destroy();
}

} // namespace vistrel
