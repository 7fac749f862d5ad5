/*
 * Keeps the blocks of a work area, draws the place columns behind them and applies the rules for
 * dropping, carrying and breaking up. A press either breaks a block into ten smaller ones or
 * starts a drag, and the end of a drag snaps the block to the grid, carries where ten have
 * gathered, and reports through changed. A block's column is the one under its middle, for
 * carrying and help totals alike. addBlock reports nothing itself, so whoever adds or removes
 * blocks calls changed once the set is complete.
 */
#include "tools/mab/views/MABDropContainer.h"

#include "core/style/BaseStyles.h"
#include "platform/events/InputEvents.h"
#include "toolFramework/objectTypes/dragDrop/PointerDrag.h"
#include "tools/mab/MABDocClass_427.h"
#include "tools/mab/views/MABBlock.h"
#include "tools/mab/views/MABViewController.h"
#include "widgets/ui/labels/ZdLabelSizeColor.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace vistrel {

namespace {

using PlaceValue::Kind;

constexpr double HEADER = 28;
// In the order of the places, ones first; the keys serve both for the translated names and for the
// names of the labels.
constexpr std::array PLACE_KEYS{"one", "ten", "hundred", "thousand"};
/// Each place's column has the light tint of its coloured blocks.
constexpr std::array<Rgb, PlaceValue::KINDS> COLUMN_TINTS{0xFFF6CF, 0xDCEBFA, 0xE2F3E4, 0xFBE3DF};

QPointF centre(const MABBlock& block)
{
    const QSizeF size = block.size();
    return {block.x() + size.width() / 2, block.y() + size.height() / 2};
}

} // namespace

MABDropContainer::MABDropContainer(MABViewController& controller, double width, double height, bool helpEnabled)
    : _controller(controller),
      _width(width),
      _height(height),
      _help(helpEnabled),
      _line(BaseStyles::colorBlue_50),
      _fill(BaseStyles::colorBlue_7),
      _drag(make<PointerDrag>())
{
    setName("dropContainer");
    // Names and help totals must not catch presses meant for the blocks or the background.
    _labels->setMouseEnabled(false);
    _labels->setMouseChildren(false);
    // A press on the free area goes no further: the page does not start a selection under the blocks.
    _back->addEventListener(MouseEvent::MOUSE_DOWN, {this, [](MouseEvent& event) { event.stopPropagation(); }});
    drawBack();
}

// The part where blocks may lie. Only its top differs from the whole container, so columns worked
// out from either have the same left and right edges.
QRectF MABDropContainer::blockArea() const
{
    return {0, _scheme > 0 ? HEADER : 0, _width, _height - (_scheme > 0 ? HEADER : 0)};
}

void MABDropContainer::setBackgroundTo(int scheme)
{
    scheme = std::clamp(scheme, 0, PlaceValue::MAX_SCHEME);
    if (scheme == _scheme)
        return;
    // Set before the blocks move, because blockArea reads it to decide whether there is a header.
    _scheme = scheme;
    // Blocks under the new header move down into the area.
    for (const auto& block : blocks())
        block->setPosition(PlaceValue::snap(block->position(), block->size(), blockArea()));
    drawBack();
    changed();
}

// The fill also decides whether the columns are tinted, so everything is redrawn. Since drawBack
// ends in changed, a new colour calls _onChange as well.
void MABDropContainer::setColor(Rgb line, Rgb fill)
{
    _line = line;
    _fill = fill;
    drawBack();
}

