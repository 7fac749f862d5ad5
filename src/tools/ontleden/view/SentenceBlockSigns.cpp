// The signs on a sentence block: laying, stretching, selecting and deleting them, and moving the words under a bar.
#include "platform/events/InputEvents.h"
#include "toolFramework/objectTypes/dragDrop/Draggables.h"
#include "tools/ontleden/view/SentenceBlock.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

#include <cmath>

namespace vistrel::ontleden {

namespace {

constexpr Rgb BAR_COLOR = 0xC0C0C0;
constexpr double SMALL_ICON = 15, BAND_HEIGHT = 18;
/// The last pixels of a sign from which its right end is stretched.
constexpr double STRETCH_GRIP = 10;
/// A release this close to its press is a tap.
constexpr double TAP_DISTANCE = 3;
// A bar is pushed onto a new line when its stretched end passes 750 while its holder is narrower
// than 700. NEW_LINE_BEYOND is compared with the right edge of the word-move handle at its
// release.
constexpr double PUSH_BEYOND = 750, PUSH_NARROWER = 700, NEW_LINE_BEYOND = 700;

} // namespace

// Signs ----------------------------------------------------------------------------------------------------------

std::vector<LaidSign> SentenceBlock::laidSigns(int except) const
{
    std::vector<LaidSign> laid;
    for (int index = 0; index < int(_signs.size()); ++index) {
        // Lets a stretched sign be tested against the others without colliding with itself.
        // Entries after the skipped one move up by one, so positions in the result are not indexes
        // into _signs.
        if (index == except)
            continue;
        const SignFields& f = _signs[index]->fields;
        // The fields x1 and x2 count from posX, while the extent is in block coordinates: posX 100
        // with x1 0 and x2 80 gives 100 to 180.
        laid.push_back({.type = f.type,
                        .row = f.rowId,
                        .textY = f.textY,
                        .extent = {double(f.posX + f.x1), double(f.posX + f.x2)}});
    }
    return laid;
}

bool SentenceBlock::addNewFigure(const Ref<DisplayObject>& holder)
{
    const auto panelSign = holder.as<Sprite>()->getChildAt(0).as<ParsingSign>();
    // The marker's bounds are taken in the block's coordinates, the space in which the words are
    // placed.
    const int word = wordAt(panelSign->hitMarker()->getBounds(this));
    if (word < 0)
        return false;
    // The copy gets the new fields, so the dragged sign keeps its own. Until a row is found the
    // copy is held only here, and a refusal leaves _signs untouched.
    const auto sign = panelSign->clone();
    SignFields& f = sign->fields;
    const QRectF box = wordBox(word);
    const QPointF place = _words.at(word).holder->position();
    f.posX = int(place.x());
    f.x1 = 0;
    f.x2 = int(_words.at(word).label->width());
    // A new sign covers exactly one word; stretching it later moves only endIndex and x2.
    f.startIndex = f.endIndex = word;
    f.textY = place.y();
    if (f.type == _variant.barType)
        f.lineColor = BAR_COLOR;
    const LaidSign candidate{.type = f.type, .textY = f.textY, .extent = {place.x(), place.x() + box.width()}};
    const auto row = rowForNewSign(_variant, candidate, laidSigns());
    if (!row) {
        markColorBlocks(-1);
        return false;
    }
    f.rowId = *row;
    f.posY = signY(_variant, f.type, *row, place.y());
    // The sign joins the list before drawFigures, which builds one holder per listed sign and so
    // keeps _holders parallel to _signs.
    _signs.push_back(sign);
    drawFigures();
    if (_variant.placesIconsOnLaidSign) {
        _clickedFigureIndex = int(_signs.size()) - 1;
        positionIcon(*sign);
    }
    markColorBlocks(-1);
    return true;
}

void SentenceBlock::drawFigures()
{
    // The signs move into new holders before the former ones are destroyed, so no sign is inside a
    // holder when that holder goes. Any Ref to an earlier holder is stale after this call.
    const auto former = std::exchange(_holders, {});
    for (const auto& sign : _signs) {
        const auto holder =
            addChild(make<SimpleDraggableSprite>(DragOptions{.pickupFunction = {this, &SentenceBlock::signPressed},
                                                             .moveFunction = {this, &SentenceBlock::signMoved},
                                                             .dropFunction = {this, &SentenceBlock::signDropped}}));
        sign->drawShape();
        holder->addChild(sign);
        holder->setPosition(sign->fields.posX, sign->fields.posY);
        _holders.push_back(holder);
    }
    for (const auto& holder : former)
        holder->destroy();
}

void SentenceBlock::visibleIcon(bool visible)
{
    // The shift icon has a more specific type than the others, so it is converted to give the list
    // a single element type.
    for (const auto& shown : {_iconDelete, Ref<DisplayObject>(_iconShift), _iconRight, _iconBG})
        shown->setVisible(visible);
}

void SentenceBlock::signPressed(const Ref<DragItem>& holder)
{
    holder->raise();
    const auto sign = holder->getChildAt(0).as<ParsingSign>();
    const SignFields& f = sign->fields;
    // Measured inside the holder, hence directly comparable with x1 and x2.
    const double pointer = holder->mouseX();
    // The press keeps a full copy of the fields, from which signMoved measures and to which
    // signDropped can return. With x1 0 and x2 80 a stretch starts right of 70; with x2 15 it
    // starts at 10, because the first ten pixels never stretch. The snap begins at the present
    // end, so a release that met no other word changes nothing. Assigning a whole Press also
    // clears ended.
    _press = {.index = int(std::ranges::find(_signs, sign) - _signs.begin()),
              .holder = holder->position(),
              .fields = f,
              .pointer = mousePosition(),
              .stretching = pointer >= f.x1 + STRETCH_GRIP && pointer > f.x2 - STRETCH_GRIP,
              .snapIndex = f.endIndex,
              .snapX = f.posX + double(f.x2)};
    // Pressing any other kind of sign leaves word-move mode, which would otherwise block its
    // stretching.
    if (f.type != _variant.barType)
        _shiftOn = false;
}

void SentenceBlock::signMoved(const Ref<DragItem>& holder)
{
    // After pushBarWords the drag may still report moves for a holder that has been replaced;
    // those are ignored.
    if (!holder->parent() || holder->numChildren() == 0)
        return;
    const auto sign = holder->getChildAt(0).as<ParsingSign>();
    if (_variant.hidesDeleteWhileStretching)
        _iconDelete->setVisible(false);
    holder->raise();
    if (!_shiftOn && _press.stretching && !_press.ended) {
        SignFields& f = sign->fields;
        // The drag has already displaced the holder, and that displacement becomes the stretch.
        // Pressed at 100 with x2 80 and dragged to 130, the shift is 30, the probe 210 and the new
        // x2 110.
        const double shift = holder->x() - _press.holder.x();
        const double probe = holder->x() + _press.fields.x2;
        const double lineY = _words.at(f.startIndex).holder->y();
        std::vector<IndexedExtent> line;
        for (int index = 0; index < int(_words.size()); ++index) {
            // Only words at the same height as the sign's first word are candidates, so a stretch
            // cannot snap to another line.
            if (_words[index].holder->y() == lineY)
                line.push_back({index, {wordBox(index).left(), wordBox(index).right()}});
        }
        if (const auto target = nearestEdge(line, probe)) {
            markColorBlocks(*target);
            _press.snapIndex = *target;
            _press.snapX = wordBox(*target).right();
        }
        f.x1 = _press.fields.x1;
        // When the snapped edge lies left of the sign's start, the pressed width is kept, so the
        // sign cannot be turned inside out. With the holder at 100 and x1 0, a snap at 90 gives
        // -10 and is refused.
        f.x2 = _press.snapX - _press.holder.x() > _press.fields.x1 ? _press.fields.x2 + int(shift) : _press.fields.x2;
        sign->drawShape();
        if (f.type == _variant.barType && _press.snapIndex != int(_words.size()) - 1 && probe > PUSH_BEYOND &&
            holder->width() < PUSH_NARROWER && _press.snapIndex >= f.startIndex) {
            // The return is needed because pushBarWords replaces the holders, and the code below
            // would position the old one.
            holder->setPosition(_press.holder);
            pushBarWords(*sign, _press.snapIndex);
            return;
        }
    }
    // The holder goes back after each move, so the sign stays in place and only its right end
    // follows the pointer. A drag that began outside the grip therefore moves nothing.
    holder->setPosition(_press.ended ? QPointF(sign->fields.posX, sign->fields.posY) : _press.holder);
    positionIcon(*sign);
}

/// A bar stretched toward the right edge takes its words onto a line of their own.
void SentenceBlock::pushBarWords(ParsingSign& bar, int target)
{
    // Set first, so that later moves and the release of this press count neither as a stretch nor
    // as a tap.
    _press.ended = true;
    bar.fields.endIndex = target;
    redrawBlocks({.breakBefore = bar.fields.startIndex});
    // The signs are placed before drawFigures, which positions each new holder from posX and posY.
    placeSigns();
    drawFigures();
    markColorBlocks(-1);
    _calls.addBlock(false, true);
    drawBG();
    setBGLine(_lineOn);
    placeDeleteIcon();
}

void SentenceBlock::signDropped(const Ref<DragItem>& holder)
{
    // Done ahead of the checks, so the highlight also goes when the holder has been replaced.
    markColorBlocks(-1);
    // A bar that took its words onto a new line has a new holder.
    if (!holder->parent() || holder->numChildren() == 0)
        return;
    const auto sign = holder->getChildAt(0).as<ParsingSign>();
    holder->raise();
    // The pointer is compared and not the holder, since signMoved keeps putting the holder back.
    const QPointF moved = mousePosition() - _press.pointer;
    if (std::abs(moved.x()) < TAP_DISTANCE && std::abs(moved.y()) < TAP_DISTANCE && !_press.ended) {
        holder->setPosition(_press.holder);
        selectSign(_press.index);
        return;
    }
    if (!_shiftOn && _press.stretching && !_press.ended) {
        SignFields& f = sign->fields;
        if (_press.snapX - _press.holder.x() > _press.fields.x1) {
            f.endIndex = _press.snapIndex;
            // The end jumps from the free pointer position to the word's edge: with the holder at
            // 100 and the edge at 230, x2 becomes 130.
            f.x2 = int(_press.snapX - _press.holder.x());
        } else {
            f.endIndex = _press.fields.endIndex;
            f.x2 = _press.fields.x2;
        }
        f.x1 = _press.fields.x1;
        if (const auto row = rowAfterStretch(_variant,
                                             {.type = f.type,
                                              .row = f.rowId,
                                              .textY = f.textY,
                                              .extent = {double(f.posX + f.x1), double(f.posX + f.x2)}},
                                             laidSigns(_press.index))) {
            f.rowId = *row;
            f.posY = signY(_variant, f.type, *row, f.textY);
        } else {
            // Without a free row the whole stretch is undone, including the span, row and height
            // from the press.
            f = _press.fields;
        }
        sign->drawShape();
        holder->setPosition(f.posX, f.posY);
    } else if (!_press.ended) {
        holder->setPosition(_press.holder);
    }
    _press.stretching = false;
    positionIcon(*sign);
    visibleIcon(false);
}

void SentenceBlock::selectSign(int index)
{
    // Also catches a pressed sign that was not found in _signs, whose index equals the list's
    // size.
    if (index < 0 || index >= int(_signs.size()))
        return;
    _clickedFigureIndex = index;
    const bool repeat = index == _lastClickedIndex;
    _lastClickedIndex = index;
    const ParsingSign& sign = *_signs[index];
    // Words can be moved only while every laid sign is a bar; one sign of another type keeps the
    // shift handle hidden.
    const bool allBars = std::ranges::all_of(
        _signs, [this](const Ref<ParsingSign>& each) { return each->fields.type == _variant.barType; });
    if (sign.fields.type == _variant.barType && allBars)
        _iconShift->setVisible(repeat ? !_iconShift->visible() : true);
    else
        _iconShift->setVisible(false);
    // A first tap shows the icons and a repeated tap on the same sign toggles them. After a drag
    // has hidden them, the next tap shows them again.
    for (const auto& shown : {_iconDelete, _iconRight, _iconBG})
        shown->setVisible(repeat ? !shown->visible() : true);
    _iconLeft->setVisible(false);
    positionIcon(sign);
}

void SentenceBlock::positionIcon(const ParsingSign& sign)
{
    const SignFields& f = sign.fields;
    const int mid = (f.x1 + f.x2) / 2;
    const bool bar = f.type == _variant.barType;
    const bool primary = _variant.barType == 1;
    const bool lineMark = f.type >= 12;
    if (bar) {
        _iconShift->setPosition(f.posX + mid - 16, f.posY - 12);
        Graphics& grab = _iconShift->graphics();
        grab.clear();
        grab.beginFill(0, 0);
        // A transparent rectangle stretches the handle over the whole bar. It is relative to the
        // handle: with posX 100, x1 0 and x2 80 the handle stands at 124 and the rectangle starts
        // at -24, which is the bar's left end at 100.
        grab.drawRect(16 - mid + f.x1, SMALL_ICON, f.x2 - f.x1, 30);
        grab.endFill();
        _iconDelete->setPosition(f.posX + mid, f.posY - 12);
        _iconLeft->setPosition(f.posX + f.x1 - 10, f.posY + 5);
        _iconRight->setPosition(f.posX + f.x2 + 10, f.posY + 5);
    } else if (primary) {
        _iconDelete->setPosition(f.posX, f.posY + 2);
        _iconLeft->setPosition(f.posX + f.x1 - 5, f.posY + 5);
        _iconRight->setPosition(f.posX + f.x2, f.posY + 5);
    } else {
        _iconDelete->setPosition(f.posX + mid - _iconDelete->width() / 2,
                                 f.type >= 3 && f.type <= 11 ? f.posY + 3 : f.posY - 12);
        const double y = lineMark ? f.posY - 10 : f.posY + 5;
        _iconLeft->setPosition(f.posX + f.x1 - 5, y);
        _iconRight->setPosition(f.posX + f.x2 + (f.type <= 9 ? 8 : 5), y);
    }
    _iconBG->setPosition(bar ? QPointF(f.posX + f.x1 - 5, f.posY + 5) : _iconLeft->position());
    // The width follows from the two end icons, so they must be positioned first; it never falls
    // below 1.
    _iconBG->setWidth(std::max(1.0, _iconRight->x() - _iconLeft->x()));
    _iconBG->setHeight(BAND_HEIGHT);
    // The band stays behind the words, as a highlight of the span.
    setChildIndex(_iconBG, getChildIndex(_textfield) + 1);
    for (const auto& top : {_iconDelete, Ref<DisplayObject>(_iconShift), _iconLeft, _iconRight})
        top->raise();
}

void SentenceBlock::deleteSign(MouseEvent& event)
{
    event.stopPropagation();
    if (_clickedFigureIndex < 0 || _clickedFigureIndex >= int(_signs.size()))
        return;
    _signs.erase(_signs.begin() + _clickedFigureIndex);
    // Holder and sign are removed at the same index, or later presses and deletions would pair the
    // wrong ones.
    _holders.at(_clickedFigureIndex)->destroy();
    _holders.erase(_holders.begin() + _clickedFigureIndex);
    for (const auto& hidden : {Ref<DisplayObject>(_iconShift), _iconDelete, _iconLeft, _iconRight, _iconBG})
        hidden->setVisible(false);
    // The next sign takes over the deleted index; without this reset its first tap would count as
    // a repeat.
    _lastClickedIndex = -1;
}

// Word move ------------------------------------------------------------------------------------------------------

void SentenceBlock::shiftPressed(const Ref<DragItem>& handle)
{
    _shiftOn = true;
    _shiftStart = handle->position();
    // No target yet, so a release before any move has nowhere to put the words.
    _keepSnapIndexShift = -1;
}

void SentenceBlock::shiftMoved(const Ref<DragItem>& handle)
{
    if (_clickedFigureIndex < 0 || _clickedFigureIndex >= int(_signs.size()))
        return;
    ParsingSign& bar = *_signs[_clickedFigureIndex];
    SignFields& f = bar.fields;
    const QPointF at = handle->position();
    const int mid = (f.x1 + f.x2) / 2;
    f.posX = int(at.x() - mid + 20);
    f.posY = int(at.y());
    if (const auto holder = bar.parent())
        holder->setPosition(f.posX, f.posY);
    // The other words are laid out as if the carried ones were absent, and the loop below then
    // sets those at the handle's height.
    redrawBlocks({.skipFrom = f.startIndex, .skipTo = f.endIndex});
    placeSigns(_clickedFigureIndex);
    // A copy, because the loop's first pass moves this very word. With posX 180 and words formerly
    // at 100 and 150, they land at 180 and 230.
    const QPointF first = _words.at(f.startIndex).holder->position();
    for (int index = f.startIndex; index <= f.endIndex; ++index) {
        const auto& holder = _words.at(index).holder;
        holder->setPosition(f.posX + holder->x() - first.x(), at.y());
    }
    std::vector<QPointF> corners;
    corners.reserve(_words.size());
    for (const Word& word : _words)
        corners.push_back(word.holder->position());
    std::vector<Span> spans;
    spans.reserve(_signs.size());
    for (const auto& sign : _signs)
        spans.push_back({sign->fields.startIndex, sign->fields.endIndex});
    const auto target = moveTarget(corners, {f.startIndex, f.endIndex}, spans, at);
    _keepSnapIndexShift = target.value_or(-1);
    markColorBlocks(_keepSnapIndexShift);
    positionIcon(bar);
}

void SentenceBlock::shiftDropped(const Ref<DragItem>& handle)
{
    if (!parent() && !stage())
        return;
    const bool moved = handle->position() != _shiftStart;
    // Read before positionIcon moves the handle again.
    const bool newLine = handle->x() + handle->width() > NEW_LINE_BEYOND;
    if (moved && _clickedFigureIndex >= 0 && _clickedFigureIndex < int(_signs.size()))
        moveWordsTo(_keepSnapIndexShift, newLine);
    markColorBlocks(-1);
    _shiftOn = false;
    if (_clickedFigureIndex >= 0 && _clickedFigureIndex < int(_signs.size()))
        positionIcon(*_signs[_clickedFigureIndex]);
    if (_variant.hidesIconsAfterWordMove)
        visibleIcon(false);
}

void SentenceBlock::moveWordsTo(int target, bool newLine)
{
    // Remembered before the redraw, to tell afterwards whether the number of lines changed and the
    // column needs restacking.
    const int lines = _totalBlockRow;
    const SignFields& bar = _signs.at(_clickedFigureIndex)->fields;
    if (target < 0) {
        // Nowhere to go: the words go back to their places.
        redrawBlocks({});
    } else {
        std::vector<Span> spans;
        spans.reserve(_signs.size());
        for (const auto& sign : _signs)
            spans.push_back({sign->fields.startIndex, sign->fields.endIndex});
        const WordMove move = moveWords(int(_words.size()), {bar.startIndex, bar.endIndex}, target, spans);
        std::vector<Word> reordered;
        reordered.reserve(move.order.size());
        // The order lists old indexes by new place: 0, 2, 1 puts the former third word second.
        for (const int old : move.order)
            reordered.push_back(_words.at(old));
        _words = std::move(reordered);
        // The stored ids must follow the new order, since they give each word's index in the list.
        for (int index = 0; index < int(_words.size()); ++index)
            _words[index].holder->objectSettings["id"] = index;
        for (int index = 0; index < int(_signs.size()); ++index) {
            _signs[index]->fields.startIndex = move.spans.at(index).start;
            _signs[index]->fields.endIndex = move.spans.at(index).end;
        }
        // Read after the spans are renewed, as the bar may now start at another word. A start of 0
        // needs no break, because the first word already opens a line.
        const int start = _signs.at(_clickedFigureIndex)->fields.startIndex;
        redrawBlocks({.breakBefore = newLine && start > 0 ? std::optional<int>(start) : std::nullopt});
    }
    placeSigns();
    if (_totalBlockRow != lines) {
        drawBG();
        setBGLine(_lineOn);
        _calls.addBlock(false, true);
    }
    placeDeleteIcon();
}

} // namespace vistrel::ontleden
