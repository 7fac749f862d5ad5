/*
 * Carries one sentence from typing to loose words with signs, and to and from its saved form.
 * Typed text goes through followLines and checkCompletion to complete, which hides the field and
 * lays the split words out. From then on the word holders lead: redrawBlocks moves them, and
 * placeSigns then derives the place and width of each sign from the word indices it keeps. drawBG
 * builds the guide lines and the delete icon anew from the line counts, so those counts must be
 * right before it and setBGLine must follow it. The owner is reached only through _calls, which
 * destroy empties.
 */
#include "tools/ontleden/view/SentenceBlock.h"

#include "core/log/Logger.h"
#include "core/models/TextEditorOptions.h"
#include "core/style/BaseStyles.h"
#include "platform/data/Json.h"
#include "platform/data/Values.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "toolFramework/AssetLibraryLoader.h"
#include "toolFramework/ToolAppBase.h"
#include "toolFramework/objectTypes/dragDrop/Draggables.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

#include <QJsonValue>

#include <cmath>

namespace vistrel::ontleden {

namespace {

constexpr Rgb WORD_COLOR = 0x2266AF, MARK_COLOR = 0xFF9900;
constexpr Rgb WORD_LINE_COLOR = 0x13BFFF, ROW_LINE_COLOR = 0xA8A8A8;
constexpr double FONT_SIZE = 18;
constexpr double FIELD_X = 30, FIELD_WIDTH = 750;
/// The block column is as wide as the guide lines of its blocks; a first split keeps this far from its edge.
constexpr double COLUMN_WIDTH = 800, SPLIT_LIMIT = COLUMN_WIDTH - 40;
constexpr double GUIDE_LEFT = 20, GUIDE_RIGHT = 800;
constexpr double DELETE_BLOCK_X = 777;
constexpr double SMALL_ICON = 15, BLOCK_ICON = 20;
// What a saved state may hold.
constexpr int MOST_WORDS = 400, MOST_SIGNS = 400, MOST_LINES = 400;
constexpr int LONGEST_WORD = 200, LONGEST_TEXT = 5000;
constexpr double FARTHEST = 100000;

double fieldHeight(int lines)
{
    // One line gives 120 and three lines give 320.
    return 20 + 100 * lines;
}

int boundedInt(const QJsonValue& value)
{
    const double number = toNumber(value);
    // Clamping comes before the cast, because a double outside the range of int has no defined
    // result. What is not a finite number becomes 0.
    return std::isfinite(number) ? int(std::clamp(number, -FARTHEST, FARTHEST)) : 0;
}

double boundedReal(const QJsonValue& value, double low, double high)
{
    const double number = toNumber(value);
    // What is not a finite number becomes the low bound, which need not be 0.
    return std::isfinite(number) ? std::clamp(number, low, high) : low;
}

void logSkipped(const QString& what)
{
    Logger::logError(Logger::LOADTOOLSAVESTATEERROR, what, QStringLiteral("SentenceBlock::loadData"));
}

} // namespace

SentenceBlock::SentenceBlock(const ParsingVariant& variant, const Ref<AssetLibraryLoader>& assets, int number,
                             const QString& text, Calls calls, bool lineOn)
    : _variant(variant), _assets(assets), _calls(std::move(calls)), _id(number), _lineOn(lineOn), _example(text)
{
    const TextFormat fieldFormat{
        .font = BaseStyles::defaultFont, .size = FONT_SIZE, .color = WORD_COLOR, .leading = 80};
    _textLabelLineNr = addChild(make<ZdLabelSizeColor>(QString(), 20, WORD_COLOR));
    _textLabelLineNr->setTextFormat(fieldFormat.with({.leading = 0}));
    // The width is read after the text is set, because the label is placed by its right edge: with
    // an edge at 36 and a width of 20 it starts at 16.
    _textLabelLineNr->setText(QString::number(number) + ". ");
    _textLabelLineNr->setX(variant.lineNumberRight - _textLabelLineNr->width());
    // The number stays hidden while the sentence is typed; drawBlocks shows it.
    _textLabelLineNr->setVisible(false);

    _lineLayer = make<Sprite>();
    _lineLayer->setName(QStringLiteral("guideLines"));
    _textfield = make<TextField>(TextField::Options{.text = text,
                                                    .format = fieldFormat,
                                                    .width = FIELD_WIDTH,
                                                    .height = fieldHeight(1),
                                                    .multiline = true,
                                                    .wordWrap = true,
                                                    .type = TextFieldType::Input,
                                                    .selectable = true});
    _textfield->setUseRichTextClipboard(true);
    _textfield->setBackground(false);
    _textfield->setTabEnabled(false);
    _textfield->setX(FIELD_X);
    // Needs both the layer and the field to exist, since the line count of the field decides how
    // many guide lines are drawn.
    drawBG();
    setBGLine(_lineOn);
    // The order of adding is the order of stacking: guide lines below, the field over them and the
    // icons on top.
    addChild(_lineLayer);
    addChild(_textfield);

    _iconBG = addChild(icon("_icon_bg"));
    _iconDelete = addChild(icon("_icon_delete1", SMALL_ICON));
    _iconShift =
        addChild(make<SimpleDraggableSprite>(DragOptions{.pickupFunction = {this, &SentenceBlock::shiftPressed},
                                                         .moveFunction = {this, &SentenceBlock::shiftMoved},
                                                         .dropFunction = {this, &SentenceBlock::shiftDropped}}));
    _iconShift->addChild(icon("_icon_shift2", SMALL_ICON));
    _iconShift->setName(QStringLiteral("shift"));
    _iconLeft = addChild(icon("_icon_shift3", SMALL_ICON));
    _iconRight = addChild(icon("_icon_shift3", SMALL_ICON));
    for (const auto& shown : {_iconBG, _iconDelete, Ref<DisplayObject>(_iconShift), _iconLeft, _iconRight})
        shown->setVisible(false);
    _iconDelete->setName(QStringLiteral("deleteSign"));
    _iconRight->setName(QStringLiteral("end"));
    _iconBG->setName(QStringLiteral("band"));
    // A library picture that is no Sprite has no button mode and is left as it is.
    if (const auto button = _iconDelete.as<Sprite>())
        button->setButtonMode(true);
    // The end arrows and the band only show the span: a press on the arrow is a press on the sign's end.
    for (const auto& shown : {_iconBG, _iconLeft, _iconRight}) {
        if (const auto picture = shown.as<Sprite>()) {
            picture->setMouseEnabled(false);
            picture->setMouseChildren(false);
        }
    }
    // Comes last, because it reaches for the delete icon and the field.
    activateListeners(true);
}

Ref<DisplayObject> SentenceBlock::icon(const QString& name, double size) const
{
    const auto made = Ref<AssetLibraryLoader>(_assets)->instanceClip(_variant.prefix + name);
    // A size of zero or less leaves the picture at its natural size.
    if (size > 0) {
        made->setWidth(size);
        made->setHeight(size);
    }
    return made;
}

bool SentenceBlock::isEntry(const QJsonValue& entry)
{
    // loadData reads the three parts by position without testing them, so this must hold before it
    // is called. A value that is no array turns into an empty one here and fails on its size.
    const QJsonArray parts = entry.toArray();
    return parts.size() >= 3 && parts.at(0).isObject() && parts.at(1).isArray() && parts.at(2).isArray();
}

void SentenceBlock::activateListeners(bool state)
{
    // Listening in the capture phase with a high priority lets the flyouts close before the word,
    // sign or icon under the pointer handles the click.
    setEventListener(state, MouseEvent::CLICK, {this, &SentenceBlock::clicked}, {.capture = true, .priority = 1000});
    _iconDelete->setEventListener(state, MouseEvent::CLICK, {this, &SentenceBlock::deleteSign});
    // The same condition holds for adding and removing, so each listener added with true is taken
    // off with false.
    if (_variant.typesInEditor)
        _textfield->setEventListener(state, MouseEvent::MOUSE_UP, {this, &SentenceBlock::editText});
    _textfield->setEventListener(state, Event::CHANGE, {this, [this](Event&) { textChanged(); }});
}

void SentenceBlock::clicked(MouseEvent&)
{
    // The flyouts close on any click; the click itself goes on whatever that does.
    try {
        _calls.turnOffSetting();
    } catch (const std::exception&) {
        return;
    }
}

void SentenceBlock::setFocus()
{
    // An empty selection at the end of the text puts the caret behind the last character.
    _textfield->setSelection(_textfield->length(), _textfield->length());
}

void SentenceBlock::setLineNr(int number)
{
    _id = number;
    // The text is set before the width is read: "10. " is wider than "9. " and has to start
    // further left to keep its right edge.
    _textLabelLineNr->setText(QString::number(number) + ". ");
    _textLabelLineNr->setX(_variant.renumberedLineNumberRight - _textLabelLineNr->width());
}

void SentenceBlock::setBGLine(bool lineOn)
{
    _lineOn = lineOn;
    for (const auto& line : _lineLayer->children()) {
        // The delete icon lies in the same layer but has a visibility of its own, which switching
        // the lines must not touch.
        if (line != _iconDeleteBlock)
            line->setVisible(lineOn);
    }
}

double SentenceBlock::layoutHeight() const
{
    // Once hidden, the field still holds the whole sentence and could wrap into more lines than
    // the words take, so it then counts as one. Two word lines give a height of 204.5.
    const int fieldLines = _textfield->visible() ? _textfield->numLines() : 1;
    return std::max(_totalBlockRow, fieldLines) * LINE_HEIGHT;
}

// Typing ---------------------------------------------------------------------------------------------------------

void SentenceBlock::editText(MouseEvent&)
{
    // A hidden field means that the sentence has been split; there is nothing left to type.
    if (!_textfield->visible())
        return;
    if (const Ref<IToolsIntface> bridge = ToolAppBase::toolBridge)
        // The example sentence goes at the first key, and stays when it is confirmed as it is.
        bridge->showTextEditorTablet({.textField = _textfield,
                                      .callback = {this, &SentenceBlock::editorConfirmed},
                                      .selectAll = _textfield->text() == _example});
}

void SentenceBlock::editorConfirmed()
{
    const QString text = _textfield->text();
    // A blank confirm leaves the field open for typing, and a confirm after completion must not
    // split the sentence again.
    if (text.trimmed().isEmpty() || completed())
        return;
    // The text goes back into the field first, because checkCompletion reads it from there. With a
    // closing mark at its end it passes the completion test.
    _textfield->setText(withClosingMark(text));
    checkCompletion();
}

void SentenceBlock::textChanged()
{
    if (completed() || !_textfield->visible())
        return;
    // Where the editor completes a sentence, keys typed straight into the field still grow and shrink the block and
    // its guide lines as the text does; only the editor's confirm completes it.
    if (_variant.typesInEditor)
        followLines();
    else
        checkCompletion();
}

void SentenceBlock::followLines()
{
    // The exchange sets the flag and tells whether it was set already. Setting the height or
    // calling the owner may lead back here, and such a nested call has to end at once.
    if (std::exchange(_checking, true))
        return;
    const int lines = _textfield->numLines();
    _textfield->setHeight(fieldHeight(lines));
    // Typing within a line changes only the field. The owner is called and the guide lines are
    // redrawn when a line is added or removed.
    if (lines != _keepNumLine) {
        _keepNumLine = lines;
        // The new count is stored before the owner is called, so that what the owner asks for is
        // already up to date.
        _calls.addBlock(false, false);
        drawBG();
        setBGLine(_lineOn);
    }
    _checking = false;
}

void SentenceBlock::checkCompletion()
{
    // While followLines is at work a change of the text must not split the sentence halfway
    // through its update.
    if (_checking)
        return;
    const QString text = _textfield->text();
    followLines();
    // A lone Enter passes completes, but nothing is left of it after trimming, so an empty block
    // does not finish.
    if (completes(text) && !text.trimmed().isEmpty() && !splitSentence(text).isEmpty())
        complete(text);
}

void SentenceBlock::complete(const QString& text)
{
    QString sentence = text;
    // Here the sentence can only end in a line break, which becomes a full stop: "Jan slaapt"
    // followed by Enter is stored as "Jan slaapt.".
    if (completes(sentence) && sentence.back() != u'?' && sentence.back() != u'!' && sentence.back() != u'.')
        sentence.back() = u'.';
    // The hidden field keeps the sentence, and saveData takes the text from it.
    _textfield->setText(sentence);
    _textfield->setVisible(false);
    // Signs and their holders are cleared, but words are only added below, so there must be none
    // yet. Both typing paths turn back on completed() for that reason.
    for (const auto& holder : _holders)
        holder->destroy();
    _holders.clear();
    _signs.clear();

    const QStringList split = splitSentence(sentence);
    std::vector<double> widths;
    for (int index = 0; index < int(split.size()); ++index) {
        const Word word = makeWord(index, split[index]);
        if (_variant.widensShortWords && isWidened(split[index], index == int(split.size()) - 1))
            word.label->setWindowWidth(50, true);
        // Measured after the widening, so that a widened word takes up its 50 in the layout.
        widths.push_back(word.label->width());
        _words.push_back(word);
    }
    // This first layout has a limit of 760 and the margin of the tool. Later layouts through
    // redrawBlocks follow the options they are given, by default a limit of 750 and a margin of
    // 30.
    const WordLayout layout = layOut(widths, {.limit = SPLIT_LIMIT, .margin = _variant.firstMargin});
    for (int index = 0; index < int(_words.size()); ++index)
        _words[index].holder->setPosition(layout.places[index]);
    // Has to be known before drawBG, which draws four guide lines for each word line.
    _totalBlockRow = layout.lines;
    drawBlocks();
    drawBG();
    setBGLine(_lineOn);
    // drawBG has just made a new delete icon on the last guide line, so its place and visibility
    // are set after it.
    placeDeleteIcon();
    // The owner is told last, when layoutHeight already gives the height of the split sentence.
    _calls.addBlock(true, false);
}

SentenceBlock::Word SentenceBlock::makeWord(int index, const QString& text)
{
    // The holder carries the word's index as its id and gets no drag listeners of its own. It is
    // not on the display yet; drawBlocks adds it.
    const auto holder =
        make<SimpleDraggableSprite>(DragOptions{.objectSettings = {{"id", index}}, .addListeners = false});
    const auto label = holder->addChild(make<ZdLabelSizeColor>(
        ZdLabelSizeColor::Options{.text = text, .size = FONT_SIZE, .color = WORD_COLOR, .align = _variant.wordAlign}));
    label->setName(QStringLiteral("text"));
    const Word word{holder, label};
    styleWord(word, false);
    return word;
}

void SentenceBlock::styleWord(const Word& word, bool marked) const
{
    // A marked word gives up the tool's leading along with its colour, and gets both back when the
    // mark goes.
    word.label->setTextFormat({.font = BaseStyles::defaultFont,
                               .size = FONT_SIZE,
                               .color = marked ? MARK_COLOR : WORD_COLOR,
                               .align = _variant.wordAlign,
                               .leading = marked ? std::nullopt : _variant.wordLeading});
}

QStringList SentenceBlock::words() const
{
    QStringList texts;
    for (const Word& word : _words)
        texts.append(word.label->labelTextField()->text());
    return texts;
}

QRectF SentenceBlock::wordBox(int index) const
{
    const Word& word = _words.at(index);
    // The box is in the coordinates of this block, so it can be compared with other boxes measured
    // against the block.
    return word.label->getBounds(this);
}

Ref<DisplayObject> SentenceBlock::holderOf(int index) const
{
    return _signs.at(index)->parent();
}

void SentenceBlock::drawBlocks()
{
    // Words go in before the sign holders, so that the signs lie over the words and receive the
    // press where they overlap.
    for (const Word& word : _words)
        addChild(word.holder);
    for (const auto& holder : _holders)
        addChild(holder);
    _textLabelLineNr->setVisible(true);
}

// Layout ---------------------------------------------------------------------------------------------------------

void SentenceBlock::redrawBlocks(const LayoutOptions& options)
{
    // Skipped words are measured too, because layOut goes by index and needs one width for each
    // word.
    std::vector<double> widths;
    widths.reserve(_words.size());
    for (const Word& word : _words)
        widths.push_back(word.label->width());
    const WordLayout layout = layOut(widths, options);
    for (int index = 0; index < int(_words.size()); ++index) {
        // Skipped words stay where they are; their place from layOut is (0, 0) and would throw
        // them into the corner.
        if (index < options.skipFrom || index > options.skipTo)
            _words[index].holder->setPosition(layout.places[index]);
    }
    // Only the words have moved by now. Signs and guide lines follow when placeSigns and drawBG
    // are called with the new positions.
    _totalBlockRow = layout.lines;
}

/// Every sign follows its first word, and ends at its last word or, when its words now break, at the end of the
/// first word's line.
void SentenceBlock::placeSigns(int except)
{
    for (int index = 0; index < int(_signs.size()); ++index) {
        // The sign left out keeps its fields and place. A number that is no index, such as -1,
        // leaves none out.
        if (index == except)
            continue;
        const auto& sign = _signs[index];
        SignFields& f = sign->fields;
        // The span must name existing words; loadData refuses saved signs for which it does not.
        const QPointF first = _words.at(f.startIndex).holder->position();
        double right = first.x();
        for (int index = f.startIndex; index <= f.endIndex; ++index) {
            const Word& word = _words.at(index);
            // Words of one line get exactly the same y from layOut, so a plain comparison tells
            // them from words that broke to the next line. With the first word at x 30 and the
            // last on its line at x 100 with width 60, x2 becomes 130.
            if (word.holder->y() == first.y())
                right = std::max(right, word.holder->x() + word.label->width());
        }
        f.posX = int(first.x());
        f.textY = first.y();
        // The row is taken as it stands, so it must be settled before the sign is placed.
        f.posY = signY(_variant, f.type, f.rowId, first.y());
        // The holder stands at the first word, so the span is counted from there and starts at 0.
        f.x1 = 0;
        f.x2 = int(right - first.x());
        sign->drawShape();
        // A sign that has no holder yet only gets its fields.
        if (const auto holder = sign->parent())
            holder->setPosition(f.posX, f.posY);
    }
}

void SentenceBlock::drawBG()
{
    _lineLayer->removeChildren();
    // While typing the field can have more lines than the words, and after a split the words can
    // have more than the field; the larger count wins.
    const int lines = std::max(_totalBlockRow, _textfield->numLines());
    for (int line = 0; line < lines; ++line) {
        for (int band = 1; band <= 4; ++band) {
            // The lines of the first word line lie at 25.25, 49.5, 73.75 and 98; the second word
            // line starts again at 102.25 + 24.25 + 1 = 127.5.
            const double y = line * LINE_HEIGHT + ROW_Y.at(band) + 1;
            const auto drawn = _lineLayer->addChild(make<Shape>());
            drawn->graphics().lineStyle(1, band == 1 ? WORD_LINE_COLOR : ROW_LINE_COLOR);
            drawn->graphics().moveTo(GUIDE_LEFT, y);
            drawn->graphics().lineTo(GUIDE_RIGHT, y);
        }
    }
    // The old icon has left the layer but is still held here, so its visibility can be carried
    // over to the new one. At the first drawing there is none, and the icon starts hidden.
    const bool shown = _iconDeleteBlock && _iconDeleteBlock->visible();
    _iconDeleteBlock = _lineLayer->addChild(icon("_icon_delete", BLOCK_ICON));
    _iconDeleteBlock->setName(QStringLiteral("delete"));
    _iconDeleteBlock->setVisible(shown);
    _iconDeleteBlock->setPosition(DELETE_BLOCK_X, (lines - 1) * LINE_HEIGHT);
    if (const auto button = _iconDeleteBlock.as<Sprite>())
        button->setButtonMode(true);
    // Each new icon needs its own listener, as activateListeners does not deal with this one.
    _iconDeleteBlock->addEventListener(MouseEvent::CLICK, {this, &SentenceBlock::deleteBlockPressed});
}

// Without words the icon stays on the last guide line, where drawing the block put it.
void SentenceBlock::placeDeleteIcon()
{
    _iconDeleteBlock->setVisible(completed());
    if (!_words.empty())
        _iconDeleteBlock->setPosition(DELETE_BLOCK_X, _words.back().holder->y());
}

void SentenceBlock::deleteBlockPressed(MouseEvent& event)
{
    // The press ends at the icon. The block's own click listener works in the capture phase and
    // has had its turn by now.
    event.stopPropagation();
    _calls.deleteBlock(_id);
}

// Marks ----------------------------------------------------------------------------------------------------------

int SentenceBlock::wordAt(const QRectF& box) const
{
    // Where the box meets several words, the first in the sentence counts; -1 means that it meets
    // none.
    for (int index = 0; index < int(_words.size()); ++index) {
        if (wordBox(index).intersects(box))
            return index;
    }
    return -1;
}

void SentenceBlock::markColor(const Ref<DisplayObject>& holder)
{
    // The holder must be a Sprite with a ParsingSign as its first child. The box of its marker is
    // measured in this block's coordinates, as wordBox does.
    const auto panelSign = holder.as<Sprite>()->getChildAt(0).as<ParsingSign>();
    // Without a word under the marker the earlier marks stay as they are.
    if (const int word = wordAt(panelSign->hitMarker()->getBounds(this)); word >= 0)
        markColorBlocks(word);
}

void SentenceBlock::markColorBlocks(int from, int to)
{
    // An end of 0 stands for a single word: 2 and 0 mark word 2, while 2 and 4 mark words 2 to 4.
    // A negative start marks nothing and so clears all marks.
    const int last = to == 0 ? from : to;
    // Each word is styled again, so marks from an earlier call vanish without being remembered.
    for (int index = 0; index < int(_words.size()); ++index)
        styleWord(_words[index], from >= 0 && index >= from && index <= last);
}

// Saved state ----------------------------------------------------------------------------------------------------

QJsonArray SentenceBlock::saveData() const
{
    const QJsonObject properties{{"text", _textfield->text()},
                                 {"visible", _textfield->visible()},
                                 {"totalBlockRow", _totalBlockRow},
                                 {"lineOn", _lineOn},
                                 {"textLabelLineNrText", _textLabelLineNr->labelTextField()->text()},
                                 {"textLabelLineNrVisible", _textLabelLineNr->visible()},
                                 {"iconDeleteBlockX", _iconDeleteBlock->x()},
                                 {"iconDeleteBlockY", _iconDeleteBlock->y()},
                                 {"iconDeleteBlockVisible", _iconDeleteBlock->visible()}};
    QJsonArray words;
    // The order matters: signs refer to words by their index in this list.
    for (const Word& word : _words)
        words.append(QJsonObject{
            {"x", word.holder->x()}, {"y", word.holder->y()}, {"text", word.label->labelTextField()->text()}});
    QJsonArray signs;
    for (const auto& sign : _signs) {
        const SignFields& f = sign->fields;
        // The brush size is not written; loadData gives each sign a size of 2.
        signs.append(QJsonObject{{"type", f.type},
                                 {"x1", f.x1},
                                 {"y1", f.y1},
                                 {"x2", f.x2},
                                 {"y2", f.y2},
                                 {"posX", f.posX},
                                 {"posY", f.posY},
                                 {"rowId", f.rowId},
                                 {"startIndex", f.startIndex},
                                 {"endIndex", f.endIndex},
                                 {"textY", f.textY},
                                 {"lineColor", qint64(f.lineColor)}});
    }
    // isEntry and loadData read these three parts by position, so their order is part of the saved
    // format.
    return {properties, words, signs};
}

void SentenceBlock::loadData(const QJsonArray& entry)
{
    // The entry must have passed isEntry. Saved values below are bounded or refused before they
    // are used.
    const QJsonObject properties = entry.at(0).toObject();
    // What the block showed before goes first, so that loading replaces it and the new signs can
    // count on the new words only.
    for (const auto& holder : _holders)
        holder->destroy();
    _holders.clear();
    _signs.clear();
    for (const Word& word : _words)
        word.holder->destroy();
    _words.clear();

    // An entry that is no word is left out: made into an empty word it would finish the block, which then hides its
    // typed sentence and shows nothing in its place.
    QJsonArray words;
    for (const auto& saved : entry.at(1).toArray()) {
        if (saved.isObject())
            words.append(saved);
        else
            logSkipped(QString("a word that is no word: %1").arg(jsonText(saved).left(200)));
    }
    if (words.size() > MOST_WORDS)
        logSkipped(QString("%1 words past the first %2").arg(words.size() - MOST_WORDS).arg(MOST_WORDS));
    // Words past the limit are dropped, and a sign that reaches into them is refused further on by
    // isValid.
    const int count = std::min(int(words.size()), MOST_WORDS);
    for (int index = 0; index < count; ++index) {
        const QJsonObject saved = words.at(index).toObject();
        const QString text = toText(saved.value("text")).left(LONGEST_WORD);
        const Word word = makeWord(index, text);
        // Short words are widened again as at the split: their text was centred in the wider box, and would
        // otherwise stand further left than it was saved.
        if (_variant.widensShortWords && isWidened(text, index == count - 1))
            word.label->setWindowWidth(50, true);
        // Words return to their saved places and are not laid out again, so a layout that came
        // from a move survives.
        word.holder->setPosition(boundedReal(saved.value("x"), 0, COLUMN_WIDTH),
                                 boundedReal(saved.value("y"), 0, MOST_LINES * LINE_HEIGHT));
        _words.push_back(word);
    }
    drawBlocks();
    // drawBlocks shows the number whatever there is to draw; a sentence still being typed hides it
    // again.
    _textLabelLineNr->setVisible(completed());

    const QJsonArray signs = entry.at(2).toArray();
    for (int index = 0; index < std::min(int(signs.size()), MOST_SIGNS); ++index) {
        // An entry that is no object reads as an empty one. Its type then comes out as 0, and the
        // check below drops it.
        const QJsonObject saved = signs.at(index).toObject();
        // A sign stays within reach of the words.
        const SignFields fields{.posX = int(boundedReal(saved.value("posX"), 0, COLUMN_WIDTH)),
                                .posY = int(boundedReal(saved.value("posY"), -LINE_HEIGHT, MOST_LINES * LINE_HEIGHT)),
                                .type = boundedInt(saved.value("type")),
                                .x1 = int(boundedReal(saved.value("x1"), -COLUMN_WIDTH, COLUMN_WIDTH)),
                                .y1 = int(boundedReal(saved.value("y1"), -LINE_HEIGHT, LINE_HEIGHT)),
                                .x2 = int(boundedReal(saved.value("x2"), -COLUMN_WIDTH, COLUMN_WIDTH)),
                                .y2 = int(boundedReal(saved.value("y2"), -LINE_HEIGHT, LINE_HEIGHT)),
                                .lineColor = Rgb(qint64(boundedReal(saved.value("lineColor"), 0, 0xFFFFFF))),
                                .brushSize = 2,
                                .rowId = boundedInt(saved.value("rowId")),
                                .startIndex = boundedInt(saved.value("startIndex")),
                                .endIndex = boundedInt(saved.value("endIndex")),
                                .textY = boundedReal(saved.value("textY"), -FARTHEST, FARTHEST)};
        // A span outside the words would fail later in placeSigns, which looks its words up by
        // index. With five words a sign over 3 to 5 is refused, since the last index is 4.
        if (fields.type < 1 || fields.type > _variant.typeCount || fields.rowId < 0 || fields.rowId >= ROWS ||
            !isValid({fields.startIndex, fields.endIndex}, int(_words.size()))) {
            logSkipped(QString("tool id:%1 - a sign that fits no words: %2")
                           .arg(_variant.toolId)
                           .arg(jsonText(saved).left(200)));
            continue;
        }
        _signs.push_back(make<ParsingSign>(_variant, Ref<AssetLibraryLoader>(_assets), fields));
    }
    drawFigures();

    _textfield->setText(toText(properties.value("text")).left(LONGEST_TEXT));
    // The field returns only for an unfinished sentence; otherwise its text stays hidden behind
    // the words.
    _textfield->setVisible(!completed());
    // Stored so that the next typed change is compared with the loaded text and not with what
    // stood here before.
    _keepNumLine = _textfield->numLines();
    _textfield->setHeight(fieldHeight(_keepNumLine));
    int lines = 1;
    // The lines are counted from the places of the words: y 204.5 divided by 102.25 is 2, which
    // makes three lines. Rounding takes up small differences in saved numbers.
    for (const Word& word : _words)
        lines = std::max(lines, int(std::lround(word.holder->y() / LINE_HEIGHT)) + 1);
    // The saved count may be larger than the words need but not smaller: a saved 1 with words on
    // three lines becomes 3.
    _totalBlockRow = std::clamp(boundedInt(properties.value("totalBlockRow")), lines, MOST_LINES);
    _lineOn = toBool(properties.value("lineOn"));
    // Comes after the text and the line count, which it reads, and before restoreDeleteIcon,
    // because it makes the icon anew.
    drawBG();
    setBGLine(_lineOn);
    restoreDeleteIcon(properties);
}

// The icon comes back where it was saved and as it was shown, also on a block whose lines were typed without a
// completion check; a state that does not say places it as a completion would.
void SentenceBlock::restoreDeleteIcon(const QJsonObject& properties)
{
    // The place a completion would give is set first, and saved values then override it. Position
    // and visibility are taken over separately, and a position only when both coordinates were
    // saved.
    placeDeleteIcon();
    if (properties.contains("iconDeleteBlockX") && properties.contains("iconDeleteBlockY"))
        _iconDeleteBlock->setPosition(boundedReal(properties.value("iconDeleteBlockX"), 0, COLUMN_WIDTH),
                                      boundedReal(properties.value("iconDeleteBlockY"), 0, MOST_LINES * LINE_HEIGHT));
    if (properties.contains("iconDeleteBlockVisible"))
        _iconDeleteBlock->setVisible(toBool(properties.value("iconDeleteBlockVisible")));
}

void SentenceBlock::destroy()
{
    // Listeners come off first, while the icon and the field they hang on are still in place.
    activateListeners(false);
    for (const Word& word : _words)
        word.holder->destroy();
    _words.clear();
    // Signs go before the holders they lie in.
    for (const auto& sign : _signs)
        sign->destroy();
    _signs.clear();
    for (const auto& holder : _holders)
        holder->destroy();
    _holders.clear();
    _textLabelLineNr->destroy();
    _iconShift->destroy();
    // Dropping the calls lets go of the owner, so the block can no longer reach it.
    _calls = {};
    _assets = {};
    removeChildren();
}

} // namespace vistrel::ontleden