void MABDropContainer::drawBack()
{
    auto& graphics = _back->graphics();
    graphics.clear();
    graphics.beginFill(_fill);
    graphics.drawRect(0, 0, _width, _height);
    graphics.endFill();
    while (_labels->numChildren() > 0)
        _labels->removeChildAt(0);
    // Filled again below from left to right, one for each column; changed relies on that order to
    // match totals with labels.
    _helpLabels.clear();
    const auto columns = PlaceValue::columns({0, 0, _width, _height}, _scheme);
    const auto& doc = _controller.doc();
    for (std::size_t column = 0; column < columns.size(); ++column) {
        const QRectF& rect = columns[column];
        // Columns run from the highest place down: of three, column 0 is place 2, the hundreds.
        const std::size_t place = columns.size() - 1 - column;
        // An area marked right or wrong shows its tint through the columns.
        if (_fill == BaseStyles::colorBlue_7) {
            graphics.beginFill(COLUMN_TINTS.at(place), 0.6);
            graphics.drawRect(rect.left(), HEADER, rect.width(), rect.height() - HEADER);
            graphics.endFill();
        }
        graphics.beginFill(COLUMN_TINTS.at(place));
        graphics.drawRect(rect.left(), 0, rect.width(), HEADER);
        graphics.endFill();
        const auto name = _labels->addChild(make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{
            .text = doc.text(PLACE_KEYS.at(place)), .size = BaseStyles::fontSize18, .width = rect.width() - 10}));
        name->setName(QString("place_%1").arg(PLACE_KEYS.at(place)));
        name->setPosition(std::round(rect.center().x() - name->width() / 2), std::round((HEADER - name->height()) / 2));
        if (_help) {
            const auto value = _labels->addChild(make<ZdLabelSizeColor>(ZdLabelSizeColor::Options{
                .text = "0", .size = BaseStyles::fontSize30, .color = BaseStyles::colorBlue, .width = rect.width()}));
            value->setName(QString("help_%1").arg(PLACE_KEYS.at(place)));
            // The height is settled here once; changed centres the label in its column each time
            // the total is written.
            value->setY(_height - value->height() - 4);
            value->setX(rect.left());
            _helpLabels.push_back(value);
        }
    }
    // Lines come after all the fills, which would otherwise cover them. The loop starts at the
    // second column because the frame at the end draws the outer edges.
    graphics.lineStyle(1, _line);
    for (std::size_t column = 1; column < columns.size(); ++column) {
        graphics.moveTo(columns[column].left(), 0);
        graphics.lineTo(columns[column].left(), _height);
    }
    if (!columns.empty()) {
        graphics.moveTo(0, HEADER);
        graphics.lineTo(_width, HEADER);
    }
    graphics.lineStyle(2, _line);
    graphics.drawRect(0, 0, _width, _height);
    changed();
}

// Leaves out blocks that are still fading, so counts, totals, carrying and the saved state ignore
// them from the moment they start to leave. The list is a separate one, so callers may remove
// blocks while they go through it.
std::vector<Ref<MABBlock>> MABDropContainer::blocks() const
{
    std::vector<Ref<MABBlock>> found;
    for (int index = 0; index < _blocks->numChildren(); ++index)
        if (const auto block = _blocks->getChildAt(index).as<MABBlock>(); block && !block->leaving())
            found.push_back(block);
    return found;
}

std::array<int, PlaceValue::KINDS> MABDropContainer::blockCounts() const
{
    std::array<int, PlaceValue::KINDS> counts{};
    for (const auto& block : blocks())
        ++counts.at(std::size_t(block->kind()));
    return counts;
}

int MABDropContainer::blockValue() const
{
    int value = 0;
    for (const auto& block : blocks())
        value += block->value();
    return value;
}

// Makes a block in the container's current material and keeps it inside the block area. It neither
// carries nor reports, which lets breakUp and generateBlocks add many blocks before one call to
// changed.
Ref<MABBlock> MABDropContainer::addBlock(Kind kind, QPointF topLeft, bool onGrid)
{
    const auto block = _blocks->addChild(make<MABBlock>(_controller.doc().assetLibrary, kind, _colored));
    const QSizeF size = block->size();
    const QRectF inside = blockArea();
    // Laid-out numbers keep their own spacing; what the user lays goes onto the grid.
    block->setPosition(onGrid
                           ? PlaceValue::snap(topLeft, size, inside)
                           : QPointF(std::max(inside.left(), std::min(topLeft.x(), inside.right() - size.width())),
                                     std::max(inside.top(), std::min(topLeft.y(), inside.bottom() - size.height()))));
    // The listener belongs to the block itself; a strong reference in it would keep the block
    // alive through its own listener.
    const Weak<MABBlock> weak = block;
    block->addEventListener(MouseEvent::MOUSE_DOWN, {this, [this, weak](MouseEvent& event) {
                                                         // Stopped even while the container is inactive, so
                                                         // that the press does not travel on to whatever lies
                                                         // around it.
                                                         event.stopPropagation();
                                                         if (const Ref<MABBlock> pressed = weak; _active && pressed)
                                                             pressBlock(pressed);
                                                     }});
    return block;
}

