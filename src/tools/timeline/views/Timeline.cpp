/*
 * Lays out the bar, its date markers, the period blocks, the anchors and the clusters that replace
 * crowded anchors. Every update clears the last layout and rebuilds it from the scale: markers
 * first, then blocks, then anchors and clusters, which take their colours from the blocks just
 * laid. Markers and anchors are reused between layouts, while clusters are made anew each time.
 * The controllers own the blocks and anchors, so this class only places them and passes their
 * presses on to its handlers. A label that changes size later asks for one more update through the
 * event loop.
 */
#include "tools/timeline/views/Timeline.h"

#include "core/style/BaseStyles.h"
#include "platform/events/InputEvents.h"
#include "platform/text/TextField.h"
#include "platform/time/EventLoop.h"
#include "tools/timeline/utils/TimeAreaRules.h"
#include "tools/timeline/utils/TimelineLayout.h"

#include <cmath>
#include <limits>
#include <unordered_set>

namespace vistrel::timeline {

namespace {
/// Room between a marker's label and the edge of the view.
constexpr double MARKER_EDGE = 3;
/// Room between the labels of two neighbouring markers, and the smallest that their labels are drawn to keep it.
constexpr double MARKER_GAP = 8;
constexpr double SMALLEST_MARKER = 0.6;
} // namespace

TimeMarker::TimeMarker(const QString& text)
{
    _field = addChild(
        make<TextField>({.format = {.font = BaseStyles::defaultFont, .size = 15, .color = 0xFFFFFF, .bold = true},
                         .autoSize = AutoSize::Left,
                         .selectable = false,
                         .mouseEnabled = false}));
    setMouseEnabled(false);
    setMouseChildren(false);
    if (!text.isEmpty())
        setText(text);
}

QString TimeMarker::text() const
{
    return _field->text();
}

void TimeMarker::setText(const QString& text)
{
    _field->setText(text);
    // Centres the label on the marker's origin, on a whole pixel.
    _field->setX(-std::round(_field->width() / 2));
}

// Puts the marker at x and shifts its label as far as needed to stay between left and right, both
// given in the layer's coordinates like x. Infinite limits leave the label centred.
void TimeMarker::placeAt(double x, double left, double right, double scale)
{
    setX(x);
    setScale(scale);
    // Scaling shrinks the label towards its top, so it moves down by half of the lost height: 20
    // high at 0.8 moves down 2.
    setY(std::round(_field->height() * (1 - scale) / 2));
    const double centred = -std::round(_field->width() / 2);
    // The field's place is in unscaled units, hence the division by scale. At x = 0 with left =
    // -17, a label 60 wide at full size moves from -30 to -17. If the label is too wide for both
    // limits, the left one wins.
    _field->setX(
        std::max(std::min(centred, std::floor((right - x) / scale - _field->width())), std::ceil((left - x) / scale)));
}

// The width before scaling, so that measuring does not depend on the scale of the last layout.
double TimeMarker::labelWidth() const
{
    return _field->width();
}

void TimeMarker::destroy()
{
    removeChildren();
    Sprite::destroy();
}

Timeline::Timeline(double width, Ref<TimeAreaController> areas, Ref<AnchorController> anchors, QStringList months)
    : _width(width),
      _areas(std::move(areas)),
      _anchors(std::move(anchors)),
      _months(std::move(months)),
      _scale({0, 1, 0, 12}, width - 40, _months)
{
    // The shift halves the free room to a whole number, so the bar starts on a full pixel.
    const QPointF barAt{double(int(width - barWidth()) >> 1), double(int(HEIGHT - BAR_HEIGHT) >> 1)};
    _stripes->setPosition(barAt.x(), 0);
    _stripes->setMouseEnabled(false);
    _bar->setPosition(barAt);
    _bar->setButtonMode(true);
    _bar->addEventListener(MouseEvent::MOUSE_UP, {this, [this](MouseEvent&) { barClicked(_bar->mouseX()); }});
    _areasLayer->setPosition(barAt);
    _areaButtonsLayer->setPosition(barAt);
    _labelsLayer->setPosition(barAt);
    _markersLayer = addChild(make<Sprite>());
    _markersLayer->setPosition(barAt.x(), barAt.y() + double(int(BAR_HEIGHT * 0.5 - 14) >> 1));
    // Presses on a label go through to what lies beneath it.
    _markersLayer->setMouseEnabled(false);
    _markersLayer->setMouseChildren(false);
    setScrollRect(QRectF(0, 0, width, HEIGHT));
    setTabEnabled(false);
    _areas->addEventListener(TimeAreaController::CHANGED, {this, [this](Event&) { update(); }});
    _anchors->addEventListener(AnchorController::CHANGED, {this, [this](Event&) { update(); }});
    // The band is drawn at the bar's height in the view, so the bar has to be in position by now.
    paintBand();
}

void Timeline::setValues(int beginYear, long long beginMonth, int endYear, long long endMonth)
{
    // The scale takes both years first and then both months, unlike the parameters. The end is
    // kept at least one year and one month after the beginning, so the span is never empty: 1990
    // to 1990 becomes 1990 to 1991.
    _scale =
        TimelineScale({beginYear, std::max(endYear, beginYear + 1), beginMonth, std::max(endMonth, beginMonth + 1)},
                      barWidth(), _months);
    update();
}

void Timeline::setColorLine(Rgb color)
{
    _colorLine = color;
    paintBand();
}

void Timeline::setInteractionMode(int mode)
{
    _interactionMode = mode;
    // Blocks out of view are not reached here; they get the mode when a later layout shows them.
    for (const Ref<TimeArea>& area : _laidAreas)
        area->setMode(mode);
}

void Timeline::paintBand()
{
    Graphics& g = graphics();
    g.clear();
    g.fillRect({0, 0, _width, HEIGHT}, 0xFFFFFF);
    g.fillRect({0, _bar->y(), _width, BAR_HEIGHT}, _colorLine, 0.5);
    _bar->graphics().clear();
    _bar->graphics().fillRect({0, 0, barWidth(), BAR_HEIGHT}, _colorLine);
}

void Timeline::clear()
{
    // These blocks belong to the controller and may not be in the next layout, so each gives up
    // its handlers, leaves the stage and gets its edit button back.
    for (const Ref<TimeArea>& area : std::exchange(_laidAreas, {})) {
        area->setHandlers({});
        area->removeFromParent();
        area->takeButtonBack();
    }
    // The anchors stay on their layers until the new layout has placed them: most keep their row, and taking
    // thousands off the stage and back at every step of a pan would cost more than the layout itself.
    _laidAnchors.clear();
    _laidLabels.clear();
    for (const Ref<Cluster>& cluster : std::exchange(_clusters, {})) {
        cluster->removeFromParent();
        cluster->destroy();
    }
}

// Makes the labels layer hold exactly the given items with as few changes as it can: first what is
// no longer wanted goes, then each item is moved or added at its index.
void Timeline::fillRows(const std::array<std::vector<Ref<DisplayObject>>, 3>& rows)
{
    // One layer in the order of three: row 2 at the back, row 0 in front, later ones above earlier ones. Moving an
    // anchor to another row then only reorders it, where another layer would take it off the stage and back.
    std::vector<Ref<DisplayObject>> wanted;
    for (int row = 2; row >= 0; --row)
        wanted.insert(wanted.end(), rows.at(size_t(row)).begin(), rows.at(size_t(row)).end());
    std::unordered_set<const DisplayObject*> kept;
    for (const Ref<DisplayObject>& item : wanted)
        kept.insert(item.get());
    // Runs backwards, so a removal does not shift the indices still to be visited.
    for (int index = _labelsLayer->numChildren() - 1; index >= 0; --index)
        if (!kept.contains(_labelsLayer->getChildAt(index).get()))
            _labelsLayer->removeChildAt(index);
    // Before each step, the children below index already match the wanted order. With A B C on the
    // layer and B A C wanted, B moves to 0, and A and C then already stand right.
    for (size_t index = 0; index < wanted.size(); ++index) {
        const Ref<DisplayObject>& item = wanted[index];
        if (index < size_t(_labelsLayer->numChildren()) && _labelsLayer->getChildAt(int(index)) == item)
            continue;
        if (item->parent() == _labelsLayer.get())
            _labelsLayer->setChildIndex(item, int(index));
        else
            _labelsLayer->addChildAt(item, int(index));
    }
}

// The order matters: clearing empties the lists that the later steps fill, and the anchors'
// clusters look up their colours among the blocks laid before them.
void Timeline::update()
{
    clear();
    addTimeMarkers();
    addTimeAreas();
    addAnchors();
}

void Timeline::addTimeMarkers()
{
    _stripes->graphics().clear();
    const auto& markers = _scale.markers();
    bool flag = true;
    // The markers of the layout before are given their new texts and places: a pan step would otherwise make a
    // dozen texts anew.
    while (_markers.size() > markers.size()) {
        _markers.back()->removeFromParent();
        _markers.back()->destroy();
        _markers.pop_back();
    }
    for (size_t i = 0; i < markers.size(); ++i) {
        if (i == _markers.size())
            _markers.push_back(_markersLayer->addChild(make<TimeMarker>()));
        const Ref<TimeMarker>& marker = _markers[i];
        if (marker->text() != markers[i].label)
            marker->setText(markers[i].label);
    }
    // Where neighbouring labels would touch, such as a year beside a month in a span of two years ("Dez1992"), all of
    // them are drawn smaller, alike, to keep a gap between them.
    double scale = 1;
    for (size_t i = 1; i < markers.size(); ++i) {
        // Two centred neighbours take up half of each width between their centres. Widths of 30
        // and 50 need 40; at a distance of 40 with a gap of 8, that gives a scale of 32 / 40 =
        // 0.8.
        const double halves = (_markers[i - 1]->labelWidth() + _markers[i]->labelWidth()) / 2;
        if (halves > 0)
            scale = std::min(scale, (markers[i].x - markers[i - 1].x - MARKER_GAP) / halves);
    }
    // At this limit labels may come closer together than the gap, but they stay legible in size.
    scale = std::max(scale, SMALLEST_MARKER);
    for (size_t i = 0; i < markers.size(); ++i) {
        const Ref<TimeMarker>& marker = _markers[i];
        // A marker on the bar keeps its label inside the view; one beyond the bar's ends, during a pan, is cut off.
        const bool onBar = markers[i].x >= 0 && markers[i].x <= barWidth();
        // The layer starts at the bar's left end, so its x is the room beside the bar. With 20
        // pixels there, a label may reach 17 beyond the bar.
        const double margin = _markersLayer->x() - MARKER_EDGE;
        constexpr double anywhere = std::numeric_limits<double>::infinity();
        marker->placeAt(markers[i].x, onBar ? -margin : -anywhere, onBar ? barWidth() + margin : anywhere, scale);
        // A marker left of the bar draws no stripe and does not switch the colour, so the first
        // stripe drawn is a coloured one.
        if (markers[i].x < 0)
            continue;
        const bool last = i + 1 == markers.size();
        const double to = last ? barWidth() : markers[i + 1].x;
        // The last stripe runs to the bar's end and is drawn only when it is a coloured one.
        // Markers at 0, 100 and 200 on a bar of 300 give coloured, white, coloured.
        if (!last || flag)
            _stripes->graphics().fillRect({markers[i].x, 0, to - markers[i].x, HEIGHT}, flag ? STRIPE_COLOR : 0xFFFFFF);
        flag = !flag;
    }
}

// Turns the period's dates into a width, kept in the model, and an x on the bar. The block draws
// from that width, so drawing has to follow.
void Timeline::placeArea(TimeArea& area)
{
    const TimeAreaRecord& record = area.model()->record();
    area.model()->setWidth(_scale.widthOf(record.first, record.end));
    area.setX(_scale.positionOf(record.first.year, record.first.month, record.first.day));
}

void Timeline::addTimeAreas()
{
    for (const Ref<TimeArea>& area : _areas->timeAreas()) {
        const TimeAreaRecord& record = area->model()->record();
        // Periods outside the shown span are left out altogether; clear has already taken them off
        // the stage.
        if (!_scale.touches(record.first, record.end))
            continue;
        placeArea(*area);
        area->draw();
        area->setMode(_interactionMode);
        area->setHandlers({.onClicked = {this,
                                         [this](TimeArea& clicked, MouseEvent&) {
                                             // In mode 1 the press first reports the date under
                                             // the mouse, then the block; in other modes it
                                             // reports the block alone.
                                             if (_interactionMode == 1)
                                                 barClicked(_bar->mouseX());
                                             _handlers.onAreaClicked(clicked);
                                         }},
                           .onEditClicked = {this, [this](TimeArea& clicked) { _handlers.onAreaEditClicked(clicked); }},
                           .onChanged = {this, [this](TimeArea& changed) {
                                             placeArea(changed);
                                             changed.draw();
                                         }}});
        // The blocks come in start order, so an overlapping one that starts earlier has already
        // been laid. One from 100 to 250 covers the first 50 pixels of a block at 200. This has to
        // follow draw, which paints the whole block solid.
        for (const Ref<TimeArea>& earlier : _laidAreas) {
            const TimeAreaRecord& other = earlier->model()->record();
            if (isFirstDateEarlier(other.first, record.first) && isFirstDateEarlier(record.first, other.end))
                area->drawOverlap(earlier->x() + earlier->model()->width() - area->x());
        }
        _areasLayer->addChild(area);
        // The button takes its place from the block's position, which placeArea has set above.
        area->liftButtonInto(_areaButtonsLayer);
        _laidAreas.push_back(area);
    }
}

// Collects the anchors in view as slots, lets TimelineLayout work out rows, offsets and clusters
// on them, and carries the results back to the sprites. A slot and its anchor share the same index
// in slots and _laidAnchors throughout, and cluster members are such indices too.
void Timeline::addAnchors()
{
    // In month mode with three markers or fewer, the view is close enough that every anchor is
    // shown by itself.
    _clustersShown = !_scale.monthMode() || _scale.markers().size() > 3;
    std::vector<TimelineLayout::AnchorSlot> slots;
    // In date order the anchors in view stand together: only those are visited.
    const std::vector<Ref<Anchor>>& all = _anchors->anchors();
    auto from = all.begin();
    // A binary search for the first anchor that is not before the view. It relies on date order,
    // so an unsorted list is walked from its start.
    if (_anchors->sorted())
        from = std::partition_point(all.begin(), all.end(), [&](const Ref<Anchor>& anchor) {
            const Date& date = anchor->model()->record().date;
            return _scale.before(date.year, date.month);
        });
    for (auto it = from; it != all.end(); ++it) {
        const Ref<Anchor>& anchor = *it;
        const AnchorRecord& record = anchor->model()->record();
        if (!_scale.contains(record.date.year, record.date.month)) {
            // In date order, the first anchor outside the view from here on lies after it, and so
            // do all that follow.
            if (_anchors->sorted())
                break;
            continue;
        }
        const double x = _scale.positionOf(record.date.year, record.date.month, record.date.day);
        // On whole pixels the label's shadow, once drawn, is only moved along with it during a pan.
        anchor->setPosition(std::round(x), anchor->model()->up() ? 0 : BAR_HEIGHT);
        // Anchors keep their handlers from one layout to the next, so they are set only once.
        if (!anchor->hasHandlers())
            anchor->setHandlers({.onClicked = {this,
                                               [this](Anchor& clicked) {
                                                   bringToFront(Ref<Anchor>(&clicked), clicked.pos());
                                                   _handlers.onAnchorClicked(clicked);
                                               }},
                                 .onLinkClicked = {this,
                                                   [this](Anchor& clicked) {
                                                       bringToFront(Ref<Anchor>(&clicked), clicked.pos());
                                                       _handlers.onAnchorLinkClicked(clicked);
                                                   }},
                                 .onDateChanged = {this, [this](Anchor&) { _handlers.onAnchorDateChanged(); }},
                                 .onChanged = {this, &Timeline::offsetAgain}});
        _laidAnchors.push_back(anchor);
        _laidLabels[anchor.get()] = anchor->labelSize();
        // The slot keeps the exact x, while the sprite stands on the rounded one. The row from the
        // last layout goes in with it.
        slots.push_back({.x = x,
                         .radius = record.dotRadius(),
                         .label = anchor->labelSize(),
                         .up = anchor->model()->up(),
                         .row = anchor->pos()});
    }
    auto clusters = TimelineLayout::placeAnchors(slots, barWidth(), _clustersShown);
    for (size_t i = 0; i < slots.size(); ++i) {
        _laidAnchors[i]->setXOffset(slots[i].xOffset);
        _laidAnchors[i]->setPos(slots[i].row);
    }
    for (TimelineLayout::ClusterSlot& slot : clusters) {
        auto model = make<ClusterModel>();
        for (const int member : slot.members)
            model->addAnchor(_laidAnchors.at(size_t(member)));
        const Date& date = model->date();
        // The cluster stands at its model's date, which is known only once all members have been
        // added.
        slot.x = _scale.positionOf(date.year, date.month, date.day);
        auto cluster = make<Cluster>(model);
        cluster->setPosition(std::round(slot.x), BAR_HEIGHT);
        // Measured between the exact places of the first and last member, not between their
        // rounded sprites.
        cluster->setSpan(slots.at(size_t(slot.members.back())).x - slots.at(size_t(slot.members.front())).x);
        Rgb color = _colorLine;
        // Where blocks overlap, the last one laid gives the colour: with blocks from 0 to 100 and
        // 80 to 200, a cluster at 90 takes the second's. Outside all blocks, or exactly on an
        // edge, it keeps the line's colour.
        for (const Ref<TimeArea>& area : _laidAreas)
            if (area->x() < slot.x && slot.x < area->x() + area->model()->width())
                color = area->model()->record().color;
        model->setColor(color);
        cluster->addEventListener(MouseEvent::MOUSE_UP, {this, [this, weak = Weak<Cluster>(cluster)](MouseEvent&) {
                                                             // Holds the cluster during the handler, which may
                                                             // zoom and so start a layout that drops this one
                                                             // from the list.
                                                             const Ref<Cluster> clicked = weak;
                                                             bringToFront(clicked, clicked->pos());
                                                             _handlers.onClusterClicked(*clicked);
                                                         }});
        _clusters.push_back(cluster);
    }
    // Runs after the loop because it needs the final x of every cluster. The list was empty
    // before, so _clusters and clusters match by index.
    TimelineLayout::placeClusters(clusters, slots, barWidth());
    for (size_t i = 0; i < _clusters.size(); ++i) {
        _clusters[i]->setPos(clusters[i].row);
        _clusters[i]->setXOffset(clusters[i].xOffset);
    }
    std::array<std::vector<Ref<DisplayObject>>, 3> rows;
    for (size_t i = 0; i < _laidAnchors.size(); ++i) {
        const bool hidden = _clustersShown && slots[i].cluster >= 0;
        // Set both ways, since an anchor hidden in a cluster by the last layout may now stand by
        // itself.
        _laidAnchors[i]->setVisible(!hidden);
        if (!hidden)
            rows.at(size_t(std::clamp(slots[i].row, 0, 2))).push_back(_laidAnchors[i]);
    }
    // Added after the anchors, so within a row the clusters lie in front of them.
    if (_clustersShown)
        for (const Ref<Cluster>& cluster : _clusters)
            rows.at(size_t(std::clamp(cluster->pos(), 0, 2))).push_back(cluster);
    fillRows(rows);
}

void Timeline::offsetAgain(Anchor& anchor)
{
    anchor.setXOffset(TimelineLayout::offsetFor(anchor.x(), anchor.labelSize().width(), barWidth()));
    // A label that grew, as when its picture arrives, may now run into its neighbours: the rows are worked out again
    // once the present run of changes is over.
    const auto laid = _laidLabels.find(&anchor);
    // Handlers outlive a layout, so an anchor that is no longer in view can still call this; its
    // label affects no row.
    if (laid == _laidLabels.end())
        return;
    // The size is compared with the one the rows were worked out for. The flag is set only when
    // the sizes differ, and while it stands further changes post nothing, so twenty pictures
    // arriving in one run cause a single update.
    if (laid->second != anchor.labelSize() && !std::exchange(_relayoutPosted, true))
        EventLoop::post({this, [this] {
                             // Cleared before the update, so that a change during it can post
                             // again.
                             _relayoutPosted = false;
                             update();
                         }});
}

// Raises a pressed label above the rest of the front row. Items of rows 1 and 2 keep their place,
// as raising them would put them in front of row 0.
void Timeline::bringToFront(const Ref<DisplayObject>& item, int row)
{
    // Row 0 is the front of the layer.
    if (row == 0 && item && item->parent() == _labelsLayer.get())
        _labelsLayer->setChildIndex(item, _labelsLayer->numChildren() - 1);
}

// Takes x in the bar's own coordinates, in which the scale also counts from the bar's left end.
void Timeline::barClicked(double x)
{
    _handlers.onClicked(_scale.dateAt(x));
}

void Timeline::destroy()
{
    // Comes first, while the layers still exist to give back the blocks and their edit buttons.
    clear();
    for (const Ref<TimeMarker>& marker : std::exchange(_markers, {}))
        marker->destroy();
    _markersLayer->removeChildren();
    if (_areas)
        _areas->removeEventListeners(this);
    if (_anchors)
        _anchors->removeEventListeners(this);
    _handlers = {};
    // Clearing leaves the anchors on this layer for the next layout; as none follows, they are
    // taken off here but not destroyed.
    _labelsLayer->removeChildren();
    removeChildren();
    Sprite::destroy();
}

} // namespace vistrel::timeline
