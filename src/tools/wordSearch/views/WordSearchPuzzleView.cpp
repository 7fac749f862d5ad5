/*
 * Shows the grid and the word list and lets players mark words with the mouse or several fingers.
 * createPuzzleFromSettings clears the old display, makes a grid or uses the one already set, and
 * builds the board before the list. A gesture runs through press, move and release under a key of
 * its own in _selections; release asks the rules for a word, sets its found flag and draws the
 * mark. The found flags in _grid are the truth and marks are only drawn from them, so printing can
 * remove marks and redraw them. Lines and letters use unscaled board units, and the board is
 * scaled as a whole.
 */
#include "tools/wordSearch/views/WordSearchPuzzleView.h"

#include "core/style/BaseStyles.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "tools/wordSearch/WordSearchDocClass_459.h"
#include "tools/wordSearch/views/WordSearchRewardView.h"
#include "widgets/draw/DrawRoundedBox.h"

namespace vistrel::wordsearch {
namespace {

// The mouse's key in _selections. Touches use their number as key, so the two cannot collide.
const QString MOUSE = QStringLiteral("mouse");
const QString SCHOOL_FONT = QStringLiteral("RidaveRA_New");
// The board is scaled to this width whatever its number of cells.
constexpr double BOARD = 393, LIST_WIDTH = 190;

QString fontOf(int letterType)
{
    return letterType == 1 ? SCHOOL_FONT : BaseStyles::defaultFontRegular;
}

} // namespace

WordSearchPuzzleView::WordSearchPuzzleView(WordSearchDocClass_459& tool) : _tool(tool)
{
    DrawRoundedBox::drawContentBox(graphics(), {0, 0, 412, 412}, {.rounding = BaseStyles::cornerStyle4});
}

// With fromLoadState, _grid must already hold the grid to show. resetPuzzle passes _settings
// itself, so emptyPuzzle must leave _settings alone: settings is still read after it.
void WordSearchPuzzleView::createPuzzleFromSettings(const WordSearchSettingsModel& settings, bool fromLoadState)
{
    _settings = settings;
    emptyPuzzle();
    if (!fromLoadState)
        _grid = rules::generate(settings);
    createLetterLabels();
    createWordsList();
}

// Clears the display but neither _grid nor _settings, which the caller may have just filled. It
// also runs before the first puzzle, when the parts are still null.
void WordSearchPuzzleView::emptyPuzzle()
{
    for (auto& [pointer, selection] : _selections)
        selection.line->removeFromParent();
    _selections.clear();
    // Fingers still on the old board end nothing, so the next touch starts the count afresh.
    if (std::exchange(_touchCount, 0) > 0) {
        if (const Ref<Stage> listened = _listenedStage)
            listened->removeEventListener(TouchEvent::TOUCH_END, {this, &WordSearchPuzzleView::onTouchEnd});
    }
    // The old board and list leave the view, or they would show beneath the new ones.
    for (const Ref<Sprite>& part : {_board, _list}) {
        if (part)
            part->removeFromParent();
    }
    destroyAndReset(_board, _list);
    // These were children of the board and the list. Emptying them lets the checks on _lines in
    // other methods tell that there is no puzzle on view.
    _lines.reset();
    _letters.reset();
    _strikes.reset();
    _labels.clear();
    _labelWords.clear();
    closeReward();
}

void WordSearchPuzzleView::createLetterLabels()
{
    const int n = _grid.size;
    _board = addChild(make<Sprite>());
    // Besides giving a white ground, this is what a press lands on, since the lines and letters
    // above it ignore the mouse.
    _board->graphics().fillRect({0, 0, n * SPACING, n * SPACING}, BaseStyles::colorWhite);
    // Added before the letters, so that marks lie beneath the text.
    _lines = _board->addChild(make<Sprite>());
    _letters = _board->addChild(make<Sprite>());
    _letters->setMouseChildren(false);
    _letters->setMouseEnabled(false);
    _lines->setMouseEnabled(false);
    _lines->setMouseChildren(false);
    const TextFormat format{.font = fontOf(_settings.letterType),
                            .size = SPACING - 4,
                            .color = BaseStyles::colorBlack,
                            .bold = true,
                            .align = TextAlign::Center};
    for (int x = 0; x < n; ++x) {
        for (int y = 0; y < n; ++y) {
            const auto label = _letters->addChild(make<TextField>({.text = _grid.at({x, y}),
                                                                   .format = format,
                                                                   .width = SPACING,
                                                                   .height = SPACING + 4,
                                                                   .mouseEnabled = false}));
            label->setPosition(x * SPACING, y * SPACING);
        }
    }
    // The cell unit cancels out: n cells always fill 393, so in a grid of 20 each cell shows 19.65
    // wide.
    _board->setScale(BOARD / (n * SPACING));
    _board->setPosition(10, 10);
    // A new board has no listeners yet; this applies the last choice made through
    // activateListeners.
    activateListeners(_listening);
}

// Makes all labels first, to learn the size at which the widest word fits, and only then places
// them. _labels and _labelWords keep the order of the list, so one index serves both.
void WordSearchPuzzleView::createWordsList()
{
    _list = addChild(make<Sprite>());
    _list->setPosition(441, 12);
    _list->setMouseChildren(false);
    _strikes = _list->addChild(make<Sprite>());
    const QStringList ordered = rules::orderedList(rules::puzzleWords(_settings), _settings.orderList);
    QStringList shown;
    double size = 16;
    for (const QString& word : ordered) {
        shown.append(rules::applyCase(word, _settings.letters));
        const auto label = _list->addChild(make<TextField>({.text = shown.back(),
                                                            .format = {.font = fontOf(_settings.letterType),
                                                                       .size = size,
                                                                       .color = BaseStyles::colorBlack,
                                                                       .bold = false},
                                                            .autoSize = AutoSize::Left}));
        // The size carries over from word to word and only goes down, to no less than 1, so it
        // ends at what the most demanding word needs.
        while (label->width() > LIST_WIDTH && size > 1) {
            --size;
            label->applyFormat({.size = size});
        }
        _labels.push_back(label);
    }
    // Earlier labels may still have a larger size, so the final one is applied to all.
    for (std::size_t i = 0; i < _labels.size(); ++i) {
        const auto& label = _labels.at(i);
        label->applyFormat({.size = size});
        const int row = int(i % 15);
        // Two columns of 15 rows, with an extra 15 after every five rows. Index 22 is row 7 of the
        // second column: x 200, y 7 * 24 + 15 = 183.
        label->setPosition(i < 15 ? 0 : 200, row * 24 + std::floor(row / 5.0) * 15);
    }
    _labelWords = rules::pairLabels(shown, _grid);
}

// Draws from cell centre to cell centre, a little lower for the school typeface. Clearing first
// lets the same shape be redrawn as a selection moves.
void WordSearchPuzzleView::drawLine(Shape& line, Cell start, Cell end, Rgb color) const
{
    const double lower = _settings.letterType == 1 ? 4 : 0;
    auto& graphics = line.graphics();
    graphics.clear();
    graphics.lineStyle(18, color, 0.4);
    graphics.moveTo(start.x * SPACING + SPACING / 2, start.y * SPACING + SPACING / 2 + lower);
    graphics.lineTo(end.x * SPACING + SPACING / 2, end.y * SPACING + SPACING / 2 + lower);
}

// Only draws; it leaves the found flag alone, so prepareToPrint can also use it for words that the
// player has not found.
void WordSearchPuzzleView::markFound(std::size_t used)
{
    const WordSearchModel& word = _grid.usedWords.at(used);
    // Goes to the bottom, so that selections still being drawn stay on top.
    const auto line = _lines->addChildAt(make<Shape>(), 0);
    drawLine(*line, word.startPosition, word.endPosition, BaseStyles::colorGreen);
    for (std::size_t i = 0; i < _labelWords.size(); ++i) {
        if (_labelWords.at(i) != used)
            continue;
        const auto& label = _labels.at(i);
        label->setAlpha(0.4);
        // All strikes share one drawing that is only added to; unmarkAll wipes it as a whole.
        auto& strike = _strikes->graphics();
        strike.lineStyle(2, BaseStyles::colorBlack, 0.4);
        const double y = label->y() + label->height() / 2;
        strike.moveTo(label->x(), y);
        strike.lineTo(label->x() + label->textWidth() + TextField::GUTTER + 2, y);
    }
}

// Takes away marks, fading misses and selection lines but no found flags. Fades are stopped first,
// while the lines can still be reached as children.
void WordSearchPuzzleView::unmarkAll()
{
    if (!_lines)
        return;
    for (const auto& line : _lines->children())
        Tween::killTweensOf(line);
    _lines->removeChildren();
    _strikes->graphics().clear();
    for (const auto& label : _labels)
        label->setAlpha(1);
}

// Adds a mark for each found word without checking for an existing one, so the board must be free
// of marks beforehand.
void WordSearchPuzzleView::remark()
{
    for (std::size_t i = 0; i < _grid.usedWords.size(); ++i) {
        if (_grid.usedWords.at(i).found)
            markFound(i);
    }
}

void WordSearchPuzzleView::resetPuzzle()
{
    for (WordSearchModel& word : _grid.usedWords)
        word.found = false;
    unmarkAll();
    createPuzzleFromSettings(_settings);
}

// The grid has to be set before the display is built from it, and the marks can be drawn only once
// the new lines and labels exist.
void WordSearchPuzzleView::loadState(const Grid& grid, const WordSearchSettingsModel& settings)
{
    WordSearchSettingsModel restored = settings;
    // The grid may have grown beyond the chosen size to fit its words, so its own size counts.
    restored.boardSize = grid.size;
    restored.inputWords = rules::restoredWords(settings, grid);
    _grid = grid;
    createPuzzleFromSettings(restored, true);
    remark();
}

// For the solution, adds the words not yet found to the marks already there; for the plain puzzle,
// removes all marks. The found flags stay untouched, and restoreAfterPrint relies on that.
void WordSearchPuzzleView::prepareToPrint(bool solution)
{
    if (solution) {
        for (std::size_t i = 0; i < _grid.usedWords.size(); ++i) {
            if (!_grid.usedWords.at(i).found)
                markFound(i);
        }
    } else {
        unmarkAll();
    }
    if (_reward)
        _reward->setVisible(false);
}

void WordSearchPuzzleView::restoreAfterPrint(bool solution)
{
    unmarkAll();
    remark();
    if (_reward)
        _reward->setVisible(true);
}

// Hides the marks instead of removing them, so selections and fades in progress survive the
// picture.
void WordSearchPuzzleView::prepareForThumb()
{
    if (!_lines)
        return;
    _lines->setVisible(false);
    _strikes->setVisible(false);
    for (const auto& label : _labels)
        label->setAlpha(1);
}

void WordSearchPuzzleView::restoreAfterThumb()
{
    if (!_lines)
        return;
    _lines->setVisible(true);
    _strikes->setVisible(true);
    for (std::size_t i = 0; i < _labels.size(); ++i) {
        // Dims only labels whose paired word is found; a label without a pair stays at full
        // strength.
        if (const auto used = _labelWords.at(i); used && _grid.usedWords.at(*used).found)
            _labels.at(i)->setAlpha(0.4);
    }
}

void WordSearchPuzzleView::showReward()
{
    if (_reward)
        return;
    _reward = addChild(make<WordSearchRewardView>(*this));
    _reward->setPosition(405, 207.5);
}

// Empties _reward before the screen is told to hide, so a call back into this view during that
// finds no reward to close again. The local reference keeps the screen alive meanwhile.
void WordSearchPuzzleView::closeReward()
{
    if (const auto reward = std::exchange(_reward, {}))
        reward->hideRewardScreen();
}

void WordSearchPuzzleView::removeReward()
{
    destroyAndReset(_reward);
}

// Gives the middle of the cell in stage coordinates; needs a board.
QPointF WordSearchPuzzleView::cellOnStage(Cell cell) const
{
    return _board->localToGlobal({cell.x * SPACING + SPACING / 2, cell.y * SPACING + SPACING / 2});
}

// A point off the board gives the nearest edge cell: in a grid of 10, 12.3 cells to the right
// becomes column 9. This keeps every selection's start inside the grid, as closestValidPoint
// expects.
Cell WordSearchPuzzleView::cellAt(QPointF stagePoint) const
{
    const QPointF point = _board->globalToLocal(stagePoint);
    const int last = _grid.size - 1;
    return {std::clamp(int(std::floor(point.x() / SPACING)), 0, last),
            std::clamp(int(std::floor(point.y() / SPACING)), 0, last)};
}

// Starts a selection of one cell under the pointer's key, which lets several fingers draw at the
// same time.
void WordSearchPuzzleView::press(const QString& pointer, QPointF stagePoint)
{
    const Cell cell = cellAt(stagePoint);
    const auto line = _lines->addChild(make<Shape>());
    drawLine(*line, cell, cell, BaseStyles::colorYellow);
    _selections[pointer] = {.start = cell, .last = cell, .line = line};
}

void WordSearchPuzzleView::move(const QString& pointer, QPointF stagePoint)
{
    const auto found = _selections.find(pointer);
    // Fingers without a selection get here too, such as the first one, which is handled as the
    // mouse.
    if (found == _selections.end())
        return;
    Selection& selection = found->second;
    const Cell cell = cellAt(stagePoint);
    if (cell == selection.last)
        return;
    // Keeps the cell under the pointer, not the snapped end, so each new end is worked out from
    // where the pointer really is.
    selection.last = cell;
    drawLine(*selection.line, selection.start, rules::closestValidPoint(selection.start, selection.last, _grid.size),
             BaseStyles::colorYellow);
}

// Ends the selection and judges it. The end is snapped again from the last cell, which gives the
// same line as the player last saw.
void WordSearchPuzzleView::release(const QString& pointer)
{
    const auto found = _selections.find(pointer);
    if (found == _selections.end())
        return;
    // A copy, because erasing the entry would leave a reference dangling.
    const Selection selection = found->second;
    _selections.erase(found);
    selection.line->removeFromParent();
    // The board may have been cleared during the gesture; then there is nothing to judge.
    if (!_lines)
        return;
    const Cell end = rules::closestValidPoint(selection.start, selection.last, _grid.size);
    if (const auto word = rules::checkIfWordFound(_grid, selection.start, end)) {
        _grid.usedWords.at(*word).found = true;
        markFound(*word);
        // Checked only after a hit, with the new flag already set. A grid without words would pass
        // this test, but never gets here.
        if (std::ranges::all_of(_grid.usedWords, &WordSearchModel::found))
            showReward();
        return;
    }
    // A miss shows in red for 400 ms, fades in one second and then removes itself; unmarkAll can
    // cut that short.
    const auto miss = _lines->addChildAt(make<Shape>(), 0);
    drawLine(*miss, selection.start, end, BaseStyles::colorRed);
    Tween::to(miss, 1s, {.alpha = 0, .delay = 400ms, .onComplete = {miss, [miss] { miss->removeFromParent(); }}});
}

void WordSearchPuzzleView::activateListeners(bool on)
{
    // Remembered even without a board, so that createLetterLabels can apply it later.
    _listening = on;
    if (!_board)
        return;
    _board->setEventListener(on, MouseEvent::MOUSE_DOWN, {this, &WordSearchPuzzleView::onMouseDown});
    _board->setEventListener(on, TouchEvent::TOUCH_BEGIN, {this, &WordSearchPuzzleView::onTouchBegin});
}

void WordSearchPuzzleView::onMouseDown(MouseEvent& event)
{
    // The page would take the press for moving the tool.
    event.stopPropagation();
    press(MOUSE, event.stagePoint());
    // A second press before the release must not add the stage listeners again.
    if (_mouseListening)
        return;
    _mouseListening = true;
    // Moves and the release are heard on the stage, so a drag that leaves the board goes on. The
    // stage is remembered because the listeners must be taken off the same one.
    _listenedStage = stage();
    stage()->addEventListener(MouseEvent::MOUSE_MOVE, {this, &WordSearchPuzzleView::onMouseMove});
    stage()->addEventListener(MouseEvent::MOUSE_UP, {this, &WordSearchPuzzleView::onMouseUp});
}

void WordSearchPuzzleView::onMouseMove(MouseEvent& event)
{
    move(MOUSE, event.stagePoint());
}

void WordSearchPuzzleView::onMouseUp(MouseEvent& event)
{
    _mouseListening = false;
    if (const Ref<Stage> listened = _listenedStage) {
        listened->removeEventListener(MouseEvent::MOUSE_MOVE, {this, &WordSearchPuzzleView::onMouseMove});
        listened->removeEventListener(MouseEvent::MOUSE_UP, {this, &WordSearchPuzzleView::onMouseUp});
    }
    // The pointer may have moved since the last move event, so its final position is taken in
    // before the selection is judged. Without a board there is no cell to work out.
    if (_board)
        move(MOUSE, event.stagePoint());
    release(MOUSE);
}

// The first finger comes as the mouse.
void WordSearchPuzzleView::onTouchBegin(TouchEvent& event)
{
    // Handling this finger here as well would start a second selection for the same touch.
    if (event.isPrimaryTouchPoint)
        return;
    event.stopPropagation();
    const QString id = QString::number(event.touchPointID);
    if (_selections.contains(id))
        return;
    press(id, event.stagePoint());
    // Only the first extra finger adds the listeners; they stay until the last one lifts. The end
    // is heard on the stage, so a finger lifted outside the board still counts.
    if (_touchCount++ == 0) {
        _listenedStage = stage();
        _board->addEventListener(TouchEvent::TOUCH_MOVE, {this, &WordSearchPuzzleView::onTouchMove});
        stage()->addEventListener(TouchEvent::TOUCH_END, {this, &WordSearchPuzzleView::onTouchEnd});
    }
}

void WordSearchPuzzleView::onTouchMove(TouchEvent& event)
{
    move(QString::number(event.touchPointID), event.stagePoint());
}

void WordSearchPuzzleView::onTouchEnd(TouchEvent& event)
{
    const QString id = QString::number(event.touchPointID);
    // Ends of fingers that have no selection here must not lower the count, or the listeners would
    // go while others are still drawing.
    if (!_selections.contains(id))
        return;
    if (_board)
        move(id, event.stagePoint());
    release(id);
    if (--_touchCount > 0)
        return;
    _touchCount = 0;
    if (_board)
        _board->removeEventListener(TouchEvent::TOUCH_MOVE, {this, &WordSearchPuzzleView::onTouchMove});
    if (const Ref<Stage> listened = _listenedStage)
        listened->removeEventListener(TouchEvent::TOUCH_END, {this, &WordSearchPuzzleView::onTouchEnd});
}

// The order matters: the board's listeners go while there is still a board, and the reward is
// destroyed before emptyPuzzle, which would otherwise only ask it to hide.
void WordSearchPuzzleView::destroy()
{
    activateListeners(false);
    if (const Ref<Stage> listened = _listenedStage) {
        listened->removeEventListener(MouseEvent::MOUSE_MOVE, {this, &WordSearchPuzzleView::onMouseMove});
        listened->removeEventListener(MouseEvent::MOUSE_UP, {this, &WordSearchPuzzleView::onMouseUp});
        listened->removeEventListener(TouchEvent::TOUCH_END, {this, &WordSearchPuzzleView::onTouchEnd});
    }
    removeReward();
    emptyPuzzle();
    removeChildren();
}

} // namespace vistrel::wordsearch
