/*
 * Clones of a circle and of twelve wedges are dragged from an inventory strip onto a work area,
 * where a wedge joins a circle or lies loose. The drag sources report to pickedUp() and dropped(),
 * which keep two lists: _containers for the circles on the work area and _loose for wedges that no
 * circle holds. A wedge inside a circle is known through that circle alone. saveState() writes
 * both lists, and setLoadedData() empties them and builds them again from clones of the same
 * sources, so appInit() must have run before either.
 */
#include "tools/fractionPie/FractionPieDocClass_495.h"

#include "core/style/BaseStyles.h"
#include "platform/data/Values.h"
#include "platform/tween/Tween.h"
#include "toolFramework/TabletToolLoader.h"
#include "toolFramework/objectTypes/dragDrop/DragSources.h"
#include "toolFramework/objectTypes/dragDrop/ShrinkAway.h"
#include "toolFramework/objectTypes/valueContainers/ValueContainers.h"
#include "widgets/draw/DrawRoundedBox.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/choices/ZdCheckbox.h"
#include "widgets/ui/layout/XRow.h"

#include <QJsonArray>

#include <cmath>
#include <numbers>

namespace vistrel {

namespace {

constexpr int VERSION = 1;
constexpr double BORDER = 3, SOURCE_GAP = 8, MENU_GAP = 10, REFRESH_WIDTH = 100;
constexpr std::array<Rgb, 8> COLORS{0x00ACED, 0x1B9700, 0x35DB00, 0xFFC746, 0xF18F01, 0xAE1E00, 0xAD28AF, 0x6225B9};

/// The width of a wedge of 1/n, from its centre on.
double wedgeWidth(int denominator)
{
    // A wedge opens by 2π/n from its centre. From a quarter turn on it reaches the full radius
    // sideways; a narrower one reaches the sine of its opening. So 1/4 takes one radius, 1/6 takes
    // sin 60° = 0.87 of it and 1/12 takes sin 30° = 0.5.
    const double span = 2 * std::numbers::pi / denominator;
    return denominator == 1 ? 2 * ValueItemWedge::RADIUS
                            : ValueItemWedge::RADIUS * (span >= std::numbers::pi / 2 ? 1 : std::sin(span));
}

/// A place or turn from a stored state, kept near the tool.
double storedNumber(const QJsonValue& value, double low, double high)
{
    // The finite test comes first because std::clamp would pass a NaN on unchanged. With the range
    // -360 to 360, a stored 1000 becomes 360.
    const double number = toNumber(value);
    return std::isfinite(number) ? std::clamp(number, low, high) : 0;
}

/// A denominator from a stored state: one of the wedges of the inventory, or none.
std::optional<int> storedDenominator(const QJsonValue& value)
{
    const double number = toNumber(value);
    // 0, 2.5, 13 and NaN all give none, so a result can be used to index the wedge sources.
    if (number >= 1 && number <= FractionPieDocClass_495::LARGEST_DENOMINATOR && number == std::trunc(number))
        return int(number);
    return std::nullopt;
}

} // namespace

void registerFractionPie()
{
    TabletToolLoader::add<FractionPieDocClass_495>(495);
}

// Eight colours serve twelve wedges, so they repeat: 9 gets index 0 like 1, and 12 gets index 3
// like 4. The denominator must be at least 1, since 0 would give an index that at() rejects with
// an exception.
Rgb FractionPieDocClass_495::colorOf(int denominator)
{
    return COLORS.at(std::size_t((denominator - 1) % int(COLORS.size())));
}

FractionPieDocClass_495::FractionPieDocClass_495()
{
    _loadConfig = false;
}

void FractionPieDocClass_495::appInit()
{
    const auto box = [&](double y, double height) {
        DrawRoundedBox::drawContentBox(
            _app->graphics(), {0, y, WIDTH, height},
            {.outlineColor = BaseStyles::defaultColorBlue, .rounding = 15, .borderWidth = BORDER});
    };
    box(0, WORK_HEIGHT);
    box(INVENTORY_Y, INVENTORY_HEIGHT);
    _app->graphics().lineStyle(BORDER, BaseStyles::defaultColorBlue);
    _app->graphics().moveTo(DIVIDER, INVENTORY_Y);
    _app->graphics().lineTo(DIVIDER, INVENTORY_Y + INVENTORY_HEIGHT);

    // The layer must exist before the sources, which receive it on construction, but it is added
    // to the tool after them so that dragged pieces are drawn above the inventory.
    _itemLayer = make<Sprite>();
    const double middle = INVENTORY_Y + INVENTORY_HEIGHT / 2;
    const auto source = [&](const Ref<ICloneAble>& pattern, QPointF place, const QString& name) {
        const auto made = _app->addChild(make<DragCreateClone>(
            pattern, _itemLayer, DragCreateClone::Report{this, &FractionPieDocClass_495::pickedUp},
            DragCreateClone::Report{this, &FractionPieDocClass_495::dropped}));
        made->setPosition(place);
        made->setName(name);
        return made;
    };
    _containerSource = source(make<ZdValueContainerCircle>(DIAMETER), {DIVIDER / 2, middle}, "container");
    // The row's full width is its eleven gaps, 88 in all, plus the twelve wedge widths. Knowing it
    // beforehand lets the row be centred in the part right of the divider.
    double width = SOURCE_GAP * (LARGEST_DENOMINATOR - 1);
    for (int denominator = 1; denominator <= LARGEST_DENOMINATOR; ++denominator)
        width += wedgeWidth(denominator);
    double x = DIVIDER + (WIDTH - DIVIDER - width) / 2;
    for (int denominator = 1; denominator <= LARGEST_DENOMINATOR; ++denominator) {
        // A whole reaches left of its centre; the others start there.
        const double left = denominator == 1 ? ValueItemWedge::RADIUS : 0;
        _wedgeSources.at(std::size_t(denominator - 1)) =
            source(makeWedge(denominator), {x + left, middle}, QString("wedge%1").arg(denominator));
        x += wedgeWidth(denominator) + SOURCE_GAP;
    }
    _app->addChild(_itemLayer);

    _row = _menu->addChild(make<XRow>(0, MENU_GAP));
    _refresh = _row->addMC(make<ZdButton>(ZdButton::Options{
        .label = lang->get("refresh"), .width = REFRESH_WIDTH, .onClick = {this, &FractionPieDocClass_495::clear}}));
    _refresh->setName("refresh");
    _labels = _row->addMC(
        make<ZdCheckbox>(lang->get("showLabels"), Callback<void()>{this, [this] { showLabels(_labels->selected()); }}));
    _labels->setName("showLabels");
    _labels->setSelected(true);
    _row->positionObjects();
}

// The checkbox does not exist yet while appInit() builds the sources; labels are then on, which
// matches the selected state that the checkbox gets afterwards.
Ref<ValueItemWedge> FractionPieDocClass_495::makeWedge(double denominator)
{
    const int n = int(denominator);
    return make<ValueItemWedge>(colorOf(n), n, !_labels || _labels->selected());
}

void FractionPieDocClass_495::activateListeners(bool state)
{
    // Without sources there is nothing to switch: appInit() has not run yet, or destroy() has
    // already reset them.
    if (!_containerSource)
        return;
    _containerSource->activateListeners(state);
    for (const auto& wedges : _wedgeSources)
        wedges->activateListeners(state);
    _refresh->activateListeners(state);
}

// Searches the circles one by one, as a wedge keeps no link to its holder here. An empty result
// means that the wedge is loose or fresh from the inventory.
Ref<ZdValueContainerCircle> FractionPieDocClass_495::holderOf(const Ref<ValueItemWedge>& wedge) const
{
    const Ref<IValueItem> item = wedge.as<IValueItem>();
    for (const auto& container : _containers)
        if (std::ranges::find(container->currentItems(), item) != container->currentItems().end())
            return container;
    return {};
}

void FractionPieDocClass_495::pickedUp(const Ref<ICloneAble>& item)
{
    // A tween still running on the piece would go on changing it during the drag, so it is stopped
    // and full opacity is restored.
    Tween::killTweensOf(item);
    item->setAlpha(1);
    const auto wedge = item.as<ValueItemWedge>();
    if (!wedge)
        return;
    // A held wedge leaves its circle at once, so that its place is free while it is dragged. A
    // loose wedge stays in _loose during the drag, which is why dropWedge() looks for it there
    // before adding it.
    if (const auto holder = holderOf(wedge))
        holder->removeItem(wedge.as<IValueItem>());
    else
        wedge->setShowLabel(_labels->selected());
}

void FractionPieDocClass_495::dropped(const Ref<ICloneAble>& item)
{
    if (const auto wedge = item.as<ValueItemWedge>())
        return dropWedge(wedge);
    const auto container = item.as<ZdValueContainerCircle>();
    if (!container)
        return;
    if (!overlapsWorkArea(*container))
        return shrinkAway(container);
    // A circle that was only moved is in the list already; a second entry would be saved and
    // cleared twice.
    if (std::ranges::find(_containers, container) == _containers.end())
        _containers.push_back(container);
}

// Touching is enough: a circle of diameter 100 centred at y = 390 spans 340 to 440 and still
// overlaps the area that ends at 343. Bounds are taken in the tool's own coordinates, whatever
// parent the item has.
bool FractionPieDocClass_495::overlapsWorkArea(const DisplayObject& item) const
{
    return item.getBounds(_app).intersects({0, 0, WIDTH, WORK_HEIGHT});
}

void FractionPieDocClass_495::dropWedge(const Ref<ValueItemWedge>& wedge)
{
    const QRectF bounds = wedge->getBounds(_app);
    // Circles are tried before the work area, so a wedge may join a circle that hangs over the
    // edge even if the wedge itself lies outside. The test compares bounding rectangles, so
    // touching a corner of one counts too.
    for (const auto& container : _containers) {
        if (!bounds.intersects(container->getBounds(_app)))
            continue;
        // The first container that it touches decides; one that is too full leaves it where it fell.
        if (container->addItem(wedge.as<IValueItem>())) {
            // The circle holds the wedge from here on. Left in _loose as well, it would be saved
            // twice.
            std::erase(_loose, wedge);
            return;
        }
        if (std::ranges::find(_loose, wedge) == _loose.end())
            _loose.push_back(wedge);
        return;
    }
    if (!overlapsWorkArea(*wedge))
        return shrinkAway(wedge);
    if (std::ranges::find(_loose, wedge) == _loose.end())
        _loose.push_back(wedge);
}

void FractionPieDocClass_495::shrinkAway(const Ref<ICloneAble>& item)
{
    // Leaving the lists before the animation starts keeps a vanishing piece out of saveState() and
    // clear(). The cast that does not fit the piece gives an empty reference, which matches no
    // entry.
    std::erase(_containers, item.as<ZdValueContainerCircle>());
    std::erase(_loose, item.as<ValueItemWedge>());
    item->setMouseChildren(false);
    // The qualified name is needed because this method hides the free function. The callback holds
    // its own reference, so the piece lives until it is destroyed at the end.
    vistrel::shrinkAway(item, {this, [item] { item->destroy(); }});
}

void FractionPieDocClass_495::clear()
{
    // Taking the lists out first leaves the members empty before any piece is destroyed, so
    // nothing called on the way finds a half-destroyed piece in them.
    for (const auto& container : std::exchange(_containers, {})) {
        container->removeFromParent();
        container->destroy();
    }
    for (const auto& wedge : std::exchange(_loose, {})) {
        wedge->removeFromParent();
        wedge->destroy();
    }
}

void FractionPieDocClass_495::showLabels(bool shown)
{
    // This is for calls from setLoadedData(); after a click the checkbox has this state already.
    _labels->setSelected(shown);
    for (const auto& wedge : _loose)
        wedge->setShowLabel(shown);
    // The inventory's patterns follow too, so that the choice also shows on the wedges waiting
    // there.
    for (const auto& source : _wedgeSources)
        if (const auto pattern = source->pattern().as<ValueItemWedge>())
            pattern->setShowLabel(shown);
    for (const auto& container : _containers)
        container->setShowLabel(shown);
}

QString FractionPieDocClass_495::saveState()
{
    QJsonArray containers, items;
    for (const auto& container : _containers) {
        // Held wedges are stored by label alone, in the circle's order, without place or turn.
        // Loading adds them in the same order and leaves their arrangement to the circle.
        QJsonArray held;
        for (const auto& wedge : container->currentItems())
            held.append(wedge->labelText());
        containers.append(QJsonObject{{"x", container->x()}, {"y", container->y()}, {"items", held}});
    }
    for (const auto& wedge : _loose)
        items.append(QJsonObject{
            {"x", wedge->x()}, {"y", wedge->y()}, {"rotation", wedge->rotation()}, {"value", wedge->labelText()}});
    return jsonObjectToXMLstring(QJsonObject{
        {"version", VERSION}, {"containers", containers}, {"items", items}, {"showLabels", _labels->selected()}});
}

void FractionPieDocClass_495::setLoadedData(const Xml& state)
{
    const QJsonObject data = XMLtoJsonObject(state);
    clear();
    // Circles and wedges share this one count. Circles are read first with their contents, so
    // loose wedges are the first to be cut off at the limit.
    int made = 0;
    // A piece that stayed touches the work area, so its centre lies at most a radius beyond it.
    constexpr double REACH = DIAMETER / 2;
    const auto place = [](const Ref<DisplayObject>& item, const QJsonObject& stored) {
        item->setPosition(storedNumber(stored["x"], -REACH, WIDTH + REACH),
                          storedNumber(stored["y"], -REACH, WORK_HEIGHT + REACH));
    };
    const auto wedgeOf = [&](const QJsonValue& value) -> Ref<ValueItemWedge> {
        // An unusable value makes no wedge and uses up nothing of the limit.
        const auto denominator = storedDenominator(value);
        if (!denominator || made >= MAX_ITEMS)
            return {};
        ++made;
        return wedgeSource(*denominator)->retrieveClone().as<ValueItemWedge>();
    };
    for (const QJsonValue entry : data["containers"].toArray()) {
        if (made >= MAX_ITEMS)
            break;
        // Only a record is a circle: a damaged entry adds no empty one to the pupil's work.
        if (!entry.isObject())
            continue;
        ++made;
        const QJsonObject stored = entry.toObject();
        const auto container = _containerSource->retrieveClone().as<ZdValueContainerCircle>();
        place(container, stored);
        _containers.push_back(container);
        // What no longer fits lies loose beside it, so that nothing of the lesson is lost.
        double beside = container->x() + DIAMETER / 2 + SOURCE_GAP;
        for (const QJsonValue held : stored["items"].toArray()) {
            const auto wedge = wedgeOf(held);
            if (!wedge)
                continue;
            if (!container->addItem(wedge.as<IValueItem>())) {
                _itemLayer->addChild(wedge);
                // The row beside the circle is laid out with wedgeWidth(), which holds for an
                // unturned wedge.
                wedge->setRotation(0);
                // Rounding recovers the denominator: one third comes back as about 3, which
                // truncation could turn into 2.
                const int denominator = int(std::lround(1 / wedge->value()));
                // A long row of them stops at the edge of that reach, where the pupil can still take them.
                wedge->setPosition(std::min(beside + (denominator == 1 ? ValueItemWedge::RADIUS : 0), WIDTH + REACH),
                                   container->y());
                beside += wedgeWidth(denominator) + SOURCE_GAP;
                _loose.push_back(wedge);
            }
        }
    }
    for (const QJsonValue entry : data["items"].toArray()) {
        const QJsonObject stored = entry.toObject();
        const auto wedge = wedgeOf(stored["value"]);
        if (!wedge)
            continue;
        place(wedge, stored);
        wedge->setRotation(storedNumber(stored["rotation"], -360, 360));
        _loose.push_back(wedge);
    }
    // Applied last, so that it reaches the circles and wedges just built. A state without this
    // boolean leaves the checkbox as it is.
    if (data["showLabels"].isBool())
        showLabels(data["showLabels"].toBool());
}

void FractionPieDocClass_495::destroy()
{
    // The pieces go before the layer and the sources they came from; the base class comes last.
    clear();
    destroyAndReset(_containerSource);
    for (auto& source : _wedgeSources)
        destroyAndReset(source);
    destroyAndReset(_refresh, _labels, _row, _itemLayer);
    ToolAppBase::destroy();
}

} // namespace vistrel
