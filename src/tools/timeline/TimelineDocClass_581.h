#pragma once

#include "toolFramework/ToolAppBase.h"
#include "tools/timeline/models/TimelineFile.h"
#include "tools/timeline/utils/TimelineScale.h"

namespace vistrel {

class AsyncUtil;
class FileDataModel;
class TextField;
class VistrelLoadSaveSettingsModel;
class XRow;
class ZdButton;
class ZdComboBox;
class ZdEnlargeItemImageVideo;
class ZdFlyoutArea;
class ZdPanRecognizer;
class ZdPinchRecognizer;

namespace timeline {
class Anchor;
class AnchorController;
class Cluster;
class MiniMap;
class TimeArea;
class TimeAreaController;
class Timeline;
class TimelineScrollbar;
class AnchorInfoOverlay;
class AnchorModel;
class TimeAreaModel;
class TimelineDialog;
class WindowAnchorSettings;
class WindowSettings;
class WindowTimeArea;
class WindowTimelineSettings;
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
    void fileState(const Ref<FileDataModel>& file) override;
    void destroy() override;

    /// The visible span, as the view was last given it.
    struct Span {
        int beginYear = 0;
        int endYear = 0;
        long long beginMonth = 0;
        long long endMonth = 0;
        long long months = 0;
        bool operator==(const Span&) const = default;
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
    /// The file that Save writes to, or none.
    Ref<FileDataModel> fileRecord() const;
    /// True when the period overlaps none of the others but `exclude`.
    bool isValidTimeArea(const timeline::TimeAreaRecord& area, const Ref<timeline::TimeAreaModel>& exclude = {}) const;
    /// Where a preset's address, relative to the tool's asset folder, points.
    QString presetAddress(const QString& url) const;

    // The file flows of the load and save flyout.
    void btnSaveAsClicked();
    void btnSaveClicked();
    void btnOpenClicked();
    void btnNewClicked();
    void openPreset(int index);

