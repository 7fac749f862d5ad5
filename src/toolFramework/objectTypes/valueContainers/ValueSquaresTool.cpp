/*
 * Runs a work area on which pieces with a value are dragged from an inventory, either loose or
 * into bars that hold up to WHOLE. Each inventory source makes new items, and pickedUp() and
 * dropped() then steer them: a piece leaves its bar when it is picked up, and the drop puts it
 * into a bar, leaves it loose or lets it shrink away. _containers lists the kept bars and _pieces
 * the kept pieces, including those inside bars; holderOf() tells the two kinds of piece apart.
 * saveState() writes both lists as XML, and setLoadedData() rebuilds them through the same
 * sources.
 */
#include "toolFramework/objectTypes/valueContainers/ValueSquaresTool.h"

#include "core/config/UserConfig.h"
#include "core/style/BaseStyles.h"
#include "platform/data/Values.h"
#include "platform/library/MovieClip.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"
#include "toolFramework/objectTypes/dragDrop/DragSources.h"
#include "toolFramework/objectTypes/dragDrop/ShrinkAway.h"
#include "toolFramework/objectTypes/valueContainers/ValueContainers.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/layout/XRow.h"

#include <cmath>

namespace vistrel {

namespace {

constexpr double SOURCE_GAP = 8, BORDER = 3;
constexpr double REFRESH_WIDTH = 100, BUTTON_WIDTH = 120, MENU_GAP = 6;
// Keys of the settings that an item carries from its source. Dragging, text display and saving
// read them back; a value of 0 marks a container.
constexpr const char* VALUE = "value";
constexpr const char* NAME = "name";

/// A position from a stored state; none that is not a number.
double storedPlace(const QString& text)
{
    const double number = parseNumber(text);
    return std::isfinite(number) ? number : 0;
}

// Rectangles that merely share an edge do not overlap.
bool overlaps(const QRectF& a, const QRectF& b)
{
    return a.intersects(b);
}

/// The middle of a restored item of that size. Where a drop would have kept it, that is where it was saved, so that a
/// reopened lesson writes what it read; what lay wholly off the work area comes back on it, where it can be seen and
/// picked up.
QPointF onWorkArea(QPointF middle, QSizeF size)
{
    QRectF bounds({}, size);
    bounds.moveCenter(middle);
    if (overlaps(bounds, {0, 0, ValueSquaresTool::WIDTH, ValueSquaresTool::WORK_HEIGHT}))
        return middle;
    // The middle is moved to the nearest point of the area, so part of the item shows: a piece 40
    // wide with its middle at x = -300 comes to x = 0, with its right half in view.
    return {std::clamp(middle.x(), 0.0, ValueSquaresTool::WIDTH),
            std::clamp(middle.y(), 0.0, ValueSquaresTool::WORK_HEIGHT)};
}

void discard(const Ref<DisplayObject>& item)
{
    if (const auto destroyable = item.as<IDestroyableComponent>())
        destroyable->destroy();
    item->removeFromParent();
}

/// The pictures write a decimal point; most of the languages want a comma.
Ref<DisplayObject> writeDecimalSign(const Ref<DisplayObject>& picture)
{
    // Pictures that are no clip, or have no text field of that name, pass through unchanged.
    // Elsewhere "12.5" becomes "12,5".
    const auto clip = picture.as<MovieClip>();
    const auto text = clip ? clip->find<TextField>("percentage") : nullptr;
    if (text && !UserConfig::locale.startsWith("en"))
        text->setText(text->text().replace('.', ','));
    return picture;
}

} // namespace

ValueSquaresTool::ValueSquaresTool(Table table) : _table(std::move(table))
{
    _languageType = "xml";
}

void ValueSquaresTool::appInit()
{
    const auto frame = [&](double y, double height) {
        DrawRoundedBox::doDraw(_app->graphics(), {0, y, WIDTH, height},
                               {.color = BaseStyles::defaultColorBlue,
                                .borderWidth = BORDER,
                                .fillColor = BaseStyles::colorWhite,
                                .rounding = BaseStyles::cornerStyle2});
    };
    frame(0, WORK_HEIGHT);
    frame(INVENTORY_Y, INVENTORY_HEIGHT);
    _app->graphics().lineStyle(BORDER, BaseStyles::defaultColorBlue);
    _app->graphics().moveTo(DIVIDER, INVENTORY_Y);
    _app->graphics().lineTo(DIVIDER, INVENTORY_Y + INVENTORY_HEIGHT);

    // The table gives its places relative to the top of the inventory.
    const auto inventory = [](QPointF place) { return place + QPointF(0, INVENTORY_Y); };
    // The layer must exist before the sources, which are told to create their items in it. It is
    // added to the screen after them, so that items are drawn above the inventory.
    _itemLayer = make<Sprite>();
    // A value of 0 makes this the source of containers, and set -1 keeps it visible whichever set
    // is chosen.
    addSource(_table.containerName, 0, -1, inventory(_table.containerSource));
    for (const auto& [piece, place] : _table.fixedPieces)
        addSource(piece.asset, piece.value, -1, inventory(place));
    for (std::size_t set = 0; set < _table.sets.size(); ++set) {
        double y = _table.setsOrigin.y();
        for (const auto& row : _table.sets.at(set).rows) {
            double x = _table.setsOrigin.x();
            for (const Piece& piece : row) {
                // The room for a source follows its value: a piece worth half of WHOLE gets half
                // the container's width, times the scale of the miniatures.
                const double width = CONTAINER_WIDTH * piece.value / WHOLE * _table.sourceScale;
                // Sources are placed by their middles, while x runs along their left edges.
                addSource(piece.asset, piece.value, int(set), inventory({x + width / 2, y}));
                x += width + SOURCE_GAP;
            }
            y += _table.rowStep;
        }
    }
    _app->addChild(_itemLayer);
    setupMenu();
    // Comes after the sources and buttons are made, because it shows or checks them.
    chooseSet(0);
}

void ValueSquaresTool::setupMenu()
{
    _row = _menu->addChild(make<XRow>(0, MENU_GAP));
    _refreshButton = _row->addMC(make<ZdButton>(ZdButton::Options{
        .label = lang->get("refresh"), .width = REFRESH_WIDTH, .onClick = {this, &ValueSquaresTool::refresh}}));
    _refreshButton->setName("refresh");
    if (_table.switchableTexts) {
        // The state is read at the click, so each click reverses what is shown at that moment.
        _textsButton =
            _row->addMC(make<ZdButton>(ZdButton::Options{.label = lang->get("valueOn"),
                                                         .width = BUTTON_WIDTH,
                                                         .onClick = {this, [this] { showTexts(!_textsShown); }}}));
        _textsButton->setName("valueOn");
        _textsButton->setChecked(true);
    }
    for (std::size_t set = 0; set < _table.sets.size(); ++set) {
        const QString& key = _table.sets.at(set).key;
        // A set without a key has no button of its own.
        if (key.isEmpty())
            continue;
        const auto button = _row->addMC(make<ZdButton>(ZdButton::Options{
            .label = lang->get(key), .width = BUTTON_WIDTH, .onClick = {this, [this, set] { chooseSet(int(set)); }}}));
        button->setName(key);
        _setButtons.push_back(button);
    }
    _row->positionObjects();
}

void ValueSquaresTool::addSource(const QString& name, int value, int set, QPointF place)
{
    const bool isContainer = value == 0;
    const auto source = _app->addChild(make<DragCreateObject>(DragCreateObject::Options{
        .objectSettings = {{NAME, name}, {VALUE, value}},
        .makeItem = {this,
                     [this, name, value, isContainer]() -> Ref<DragItem> {
                         // Runs for each item that is made, so each container is a separate
                         // object. The return type is spelled out because the two branches return
                         // different types.
                         if (isContainer)
                             return make<ZdValueContainerRectangle>(QSizeF(CONTAINER_WIDTH, CONTAINER_HEIGHT), WHOLE);
                         return makePiece(name, value);
                     }},
        .createInMC = _itemLayer,
        .dragShadowOn = !isContainer,
        .onCreateFunction = {this,
                             [this](const Ref<DragItem>& item) {
                                 // A new piece takes over the current choice of texts shown or
                                 // hidden; a container has none.
                                 if (item->objectSettings[VALUE].toInt() > 0)
                                     setTextOf(item);
                             }},
        .pickupFunction = {this, &ValueSquaresTool::pickedUp},
        .dropFunction = {this, &ValueSquaresTool::dropped},
        .doMouseChildren = isContainer}));
    source->setName(name);
    // What stands in the inventory is a picture of its own for show, scaled down; the items that
    // are dragged out come from makeItem.
    Ref<DisplayObject> miniature;
    if (isContainer)
        miniature = make<ZdValueContainerRectangle>(QSizeF(CONTAINER_WIDTH, CONTAINER_HEIGHT), WHOLE);
    else
        miniature = writeDecimalSign(assetLibrary->instanceSprite(name));
    miniature->setScale(_table.sourceScale);
    source->addChild(miniature);
    source->setPosition(place);
    _sources.push_back({.name = name, .value = value, .set = set, .source = source});
}

Ref<DragItem> ValueSquaresTool::makePiece(const QString& asset, int value)
{
    const auto piece = make<ValueItem>(*assetLibrary, asset, value);
    writeDecimalSign(piece->displayObject());
    return piece;
}

Ref<DragCreateObject> ValueSquaresTool::source(const QString& name) const
{
    // Where two sources share a name, the first one added is found.
    for (const Source& known : _sources)
        if (known.name == name)
            return known.source;
    return {};
}

void ValueSquaresTool::pickedUp(const Ref<DragItem>& item)
{
    // A tween may still be moving or fading the item; it is stopped and the item made opaque
    // before the drag.
    Tween::killTweensOf(item);
    item->setAlpha(1);
    if (item->objectSettings[VALUE].toInt() > 0) {
        // Out of its container at once: the others close up, and it is dragged from the top layer.
        if (const auto holder = holderOf(item)) {
            // The place is worked out while the piece is still in the container. removeItem()
            // leaves it in the container's layer, addChild() then changes its parent, and only
            // after that does the position count in _itemLayer.
            const QPointF place = _itemLayer->globalToLocal(item->localToGlobal({}));
            holder->removeItem(item.as<IValueItem>());
            _itemLayer->addChild(item);
            item->setPosition(place);
        }
    }
    raiseToTop(*item);
}

void ValueSquaresTool::dropped(const Ref<DragItem>& item)
{
    if (const auto container = item.as<ZdValueContainerRectangle>())
        dropContainer(container);
    else
        dropPiece(item);
}

bool ValueSquaresTool::restsInWorkArea(const DisplayObject& item) const
{
    const QRectF bounds = item.getBounds(_app);
    // An item has to reach into the work area and stay clear of the inventory: one that lies
    // across the edge of the inventory does not rest.
    return overlaps(bounds, {0, 0, WIDTH, WORK_HEIGHT}) && !overlaps(bounds, {0, INVENTORY_Y, WIDTH, INVENTORY_HEIGHT});
}

void ValueSquaresTool::dropContainer(const Ref<ZdValueContainerRectangle>& container)
{
    if (!restsInWorkArea(*container))
        return shrinkAway(container);
    // A container that is moved about is dropped many times but listed once. Loose pieces beneath
    // it are not collected; only dropping a piece fills a container.
    if (std::ranges::find(_containers, container) == _containers.end())
        _containers.push_back(container);
}

void ValueSquaresTool::dropPiece(const Ref<DragItem>& piece)
{
    // Both rectangles are measured in the coordinates of _app, since the piece and the containers
    // may have different parents.
    const QRectF bounds = piece->getBounds(_app);
    for (const auto& container : _containers) {
        if (!overlaps(bounds, container->getBounds(_app)))
            continue;
        // The first container that it touches decides.
        if (container->addItem(piece.as<IValueItem>()))
            return keepPiece(piece);
        // After a refusal no other container is tried. The piece is then treated as loose: it
        // stays where it was dropped if it rests in the work area.
        break;
    }
    if (restsInWorkArea(*piece))
        keepPiece(piece);
    else
        shrinkAway(piece);
}

Ref<ZdValueContainerRectangle> ValueSquaresTool::holderOf(const Ref<DragItem>& piece) const
{
    const Ref<IValueItem> item = piece.as<IValueItem>();
    for (const auto& container : _containers)
        if (std::ranges::find(container->currentItems(), item) != container->currentItems().end())
            return container;
    return {};
}

void ValueSquaresTool::keepPiece(const Ref<DragItem>& piece)
{
    // A piece stays listed while it is dragged, so a later drop must not add it again.
    if (std::ranges::find(_pieces, piece) == _pieces.end())
        _pieces.push_back(piece);
}

void ValueSquaresTool::shrinkAway(const Ref<DragItem>& item)
{
    // The item is forgotten before the animation starts, so a state saved meanwhile no longer
    // holds it. For a piece the cast gives an empty reference, which matches no container.
    std::erase(_containers, item.as<ZdValueContainerRectangle>());
    std::erase(_pieces, item);
    // The pieces inside stay in their container on the screen and go with it, but they have to
    // leave the list now.
    if (const auto container = item.as<ZdValueContainerRectangle>())
        for (const auto& held : container->currentItems())
            std::erase(_pieces, held.as<DragItem>());
    // The callback keeps its own reference to the item until the tween has ended, and only then
    // destroys it.
    vistrel::shrinkAway(item, {this, [item] { discard(item); }});
}

void ValueSquaresTool::refresh()
{
    // The lists are moved out first because shrinkAway() erases from the members, which would
    // upset a loop over them.
    const auto containers = std::exchange(_containers, {});
    const auto pieces = std::exchange(_pieces, {});
    for (const auto& container : containers)
        shrinkAway(container);
    // Pieces in a container lie in its layer, not in _itemLayer, and vanish with it; only loose
    // ones need a tween of their own.
    for (const auto& piece : pieces)
        if (!holderOf(piece) && piece->parent() == _itemLayer)
            shrinkAway(piece);
}

void ValueSquaresTool::chooseSet(int set)
{
    _chosenSet = set;
    // Changes only which sources are on offer; items already on the work area stay, whatever set
    // they came from.
    for (const Source& known : _sources)
        known.source->setVisible(known.set < 0 || known.set == set);
    for (std::size_t index = 0; index < _setButtons.size(); ++index)
        _setButtons.at(index)->setChecked(int(index) == set);
}

void ValueSquaresTool::showTexts(bool shown)
{
    _textsShown = shown;
    // Tables without switchable texts have no such button.
    if (_textsButton)
        _textsButton->setChecked(shown);
    for (const auto& piece : _pieces)
        setTextOf(piece);
}

void ValueSquaresTool::setTextOf(const Ref<DragItem>& piece) const
{
    if (!_table.switchableTexts)
        return;
    const auto item = piece.as<ValueItem>();
    // The text is taken to be the picture's second child; a picture with fewer children is left as
    // it is.
    if (const auto picture = item ? item->displayObject().as<DisplayObjectContainer>() : nullptr;
        picture && picture->numChildren() > 1)
        picture->getChildAt(1)->setVisible(_textsShown);
}

QString ValueSquaresTool::saveState()
{
    Xml root = Xml::create("xml");
    if (_table.switchableTexts)
        root.append("percentageVisible").setText(_textsShown ? "true" : "false");
    const auto nameOf = [](const Ref<DragItem>& item) { return item->objectSettings[NAME].toString(); };
    const auto place = [](const Xml& element, const DisplayObject& item) {
        // Items stand on their middles but are stored by their top left corner: a piece 40 wide at
        // x = 100 is written as 80, and loading adds the 20 again.
        element.setAttribute("x", item.x() - item.width() / 2).setAttribute("y", item.y() - item.height() / 2);
    };
    for (const auto& container : _containers) {
        const Xml element = root.append("item").setAttribute("clsRef", _table.containerName);
        // Uses the fixed size, so the stored corner does not depend on what the container holds
        // and matches the halves that setLoadedData() adds.
        element.setAttribute("x", container->x() - CONTAINER_WIDTH / 2)
            .setAttribute("y", container->y() - CONTAINER_HEIGHT / 2);
        // Held pieces are nested without a place: their order is enough, since the container lays
        // them out again.
        for (const auto& held : container->currentItems())
            element.append("item").setAttribute("clsRef", nameOf(held.as<DragItem>()));
    }
    for (const auto& piece : _pieces) {
        // Already written inside its container; a second entry would bring it back twice.
        if (holderOf(piece))
            continue;
        place(root.append("item").setAttribute("clsRef", nameOf(piece)), *piece);
    }
    return root.toString();
}

void ValueSquaresTool::setLoadedData(const Xml& state)
{
    clearSilently();
    // A state without this element leaves the texts as they are; any content other than "true"
    // hides them.
    if (const Xml visible = state.child("percentageVisible"); visible && _table.switchableTexts)
        showTexts(visible.text().trimmed() == "true");
    int made = 0;
    const auto create = [&](const QString& name, QPointF place) -> Ref<DragItem> {
        // Each piece is stored under its own name. Pieces of equal value that share a name in older states come
        // back as the piece of that name.
        const auto maker = source(name);
        // An unknown name is skipped. The limit counts containers and pieces together, over the
        // whole state.
        if (!maker || made >= MAX_ITEMS)
            return {};
        ++made;
        const auto item = maker->createItem(place);
        // The item did not come here by a drag, so the state that a drop would leave is set by
        // hand.
        item->itemState = DragItem::State::Dropped;
        return item;
    };
    for (const Xml& element : state.children("item")) {
        const QString name = element.attribute("clsRef");
        const QPointF topLeft(storedPlace(element.attribute("x")), storedPlace(element.attribute("y")));
        if (name == _table.containerName) {
            // A container's size is known beforehand, so it can be made at its final place; pieces
            // have to be made first and measured.
            const auto container = create(name, onWorkArea(topLeft + QPointF(CONTAINER_WIDTH, CONTAINER_HEIGHT) / 2,
                                                           {CONTAINER_WIDTH, CONTAINER_HEIGHT}))
                                       .as<ZdValueContainerRectangle>();
            if (!container)
                continue;
            _containers.push_back(container);
            // What does not fit any more lies loose beside it.
            double beside = container->x() + CONTAINER_WIDTH / 2 + SOURCE_GAP;
            for (const Xml& inner : element.children("item")) {
                const auto piece = create(inner.attribute("clsRef"), {});
                if (!piece)
                    continue;
                // Containers do not nest. One made here is destroyed again, though it has counted
                // towards the limit.
                if (piece.as<ZdValueContainerRectangle>()) {
                    discard(piece);
                    continue;
                }
                // Listed whether or not it fits below, since _pieces holds both loose and
                // contained pieces.
                _pieces.push_back(piece);
                if (!container->addItem(piece.as<IValueItem>())) {
                    // With the first free place at 308, pieces 40 and 60 wide get their middles at
                    // 328 and 386, a gap of 8 apart. Places beyond the work area are pulled back
                    // onto it.
                    piece->setPosition(
                        onWorkArea({beside + piece->width() / 2, container->y()}, {piece->width(), piece->height()}));
                    beside += piece->width() + SOURCE_GAP;
                }
            }
            continue;
        }
        const auto piece = create(name, {});
        if (!piece)
            continue;
        // A source of value 0 makes a container under whatever name it has; only the table's own
        // container name is accepted for one.
        if (piece.as<ZdValueContainerRectangle>()) {
            discard(piece);
            continue;
        }
        const QSizeF size(piece->width(), piece->height());
        // Reverses the shift of saveState() from the middle to the corner, with the size of the
        // piece just made.
        piece->setPosition(onWorkArea(topLeft + QPointF(size.width(), size.height()) / 2, size));
        _pieces.push_back(piece);
    }
}

// Items go at once, without the shrinking tween, whose callback would otherwise still be pending
// when a new state is built or the tool is destroyed.
void ValueSquaresTool::clearSilently()
{
    for (const auto& container : std::exchange(_containers, {}))
        discard(container);
    for (const auto& piece : std::exchange(_pieces, {}))
        discard(piece);
}

void ValueSquaresTool::destroy()
{
    // The items go while their layer and sources still exist; the base class comes last, after
    // everything that this class added.
    clearSilently();
    for (Source& known : _sources)
        destroyAndReset(known.source);
    _sources.clear();
    for (auto& button : _setButtons)
        destroyAndReset(button);
    _setButtons.clear();
    destroyAndReset(_refreshButton, _textsButton, _row, _itemLayer);
    ToolAppBase::destroy();
}

} // namespace vistrel