void MABDropContainer::pressBlock(const Ref<MABBlock>& block)
{
    if (block->leaving())
        return;
    // Comes before the check on _movable, so blocks can be broken up even where they may not be
    // moved.
    if (_controller.releasing()) {
        breakUp(block);
        return;
    }
    if (!_movable)
        return;
    // Besides showing the block above the others, this makes it the last child, which carry needs
    // to count it among the ten that came last.
    raiseToTop(*block);
    _dragged = block;
    // The grip is taken off the pointer's position at each move, so the block does not jump to put
    // its corner under the pointer.
    _grip = gripOn(*block);
    _drag->begin(stage(),
                 {this,
                  [this] {
                      if (const Ref<MABBlock> moving = _dragged)
                          moving->setPosition(pointerBeside(*moving) - _grip);
                  }},
                 {this, [this] {
                      // Emptied before settling, so a later move finds no block to shift after it
                      // has snapped or left.
                      if (const Ref<MABBlock> moving = std::exchange(_dragged, {}))
                          settle(moving);
                  }});
}

void MABDropContainer::settle(const Ref<MABBlock>& block)
{
    const QRectF bounds(block->position(), block->size());
    // Only a block wholly outside is thrown away. One at x = -10 with a width of 14 still overlaps
    // and snaps back to 0, and one let go on the header moves down below it.
    if (!bounds.intersects(QRectF(0, 0, _width, _height))) {
        block->shrinkAway();
        changed();
        return;
    }
    // Snapping comes before carrying, as it can shift the block's middle into another column.
    block->setPosition(PlaceValue::snap(block->position(), block->size(), blockArea()));
    carry(block);
    changed();
}

// Takes over a block from elsewhere if it overlaps this container, and otherwise changes nothing
// and returns false. The copy has the kind of the dropped block but the material of this
// container.
bool MABDropContainer::dropBlock(const Ref<MABBlock>& block)
{
    const QRectF bounds = block->getBounds(this);
    if (!bounds.intersects(QRectF(0, 0, _width, _height)))
        return false;
    // The caller lets its own block go; this one takes its place.
    const auto kept = addBlock(block->kind(), _blocks->globalToLocal(block->localToGlobal({0, 0})));
    carry(kept);
    changed();
    return true;
}

// Swaps ten blocks for one of the next kind when they lie in that kind's column: ten ones in the
// tens column become a ten. Ones in the ones column never carry, nor does anything without a
// scheme. It makes at most one block per drop, and that block's kind already matches its column,
// so no chain follows.
void MABDropContainer::carry(const Ref<MABBlock>& dropped)
{
    const auto place = PlaceValue::placeAt(centre(*dropped).x(), {0, 0, _width, _height}, _scheme);
    if (!place || *place == 0 || int(dropped->kind()) != *place - 1)
        return;
    // In child order, so the block just dropped is at the end: settle gets one that was raised to
    // the top, and dropBlock adds its copy last.
    std::vector<Ref<MABBlock>> smaller;
    for (const auto& block : blocks())
        if (block->kind() == dropped->kind() &&
            PlaceValue::placeAt(centre(*block).x(), {0, 0, _width, _height}, _scheme) == place)
            smaller.push_back(block);
    if (PlaceValue::carries(int(smaller.size())) == 0)
        return;
    // The ten that came last go, and the new block lies where the first of them lay.
    const QPointF at = smaller.at(smaller.size() - 10)->position();
    for (std::size_t index = smaller.size() - 10; index < smaller.size(); ++index)
        smaller.at(index)->removeFromParent();
    // Added on the grid, which also pulls the bigger block inside the area when the spot lies near
    // an edge.
    addBlock(Kind(*place), at);
}

// Replaces a block by ten of the next smaller kind, while a one stays as it is. The ten are added
// without carry, so they are not folded back into one block.
void MABDropContainer::breakUp(const Ref<MABBlock>& block)
{
    const auto kind = PlaceValue::smaller(block->kind());
    if (!kind)
        return;
    QRectF region(block->position(), block->size());
    // In a scheme the ten go to the column of their own place, when it has one.
    const auto columns = PlaceValue::columns(blockArea(), _scheme);
    // Breaking a ten in a three-column scheme gives 3 - 1 - 0 = 2, the ones at the right. A
    // thousand in the two-column scheme gives -1, as does each place without a column or something
    // lower, and the ten are then laid around the old spot.
    const int column = int(columns.size()) - 1 - int(*kind);
    if (column >= 0 && column < int(columns.size()))
        region = columns.at(std::size_t(column));
    else
        region = region.adjusted(-PlaceValue::CELL, 0, 10 * PlaceValue::CELL, 0) & blockArea();
    block->removeFromParent();
    for (const QPointF corner : PlaceValue::layoutKind(*kind, 10, region))
        addBlock(*kind, corner, false);
    changed();
}