    Ref<timeline::Timeline> timelineView() const { return _timeline; }
    Ref<timeline::TimelineScrollbar> scrollbar() const { return _scrollbar; }
    Ref<timeline::MiniMap> miniMap() const { return _miniMap; }
    Ref<timeline::AnchorController> anchorController() const { return _anchorController; }
    Ref<timeline::TimeAreaController> timeAreaController() const { return _areaController; }
    Ref<ZdButton> zoomInButton() const { return _btZoomIn; }
    Ref<ZdButton> zoomOutButton() const { return _btZoomOut; }
    Ref<ZdButton> zoom100Button() const { return _btZoom100; }
    Ref<ZdButton> timelineSettingsButton() const { return _btTimelineSettings; }
    Ref<ZdButton> addTimeAreaButton() const { return _btAddTimeArea; }
    Ref<ZdButton> loadSaveButton() const { return _btLoadSave; }
    Ref<ZdButton> settingsButton() const { return _btSettings; }
    Ref<ZdComboBox> presetList() const { return _presets; }
    Ref<ZdFlyoutArea> anchorFlyout() const { return _anchorFlyout; }
    Ref<ZdFlyoutArea> timeAreaFlyout() const { return _timeAreaFlyout; }
    Ref<ZdFlyoutArea> loadSaveFlyout() const { return _loadSaveFlyout; }
    Ref<ZdFlyoutArea> settingsFlyout() const { return _settingsFlyout; }
    Ref<ZdFlyoutArea> timelineSettingsFlyout() const { return _timelineSettingsFlyout; }
    Ref<timeline::WindowAnchorSettings> anchorWindow() const { return _anchorWindow; }
    Ref<timeline::WindowTimeArea> timeAreaWindow() const { return _timeAreaWindow; }
    Ref<timeline::WindowSettings> settingsWindow() const { return _settingsWindow; }
    Ref<timeline::WindowTimelineSettings> timelineSettingsWindow() const { return _timelineSettingsWindow; }
    Ref<timeline::AnchorInfoOverlay> infoOverlay() const { return _overlay; }
    Ref<timeline::TimelineDialog> dialog() const { return _dialog; }

private:
    void appInit() override;
    void setLoadedData(const Xml& state) override;
    /// A state that holds no timeline leaves a new one, to be edited.
    void startWithoutState() override;
    void buildMenu();
    void buildWindows();
    void initStageEvents();
    Ref<ZdFlyoutArea> windowFlyout(const Ref<DisplayObject>& content, const char* title, bool closeOutside);
    void positionAnchorSettingsFlyout();
    void openAnchorEditor(timeline::Anchor& anchor);
    void anchorClicked(timeline::Anchor& anchor);
    void anchorLinkClicked(timeline::Anchor& anchor);
    void showEnlarged(timeline::Anchor& anchor, const Ref<DisplayObject>& from);
    void chooseMedia(const QString& kind);
    void chooseLink(const Ref<DisplayObject>& attachTo);
    void loadThumbnail(const Ref<timeline::AnchorModel>& model, const QString& videoId);
    /// Asks for an anchor's picture; only the answer to its latest request, by `stamp`, is taken.
    void loadAnchorPicture(const Ref<timeline::AnchorModel>& model, const QString& address, bool direct, qint64 stamp);
    void timeAreaEditClicked(timeline::TimeArea& area);
    void timeAreaCommitted(const timeline::TimeAreaRecord& area);
    void timeAreaChanged(const timeline::TimeAreaRecord& area);
    void timeAreaEdited();
    void timelineSettingsCommitted();
    void askOverlap(Callback<void()> onYes);
    void loadFile(const Ref<FileDataModel>& file);
    void loadFailed();
    void requestSave(bool saveAs);
    void startNewTimeline();
    void applyTimelineSettings();
    QImage getSaveImage();
    void calculateYears();
    void update(bool updateTimeline = true);
    /// After a pan or a move of the scroll bar: the view is laid out again only when the span it shows changed.
    void followScroll();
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
    Ref<ZdButton> _btZoomIn, _btZoomOut, _btZoom100, _btTimelineSettings, _btAddTimeArea, _btLoadSave, _btSettings;
    Ref<XRow> _buttonRow;
    Ref<ZdComboBox> _presets;
    Ref<ZdFlyoutArea> _settingsFlyout, _timelineSettingsFlyout, _timeAreaFlyout, _anchorFlyout, _loadSaveFlyout;
    Ref<timeline::WindowSettings> _settingsWindow;
    Ref<timeline::WindowTimelineSettings> _timelineSettingsWindow;
    Ref<timeline::WindowTimeArea> _timeAreaWindow;
    Ref<timeline::WindowAnchorSettings> _anchorWindow;
    Ref<timeline::AnchorInfoOverlay> _overlay;
    Ref<timeline::TimelineDialog> _dialog;
    Ref<ZdEnlargeItemImageVideo> _enlarge;
    Ref<ZdPanRecognizer> _panGesture;
    Ref<ZdPinchRecognizer> _pinchGesture;
    Ref<AsyncUtil> _reader;
    Ref<FileDataModel> _file, _handedFile, _loadingFile;
    /// Waits for the answer to the overlap alert.
    std::optional<timeline::TimeAreaRecord> _tempTimeArea;

    int _beginYear = -2500;
    int _endYear = 2500;
    Rgb _lineColor = timeline::TimelineFile::DEFAULT_COLOR;
    long long _beginMonth = 0;
    long long _endMonth = 0;
    long long _monthsTotal = 0;
    double _yearsTotal = 0;
    Span _visible;
    /// The span the view was last given.
    Span _shown;
    int _mode = 1;
    bool _didDrag = false;
    /// Anchors made while reading are laid out once a frame.
    bool _layoutPending = false;
    /// The timeline being read, until its last anchor is made.
    std::optional<timeline::TimelineRecord> _beingRead;
    bool _appInitialized = false;
};

} // namespace vistrel
