#pragma once

#include "toolFramework/ToolAppBase.h"
#include "tools/timeline/models/TimelineFile.h"
#include "tools/timeline/utils/TimelineScale.h"

namespace vistrel {

class AsyncUtil;
class TextField;
class ZdButton;

namespace timeline {
class Anchor;
class AnchorController;
class Cluster;
class MiniMap;
class TimeArea;
class TimeAreaController;
class Timeline;
class TimelineScrollbar;
} // namespace timeline

/// A history timeline for the class: a coloured bar from millennia down to months, periods as coloured blocks and
/// events as labelled pins with pictures, crowded pins merged into clusters that a tap opens. The teacher builds it in
/// edit mode and shows it in view mode; it is kept in the document and as a timeline file of its own.
class TimelineDocClass_581 final : public ToolAppBase {
public:
    static constexpr double VIEW_WIDTH = 840;
    static constexpr double VIEW_HEIGHT = 455;
    static constexpr QRectF FRAME{5, 40, VIEW_WIDTH, VIEW_HEIGHT};
    static constexpr long long MIN_VISIBLE_MONTHS = 2;

    TimelineDocClass_581();

    QRectF getFixedBounds() const override { return {0, 0, 850, 535}; }
    QString saveState() override;
    void destroy() override;

    /// The visible span, as the view was last given it.
    struct Span {
        int beginYear = 0;
        int endYear = 0;
        long long beginMonth = 0;
        long long endMonth = 0;
        long long months = 0;
    };
    const Span& visible() const { return _visible; }
    int mode() const { return _mode; }
    void changeMode(int mode);
    QString title() const;
    void setTitle(const QString& text);
    /// The timeline as it stands; while a read is still making anchors, the timeline being read.
    QString createXMLString() const;
    void zoomIn();
    void zoomOut();
    void zoom100();
    void zoomToMonthArea(long long begin, long long end);
    /// One step of a one-finger pan, in pixels, and of a pinch, as the ratio of the fingers' spread.
    void pan(double dx);
    void pinch(double scale);
    bool reading() const;

    Ref<timeline::Timeline> timelineView() const { return _timeline; }
    Ref<timeline::TimelineScrollbar> scrollbar() const { return _scrollbar; }
    Ref<timeline::MiniMap> miniMap() const { return _miniMap; }
    Ref<timeline::AnchorController> anchorController() const { return _anchorController; }
    Ref<timeline::TimeAreaController> timeAreaController() const { return _areaController; }
    Ref<ZdButton> zoomInButton() const { return _btZoomIn; }
    Ref<ZdButton> zoomOutButton() const { return _btZoomOut; }
    Ref<ZdButton> zoom100Button() const { return _btZoom100; }

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    void buildMenu();
    void calculateYears();
    void update(bool updateTimeline = true);
    void setColor(timeline::Anchor& anchor);
    void updateColors();
    void createTimelineFromXML(const Xml& xml);
    void readAnchor(int index);
    void readComplete();
    void timelineClicked(const timeline::TimelineScale::Click& click);
    void clusterClicked(timeline::Cluster& cluster);
    void timeAreaClicked(timeline::TimeArea& area);
    bool monthFirst() const;
    Ref<DisplayObject> icon(const QString& name);

    Ref<TextField> _title;
    Ref<Sprite> _frame;
    Ref<timeline::TimeAreaController> _areaController;
    Ref<timeline::AnchorController> _anchorController;
    Ref<timeline::Timeline> _timeline;
    Ref<timeline::TimelineScrollbar> _scrollbar;
    Ref<timeline::MiniMap> _miniMap;
    Ref<ZdButton> _btZoomIn, _btZoomOut, _btZoom100;
    Ref<AsyncUtil> _reader;

    int _beginYear = -2500;
    int _endYear = 2500;
    Rgb _lineColor = timeline::TimelineFile::DEFAULT_COLOR;
    long long _beginMonth = 0;
    long long _endMonth = 0;
    long long _monthsTotal = 0;
    double _yearsTotal = 0;
    Span _visible;
    int _mode = 1;
    bool _didDrag = false;
    /// Anchors made while reading are laid out once a frame.
    bool _layoutPending = false;
    /// The timeline being read, until its last anchor is made.
    std::optional<timeline::TimelineRecord> _beingRead;
    bool _appInitialized = false;
};

} // namespace vistrel