void MABDropContainer::clearBlocks()
{
    // The drag ends first, so that it does not go on moving a block that is being removed.
    _drag->cancel();
    while (_blocks->numChildren() > 0)
        _blocks->removeChildAt(0);
    changed();
}

void MABDropContainer::generateBlocks(int value, bool colored)
{
    // This already reports an empty area, so _onChange is called for the clearing and again once
    // the number is laid.
    clearBlocks();
    // Set before the layout, because addBlock reads it for each new block.
    _colored = colored;
    for (const auto& [kind, corner] : PlaceValue::layoutNumber(value, blockArea(), _scheme))
        addBlock(kind, corner, false);
    changed();
}

void MABDropContainer::setBlockType(bool colored)
{
    // Kept for blocks added later; those already lying here are changed below.
    _colored = colored;
    for (const auto& block : blocks())
        block->setColored(colored);
}

// Brings the help totals up to date before calling _onChange, so a listener finds labels that
// match the blocks.
void MABDropContainer::changed()
{
    if (!_helpLabels.empty()) {
        const auto columns = PlaceValue::columns({0, 0, _width, _height}, _scheme);
        std::vector<int> values(columns.size(), 0);
        // Adds what a block is worth to the column it lies in, whatever its kind: a ten in the
        // ones column adds 10 there. A block whose middle is outside the columns adds nothing.
        for (const auto& block : blocks())
            if (const auto place = PlaceValue::placeAt(centre(*block).x(), {0, 0, _width, _height}, _scheme))
                values.at(columns.size() - 1 - std::size_t(*place)) += block->value();
        for (std::size_t column = 0; column < _helpLabels.size() && column < values.size(); ++column) {
            const auto& label = _helpLabels[column];
            label->setText(QString::number(values[column]));
            label->setX(std::round(columns[column].center().x() - label->width() / 2));
        }
    }
    _onChange();
}

QJsonObject MABDropContainer::saveState() const
{
    QJsonArray list;
    // Child order is the stacking order, so blocks added again from this list overlap as they did.
    for (const auto& block : blocks())
        list.append(QJsonArray{int(block->kind()), block->x(), block->y()});
    return {{"blocks", list}, {"colored", _colored}, {"scheme", _scheme}};
}

// Puts stored blocks back without snapping, since laid-out numbers may lie off the grid. The
// stored scheme is not applied here: blocks are kept inside the area of the scheme in force, and a
// later setBackgroundTo with another scheme would snap them to the grid.
void MABDropContainer::loadState(const QJsonObject& data)
{
    _drag->cancel();
    while (_blocks->numChildren() > 0)
        _blocks->removeChildAt(0);
    if (data["colored"].isBool())
        _colored = data["colored"].toBool();
    int count = 0;
    for (const QJsonValue entry : data["blocks"].toArray()) {
        const QJsonArray block = entry.toArray();
        // The fallbacks are values that the check below refuses, so an entry with a missing or
        // non-numeric part is skipped.
        const double kind = block.at(0).toDouble(-1), x = block.at(1).toDouble(NAN), y = block.at(2).toDouble(NAN);
        // A kind such as 1.5 fails the comparison with its floor. The count goes up only for
        // entries that passed the earlier tests, so bad ones do not use up the allowance; beyond
        // MAX_BLOCKS the rest are passed over.
        if (kind != std::floor(kind) || kind < 0 || kind >= PlaceValue::KINDS || !std::isfinite(x) ||
            !std::isfinite(y) || ++count > MAX_BLOCKS)
            continue;
        addBlock(Kind(int(kind)), {x, y}, false);
    }
    changed();
}

void MABDropContainer::activateListeners(bool state)
{
    _active = state;
    // A drag under way would otherwise go on after the container has been switched off.
    if (!state)
        _drag->cancel();
}

void MABDropContainer::destroy()
{
    _drag->destroy();
    // Dropped early, so nothing that happens during the rest of the teardown can reach the
    // listener.
    _onChange = nullptr;
    while (_blocks->numChildren() > 0)
        _blocks->removeChildAt(0);
    _helpLabels.clear();
    removeFromParent();
}

} // namespace vistrel
