#pragma once

#include "platform/display/Sprite.h"
#include "tools/timeline/utils/TimelineScale.h"
#include "tools/timeline/views/Cluster.h"
#include "tools/timeline/views/TimeArea.h"

#include <unordered_map>

namespace vistrel::timeline {

/// One label of the scale: white bold text centred on its origin.
class TimeMarker final : public Sprite {
public:
    explicit TimeMarker(const QString& text = {});
    QString text() const;
    void setText(const QString& text);
    /// Stands at `x`, its label centred there but kept between `left` and `right`, so that a marker at either end of
    /// the bar shows its whole number.
    /// `scale` draws the label smaller, about its middle, where its neighbours stand close.
    void placeAt(double x, double left, double right, double scale = 1);
    /// The label's width at its full size.
    double labelWidth() const;
    void destroy() override;

private:
    Ref<TextField> _field;
};

/// The visible stretch of a timeline: a coloured bar with its scale of markers over alternating stripes, the periods
/// that fall in it as blocks on the bar, and the anchors above and below it, crowded ones merged into clusters. It
/// lays itself out anew whenever the span, the periods or the anchors change.
class Timeline final : public Sprite {
public:
    static constexpr double HEIGHT = 427;
    static constexpr double BAR_HEIGHT = 74;
    static constexpr Rgb STRIPE_COLOR = 0xF4F7FB;

    struct Handlers {
        Callback<void(const TimelineScale::Click&)> onClicked;
        Callback<void(TimeArea&)> onAreaClicked;
        Callback<void(TimeArea&)> onAreaEditClicked;
        Callback<void(Anchor&)> onAnchorClicked;
        Callback<void(Anchor&)> onAnchorLinkClicked;
        Callback<void(Cluster&)> onClusterClicked;
        /// An anchor's date changed: its outline colour may be another now.
        Callback<void()> onAnchorDateChanged;
    };

    Timeline(double width, Ref<TimeAreaController> areas, Ref<AnchorController> anchors, QStringList months);

    void setHandlers(Handlers handlers) { _handlers = std::move(handlers); }
    void setValues(int beginYear, long long beginMonth, int endYear, long long endMonth);
    Rgb colorLine() const { return _colorLine; }
    void setColorLine(Rgb color);
    int interactionMode() const { return _interactionMode; }
    void setInteractionMode(int mode);

    const TimelineScale& scale() const { return _scale; }
    int mode() const { return _scale.mode(); }
    Ref<Sprite> bar() const { return _bar; }
    double barWidth() const { return _width - 40; }
    const std::vector<Ref<TimeMarker>>& markers() const { return _markers; }
    const std::vector<Ref<TimeArea>>& laidOutAreas() const { return _laidAreas; }
    const std::vector<Ref<Anchor>>& laidOutAnchors() const { return _laidAnchors; }
    const std::vector<Ref<Cluster>>& clusters() const { return _clusters; }
    bool clustersShown() const { return _clustersShown; }
    void destroy() override;

private:
    void update();
    void clear();
    void paintBand();
    void addTimeMarkers();
    void addTimeAreas();
    void addAnchors();
    /// Puts each layer's anchors and clusters on it in this order, leaving those that are there already in place.
    void fillRows(const std::array<std::vector<Ref<DisplayObject>>, 3>& rows);
    void placeArea(TimeArea& area);
    void barClicked(double x);
    void offsetAgain(Anchor& anchor);
    void bringToFront(const Ref<DisplayObject>& item, int row);

    double _width;
    Ref<TimeAreaController> _areas;
    Ref<AnchorController> _anchors;
    QStringList _months;
    Handlers _handlers;
    Rgb _colorLine = 0x3C91DD;
    int _interactionMode = 1;
    TimelineScale _scale;
    bool _clustersShown = true;
    /// The label sizes that the rows were worked out for, one for each laid anchor.
    std::unordered_map<const Anchor*, QSizeF> _laidLabels;
    bool _relayoutPosted = false;

    Ref<Sprite> _stripes = addChild(make<Sprite>());
    Ref<Sprite> _bar = addChild(make<Sprite>());
    Ref<Sprite> _areasLayer = addChild(make<Sprite>());
    /// The periods' edit buttons, above every period, so that a later period running over an earlier one's end leaves
    /// the earlier one's button whole.
    Ref<Sprite> _areaButtonsLayer = addChild(make<Sprite>());
    /// The anchors and clusters, row 0 in front.
    Ref<Sprite> _labelsLayer = addChild(make<Sprite>());
    Ref<Sprite> _markersLayer;
    std::vector<Ref<TimeMarker>> _markers;
    std::vector<Ref<TimeArea>> _laidAreas;
    std::vector<Ref<Anchor>> _laidAnchors;
    std::vector<Ref<Cluster>> _clusters;
};

} // namespace vistrel::timeline
