/*
 * Holds sorting items in two kinds of container, a tray and a column, which share one scheme: take
 * the item in as a child without a visible jump, record it in a list, then slide it to the place
 * that its list position gives. The tray keeps its items in order and closes gaps. The column
 * first tests an item against its practice criterion and keeps accepted and refused items in
 * separate lists, of which only the accepted ones take up places.
 */
#include "tools/vormenKleurenSorteren/SortingContainers.h"

#include "core/style/BaseStyles.h"
#include "platform/graphics/Filters.h"
#include "platform/time/Clock.h"
#include "platform/tween/Tween.h"
#include "toolFramework/objectTypes/dragDrop/Draggables.h"

namespace vistrel {

namespace {

using namespace SortingRules;

constexpr Duration SLIDE = 1s;
constexpr double HALF = 0.5;
const GlowFilter WRONG_GLOW{.color = 0xFF0000, .alpha = 1, .blurX = 10, .blurY = 10, .strength = 2, .quality = 2};

void drawFrame(Sprite& frame, double width, double height)
{
    frame.graphics().lineStyle(3, BaseStyles::colorBlue);
    frame.graphics().drawRoundRect(0, 0, width, height, 8, 8);
    // The frame is only a drawing and must not catch presses meant for the items.
    frame.setMouseEnabled(false);
}

// Items of another type than SimpleDraggableSprite are passed over.
void setDraggable(const Ref<DragItem>& item, bool on)
{
    if (const auto draggable = item.as<SimpleDraggableSprite>())
        draggable->activateListeners(on);
}

} // namespace

vormenkleurenItemMaker::vormenkleurenItemMaker(double width, double height)
{
    drawFrame(*_column, width, height);
}

void vormenkleurenItemMaker::takeIn(const Ref<DragItem>& item)
{
    // It stays where it was on the screen.
    const QPointF at = item->position() - position();
    addChild(item);
    item->setPosition(at);
}

void vormenkleurenItemMaker::addItem(const Ref<DragItem>& item)
{
    takeIn(item);
    // An item from left of the tray enters from x = 500 instead, and one from above starts at the
    // top edge.
    if (item->x() < 0)
        item->setX(500);
    if (item->y() < 0)
        item->setY(0);
    // Taken before the push, so the size is the index of the next free place: 0 for the first
    // item.
    const QPointF place = trayPlace(int(_items.size()));
    _items.push_back(item);
    Tween::to(item, SLIDE, {.x = place.x(), .y = place.y(), .scale = 1, .ease = Ease::cubicOut});
}

void vormenkleurenItemMaker::addNewItem(const Ref<DragItem>& item)
{
    // The tray's position is added because takeIn subtracts it again, which leaves (550, 0) inside
    // the tray.
    item->setPosition(position() + QPointF(550, 0));
    addItem(item);
}

Ref<DragItem> vormenkleurenItemMaker::addExistingItem(const Ref<DragItem>& item)
{
    Ref<DragItem> gone;
    // Room is made before the insertion, so this path never pushes the tray past TRAY_PLACES. The
    // caller gets an empty reference when nothing had to leave.
    if (int(_items.size()) >= TRAY_PLACES) {
        gone = _items.back();
        _items.pop_back();
        Tween::killTweensOf(gone);
        gone->removeFromParent();
    }
    takeIn(item);
    item->setScale(1);
    _items.insert(_items.begin(), item);
    // Inserting at the front shifts every index by one, so all items slide, the returned one to
    // the first place.
    slideAll(false);
    return gone;
}

void vormenkleurenItemMaker::removeItem(const Ref<DragItem>& item)
{
    const auto found = std::ranges::find(_items, item);
    if (found == _items.end())
        return;
    _items.erase(found);
    // A running slide would go on moving the item after it has left the tray.
    Tween::killTweensOf(item);
    item->removeFromParent();
    slideAll(false);
}

void vormenkleurenItemMaker::removeItems()
{
    for (const auto& item : std::exchange(_items, {})) {
        Tween::killTweensOf(item);
        item->removeFromParent();
    }
}

bool vormenkleurenItemMaker::holds(const Ref<DragItem>& item) const
{
    return std::ranges::find(_items, item) != _items.end();
}

void vormenkleurenItemMaker::slideAll(bool eased)
{
    for (std::size_t index = 0; index < _items.size(); ++index) {
        const QPointF place = trayPlace(int(index));
        Tween::to(_items.at(index), SLIDE,
                  {.x = place.x(), .y = place.y(), .ease = eased ? Ease::cubicOut : Ease::quadOut});
    }
}

void vormenkleurenItemMaker::destroy()
{
    removeItems();
    removeChildren();
    removeFromParent();
    MovieClip::destroy();
}

vormenkleurenkolommenmaker::vormenkleurenkolommenmaker(Callback<void()> foutAntwoord, double width, double height)
    : _foutAntwoord(std::move(foutAntwoord))
{
    drawFrame(*_column, width, height);
}

void vormenkleurenkolommenmaker::takeIn(const Ref<DisplayObject>& item)
{
    const QPointF at = item->position() - position();
    addChild(item);
    item->setPosition(at);
}

std::vector<Ref<DisplayObject>> vormenkleurenkolommenmaker::laidOut() const
{
    std::vector<Ref<DisplayObject>> things;
    // The model counts as the first thing only while it is on display: removeItems takes it off
    // but keeps the reference, and then its place is free.
    if (_practiceShape && _practiceShape->parent())
        things.push_back(_practiceShape);
    things.insert(things.end(), _accepted.begin(), _accepted.end());
    return things;
}

void vormenkleurenkolommenmaker::setPracticeShape(const Ref<MovieClip>& model)
{
    _practiceShape = model;
    if (practiceMode == Criterion::Free || !model)
        return;
    Rgb colour = shapeColor;
    if (practiceMode == Criterion::Mixed) {
        // The draw replaces Mixed in practiceMode itself, so addItem later judges by the same
        // criterion that the model was shown for.
        const int drawn = Random::between(0, 2);
        practiceMode = drawn == 0 ? Criterion::Shape : drawn == 1 ? Criterion::Colour : Criterion::Both;
    }
    // With shape as the only criterion, the model gets a fixed colour instead of the column's own.
    if (practiceMode == Criterion::Shape)
        colour = MODEL_BLUE;
    colorClip(model, colour);
    model->setPosition(0, 0);
    model->setMouseEnabled(false);
    model->setMouseChildren(false);
    addChild(model);
    // The model is already a child here and so counts itself: in an empty column the index is 1 -
    // 1 = 0.
    const QPointF place = columnPlace(int(laidOut().size()) - 1);
    Tween::to(model, SLIDE, {.x = place.x(), .y = place.y(), .scale = HALF, .ease = Ease::cubicOut});
}

bool vormenkleurenkolommenmaker::addItem(const Ref<DragItem>& item)
{
    const bool fit = fits(practiceMode, shape, shapeColor, item->objectSettings.value("shape").toInt(),
                          Rgb(item->objectSettings.value("color").toDouble()));
    // Done before the verdict is acted on, so that a refused item also becomes a child and can be
    // cleared away with the rest.
    takeIn(item);
    if (!fit) {
        item->setFilters({WRONG_GLOW});
        item->setScale(1);
        // Kept out of _accepted, a refused item takes no place and moves no other item.
        _practiceError.push_back(item);
        _foutAntwoord();
        return false;
    }
    // Under a criterion an accepted item is locked in place; in a free column it can still be
    // dragged out.
    if (practiceMode != Criterion::Free)
        setDraggable(item, false);
    // Counted before the push: with a model and two accepted items the new one gets index 3.
    const QPointF place = columnPlace(int(laidOut().size()));
    _accepted.push_back(item);
    Tween::to(item, SLIDE, {.x = place.x(), .y = place.y(), .scale = HALF, .ease = Ease::cubicOut});
    return true;
}

void vormenkleurenkolommenmaker::removeItem(const Ref<DragItem>& item)
{
    item->setFilters({});
    Tween::killTweensOf(item);
    // A refused item never had a place, so the others need not slide after it goes.
    if (const auto refused = std::ranges::find(_practiceError, item); refused != _practiceError.end()) {
        _practiceError.erase(refused);
        item->removeFromParent();
        return;
    }
    const auto found = std::ranges::find(_accepted, item);
    if (found == _accepted.end())
        return;
    _accepted.erase(found);
    item->removeFromParent();
    slideAll();
}

void vormenkleurenkolommenmaker::slideAll()
{
    const auto things = laidOut();
    for (std::size_t index = 0; index < things.size(); ++index) {
        const QPointF place = columnPlace(int(index));
        Tween::to(things.at(index), SLIDE, {.x = place.x(), .y = place.y()});
    }
}

void vormenkleurenkolommenmaker::removeItems()
{
    for (const auto& child : children()) {
        // The frame stays, so the emptied column can be filled again. The model is removed too and
        // returns only through setPracticeShape.
        if (child == _column)
            continue;
        Tween::killTweensOf(child);
        if (const auto item = child.as<DragItem>())
            setDraggable(item, false);
        removeChild(child);
    }
    _accepted.clear();
    _practiceError.clear();
    shapeCount = 0;
}

bool vormenkleurenkolommenmaker::holds(const Ref<DragItem>& item) const
{
    return std::ranges::find(_accepted, item) != _accepted.end() ||
           std::ranges::find(_practiceError, item) != _practiceError.end();
}

void vormenkleurenkolommenmaker::colorClip(const Ref<MovieClip>& picture, Rgb colour)
{
    if (const auto part = picture->find("shape"))
        part->setTint(colour);
}

void vormenkleurenkolommenmaker::destroy()
{
    // Runs first because it stops the slides and switches off dragging, which removeChildren is
    // not asked to do here.
    removeItems();
    removeChildren();
    removeFromParent();
    practiceMode = Criterion::Free;
    _practiceShape = {};
    MovieClip::destroy();
}

} // namespace vistrel
