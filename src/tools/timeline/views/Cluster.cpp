/*
 * Shows a group of neighbouring anchors as one mark: a dot with their number, a stem, and a label
 * with the first and last event. ClusterModel collects the anchors and derives a common date from
 * its two ends. Cluster listens to the model and to those two records, and redraws everything in
 * update(), which hands titles and dates to ClusterThumb and the span to ClusterDot. The model has
 * to be filled before a Cluster is built on it, because the two records are looked up in the
 * constructor.
 */
#include "tools/timeline/views/Cluster.h"

#include "core/style/BaseStyles.h"
#include "platform/text/TextField.h"
#include "tools/timeline/utils/FewestCuts.h"
#include "tools/timeline/utils/TimelineLayout.h"

#include <algorithm>

namespace vistrel::timeline {

namespace {

// The dot's outer radius, so it stands 30 pixels high.
constexpr double THICKNESS = 15;
constexpr double TITLE_WIDTH = 100;

// The width is fixed, not fitted to the text, since the dates are aligned to the right edge of
// their field.
Ref<TextField> label(bool italic, TextAlign align, double width)
{
    return make<TextField>({.format = {.font = italic ? BaseStyles::defaultFontItalic : BaseStyles::defaultFont,
                                       .size = 12,
                                       .color = 0xFFFFFF,
                                       .bold = !italic,
                                       .italic = italic,
                                       .align = align},
                            .width = width,
                            .height = 18,
                            .selectable = false,
                            .mouseEnabled = false});
}

/// Takes the last four characters off and puts "..." in their place until the title fits: each pass makes it one
/// character shorter.
void shorten(TextField& field, const QString& title)
{
    const QString dots = QStringLiteral("...");
    // The first pass takes four characters for the dots, each later one a character more.
    const auto shown = [&](qsizetype cuts) {
        // With "Coronation", 10 characters, one cut keeps "Corona" and the dots, 9 in all; each
        // further cut takes one more, down to the bare dots at 7.
        return cuts == 0 ? title : title.left(std::max<qsizetype>(0, title.size() - 3 - cuts)) + dots;
    };
    const auto fits = [&](qsizetype cuts) {
        field.setText(shown(cuts));
        return field.textWidth() <= TITLE_WIDTH;
    };
    // Size - 3 cuts leave nothing but the dots. Titles of up to three characters still get one
    // cut, which gives the dots at once, and a title that is "..." already can't become shorter.
    const qsizetype most = title == dots ? 0 : std::max<qsizetype>(1, title.size() - 3);
    field.setText(shown(fewestCuts(most, fits)));
}

} // namespace

// The first anchor added and the one just added count as the two ends, so anchors must come in
// date order. The date is worked out afresh with each, and with a single anchor both ends are the
// same.
void ClusterModel::addAnchor(const Ref<Anchor>& anchor)
{
    _anchors.push_back(anchor);
    const AnchorModel& first = *_anchors.front()->model();
    const AnchorModel& last = *anchor->model();
    _date = clusterDate(first.monthSom(), first.record().date.day, last.monthSom(), last.record().date.day);
}

bool ClusterModel::isInCluster(const Ref<Anchor>& anchor) const
{
    return std::find(_anchors.begin(), _anchors.end(), anchor) != _anchors.end();
}

void ClusterModel::setColor(Rgb color)
{
    _color = color;
    dispatchEvent(Event(Event::CHANGE));
}

ClusterDot::ClusterDot()
{
    _count = addChild(make<TextField>({.format = {.font = BaseStyles::defaultFont, .size = 9, .bold = true},
                                       .autoSize = AutoSize::Left,
                                       .selectable = false,
                                       .mouseEnabled = false}));
    setMouseChildren(false);
}

// Draws from the top left corner, so the caller has to shift the dot by half its size. With
// thickness 15, widths up to 7.5 give a circle of 30; a width of 40 gives a rounded bar of 70 × 30
// with an inner field of 55 × 15, 7.5 in from each side.
void ClusterDot::update(Rgb outline, Rgb fill, double thickness, double width, int count)
{
    Graphics& g = graphics();
    g.clear();
    QSizeF shape{2 * thickness, 2 * thickness};
    if (width > thickness * 0.5) {
        shape.setWidth(width + 2 * thickness);
        g.beginFill(outline);
        g.drawRoundRect(0, 0, shape.width(), shape.height(), 2 * thickness, 2 * thickness);
        g.endFill();
        g.beginFill(fill);
        g.drawRoundRect(thickness * 0.5, thickness * 0.5, width + thickness, thickness, thickness, thickness);
        g.endFill();
    } else {
        g.beginFill(outline);
        g.drawCircle(thickness, thickness, thickness);
        g.endFill();
        g.beginFill(fill);
        g.drawCircle(thickness, thickness, thickness * 0.5);
        g.endFill();
    }
    _count->setText(countText(count));
    _count->setTextColor(outline);
    // Centred on the shape just drawn; the text is set first because the field sizes itself to it.
    _count->setPosition((shape.width() - _count->width()) * 0.5,
                        1 + std::floor((shape.height() - _count->height()) / 2));
}

QString ClusterDot::shownCount() const
{
    return _count->text();
}

void ClusterDot::destroy()
{
    removeChildren();
    Sprite::destroy();
}

ClusterThumb::ClusterThumb()
{
    const double dateWidth = TimelineLayout::CLUSTER_LABEL.width() - 8;
    // The field is 20 pixels wider than the limit shorten() keeps to, so a title that just fits
    // isn't clipped.
    _firstTitle = addChild(label(false, TextAlign::Left, TITLE_WIDTH + 20));
    _firstDate = addChild(label(true, TextAlign::Right, dateWidth));
    _separator = addChild(
        make<TextField>({.format = {.font = BaseStyles::defaultFont, .size = 12, .color = 0xFFFFFF, .bold = true},
                         .autoSize = AutoSize::Left,
                         .selectable = false,
                         .mouseEnabled = false}));
    _lastTitle = addChild(label(false, TextAlign::Left, TITLE_WIDTH + 20));
    _lastDate = addChild(label(true, TextAlign::Right, dateWidth));
    // Set before the placing below, which reads the width and height this text gives the field.
    _separator->setText(QStringLiteral("..."));
    _firstTitle->setPosition(2, 2);
    // Title and date share one row: the same place, one aligned left and the other right.
    _firstDate->setPosition(2, 2);
    // The "..." sits centred between the rows, and the last row follows right below it.
    _separator->setPosition(std::floor((TimelineLayout::CLUSTER_LABEL.width() - _separator->width()) / 2), 14);
    const double lastRow = _separator->y() + _separator->height() - 2;
    _lastTitle->setPosition(2, lastRow);
    _lastDate->setPosition(2, lastRow);
}

void ClusterThumb::update(const QString& firstTitle, const QString& firstDate, const QString& lastTitle,
                          const QString& lastDate, Rgb color)
{
    shorten(*_firstTitle, firstTitle.trimmed());
    shorten(*_lastTitle, lastTitle.trimmed());
    _firstDate->setText(firstDate);
    _lastDate->setText(lastDate);
    graphics().clear();
    graphics().fillRect({QPointF(), TimelineLayout::CLUSTER_LABEL}, color);
}

// Gives the title as shown, which may be shortened, not the record's text.
QString ClusterThumb::firstTitle() const
{
    return _firstTitle->text();
}

void ClusterThumb::destroy()
{
    removeChildren();
    Sprite::destroy();
}

// Nothing is drawn here; the first picture comes with the first update().
Cluster::Cluster(Ref<ClusterModel> model) : _model(std::move(model))
{
    setButtonMode(true);
    setMouseChildren(false);
    _model->addEventListener(Event::CHANGE, {this, [this](Event&) { update(); }});
    // The label shows the first and the last event's title and date as they are edited, not only at the next layout.
    if (!_model->anchors().empty())
        for (const Ref<AnchorModel>& shown : {_model->firstModel(), _model->lastModel()})
            shown->addEventListener(Event::CHANGE, {this, [this](Event&) { update(); }});
}

// The row sets the colour's shade and the stem's length, so a new one needs a full update, while
// the same row again costs nothing.
void Cluster::setPos(int row)
{
    if (std::exchange(_pos, row) != row)
        update();
}

void Cluster::setXOffset(double offset)
{
    if (std::exchange(_xOffset, offset) != offset)
        update();
}

// Only stores the width: the dot takes it up at the next update(), so set it before the call that
// redraws.
void Cluster::setSpan(double width)
{
    _span = width;
}

void Cluster::update()
{
    const Rgb color = rowColor(_model->color(), _pos);
    const auto first = _model->firstModel();
    const auto last = _model->lastModel();
    _thumb->update(first->record().text, first->dateString(), last->record().text, last->dateString(), color);
    // The fill is white and the count is written on it in the row's colour.
    _dot->update(color, 0xFFFFFF, THICKNESS, _span, _model->numClusters());
    const double stem = TimelineLayout::stemHeight(_pos);
    _stem->graphics().clear();
    _stem->graphics().fillRect({-TimelineLayout::STEM_WIDTH / 2, 0, TimelineLayout::STEM_WIDTH, stem}, color);
    // Only the box's left edge and size are used. The label's top is the stem's end, as a cluster
    // hangs below its origin.
    const QRectF box = TimelineLayout::labelRect(TimelineLayout::ClusterSlot{.row = _pos, .xOffset = _xOffset});
    _thumb->setPosition(box.left(), stem);
    _labelBox->graphics().clear();
    _labelBox->graphics().fillRect({0, 0, box.width(), box.height()}, color);
    _shadow->graphics().clear();
    drawLabelShadow(_shadow->graphics(), {0, 0, box.width(), box.height()});
    _shadow->setPosition(box.left(), stem);
    _labelBox->setPosition(box.left(), stem);
    // Moves the dot's middle onto the origin, and comes after its update because the width depends
    // on the span.
    _dot->setPosition(-_dot->width() / 2, -_dot->height() / 2);
}

// Looks up the same two records as the constructor, so the model must still hold the same first
// and last anchor. Those records belong to their anchors and only lose this object's listeners;
// the cluster's own model is destroyed.
void Cluster::destroy()
{
    if (_model) {
        _model->removeEventListeners(this);
        if (!_model->anchors().empty())
            for (const Ref<AnchorModel>& shown : {_model->firstModel(), _model->lastModel()})
                shown->removeEventListeners(this);
        _model->destroy();
    }
    destroyAndReset(_dot, _thumb);
    removeChildren();
    Sprite::destroy();
}

} // namespace vistrel::timeline
