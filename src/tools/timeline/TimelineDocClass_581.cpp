/*
 * Runs the timeline tool: it builds the bar, scrollbar, mini map, menu and editing windows, and
 * ties them together through callbacks. The scrollbar's scale and position are the source of what
 * is visible; update turns them into years and months and hands these to the timeline, and zooming
 * and panning work by changing the scrollbar. Periods and events live in their two controllers,
 * and an event takes its colour from the period around it. Mode 1 lets a press create or edit,
 * mode 0 only shows. Answers that arrive later find their event by id and check that they are
 * still wanted.
 */
#include "tools/timeline/TimelineDocClass_581.h"

#include "core/input/GestureRecognizers.h"
#include "core/models/FileDataModel.h"
#include "core/models/SelectMediaModel.h"
#include "core/style/BaseStyles.h"
#include "core/util/text/TextUtils.h"
#include "core/util/time/AsyncUtil.h"
#include "platform/display/Stage.h"
#include "platform/input/Multitouch.h"
#include "platform/text/TextField.h"
#include "platform/time/Clock.h"
#include "toolFramework/TabletToolLoader.h"
#include "toolFramework/toolsBridgeReturnModels/GetImageModel.h"
#include "toolFramework/ui/enlarge/ZdEnlargeItemImageVideo.h"
#include "tools/timeline/utils/TimeAreaRules.h"
#include "tools/timeline/views/MiniMap.h"
#include "tools/timeline/views/Timeline.h"
#include "tools/timeline/views/TimelineScrollbar.h"
#include "tools/timeline/windows/AnchorInfoOverlay.h"
#include "tools/timeline/windows/TimelineWindows.h"
#include "tools/timeline/windows/WindowAnchorSettings.h"
#include "tools/timeline/windows/WindowTimeArea.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/buttons/IconButtons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/combos/ZdComboBox.h"
#include "widgets/ui/enlarge/ZdEnlargeContent.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/layout/XRow.h"
#include "widgets/ui/video/VideoSite.h"

#include <cmath>
#include <limits>

namespace vistrel {

using namespace timeline;

void registerTimeline()
{
    TabletToolLoader::add<TimelineDocClass_581>(581);
}

namespace {

// Cuts toward zero, so 2.7 becomes 2 and -2.7 becomes -2. Flooring would give -3, a difference
// that matters here because years and months before year 0 are negative.
long long cut(double value)
{
    return static_cast<long long>(std::trunc(value));
}

} // namespace

TimelineDocClass_581::TimelineDocClass_581()
{
    _checkForInfo = true;
    _hasCustomThumbnailFunction = true;
}

// Only the exact text MDY puts the month first; anything else, including the default that appInit
// fills in, does not.
bool TimelineDocClass_581::monthFirst() const
{
    return config.value("dateFormat").toString() == QLatin1String("MDY");
}

Ref<DisplayObject> TimelineDocClass_581::icon(const QString& name)
{
    return toolBridge->getIcon(name, 0xFFFFFF);
}

// The order matters: the controllers exist before the timeline that takes them, the menu's buttons
// before the windows that attach to them, and the scrollbar and zoom buttons before the first
// update, which reads the one and switches the others.
void TimelineDocClass_581::appInit()
{
    _appInitialized = true;
    _reader = make<AsyncUtil>();
    // Defaults are written into the configuration itself, so that later readers such as monthFirst
    // see them too. An empty date format counts as missing, while the years are filled in only
    // when their key is absent.
    if (!config.contains("dateFormat") || config.value("dateFormat").toString().isEmpty())
        config.insert("dateFormat", "DMY");
    if (!config.contains("firstYear"))
        config.insert("firstYear", -2500);
    if (!config.contains("lastYear"))
        config.insert("lastYear", 2500);
    _beginYear = config.value("firstYear").toInt();
    _endYear = config.value("lastYear").toInt();
    // update divides by the totals that are worked out here, so they must be ready before anything
    // triggers it.
    calculateYears();

    _frame = _app->addChild(make<Sprite>());
    _frame->graphics().beginFill(0xFFFFFF);
    _frame->graphics().drawRoundRect(FRAME.x(), FRAME.y(), FRAME.width(), FRAME.height(), 6, 6);
    _frame->graphics().endFill();

    _areaController = make<TimeAreaController>(assetLibrary);
    _anchorController = make<AnchorController>(
        assetLibrary, AnchorController::IconMaker{this, [this](const QString& name) { return icon(name); }});

    // The title stands above the frame, where nothing else of the tool takes a press: it stays a grip by which
    // the selection tool takes the tool, the one left on the page when the rest hangs below its edge.
    _title = _app->addChild(make<TextField>({.text = lang->get("untitled"),
                                             .format = BaseStyles::toolTitleTextFormat(),
                                             .autoSize = AutoSize::Left,
                                             .selectable = false}));
    _title->setX(4);

    _timeline = _app->addChild(
        make<Timeline>(VIEW_WIDTH, _areaController, _anchorController, lang->get("months").split(QLatin1Char(','))));
    _timeline->setPosition(FRAME.topLeft());
    _timeline->setHandlers({.onClicked = {this, &TimelineDocClass_581::timelineClicked},
                            .onAreaClicked = {this, &TimelineDocClass_581::timeAreaClicked},
                            .onAreaEditClicked = {this, &TimelineDocClass_581::timeAreaEditClicked},
                            .onAnchorClicked = {this, &TimelineDocClass_581::anchorClicked},
                            .onAnchorLinkClicked = {this, &TimelineDocClass_581::anchorLinkClicked},
                            .onClusterClicked = {this, &TimelineDocClass_581::clusterClicked},
                            .onAnchorDateChanged = {this, &TimelineDocClass_581::updateColors}});

    auto outline = _app->addChild(make<Sprite>());
    outline->graphics().lineStyle(1, BaseStyles::defaultColorBlue);
    outline->graphics().drawRoundRect(FRAME.x(), FRAME.y(), FRAME.width(), FRAME.height(), 6, 6);
    outline->setMouseEnabled(false);

    _scrollbar = _app->addChild(
        make<TimelineScrollbar>(VIEW_WIDTH, Callback<void()>{this, &TimelineDocClass_581::followScroll}));
    _scrollbar->setPosition(FRAME.x(), getFixedBounds().height() - 40 - TimelineScrollbar::HEIGHT);

    _overlay = _app->addChild(make<AnchorInfoOverlay>(
        FRAME.width(), FRAME.height(), *toolBridge,
        AnchorInfoOverlay::Handlers{
            .onImageClicked = {this,
                               [this](Anchor& anchor, const Ref<DisplayObject>& from) { showEnlarged(anchor, from); }},
            .onLinkClicked = {this, [](Anchor& anchor) {
                                  if (anchor.model()->hasLink())
                                      toolBridge->goToLink(anchor.model()->record().link.value_or(QString()));
                              }}}));
    _overlay->setPosition(FRAME.topLeft());

    buildMenu();
    buildWindows();

    // A press on a period in the mini map takes the same route as one on the period itself: it
    // becomes the current period and the view zooms to it.
    _miniMap = addChild(
        make<MiniMap>(_areaController, Callback<void(TimeArea&)>{this, &TimelineDocClass_581::timeAreaClicked}));
    _miniMap->setPosition(getFixedBounds().width() - 50 - MiniMap::LINE_WIDTH, 12);
    _miniMap->setYears(_beginYear, _endYear);

    _dialog = make<TimelineDialog>(assetLibrary, lang);
    initStageEvents();
    setTitle(lang->get("untitled"));
    update();
    // Collects layout requests: the flag is lowered as it is read, so however often it was raised
    // since the last frame, the timeline is laid out once.
    addEventListener(Event::ENTER_FRAME, {this, [this](Event&) {
                                              if (std::exchange(_layoutPending, false))
                                                  update();
                                          }});
    // A file handed over earlier is taken out of its member, so it is loaded once, and opens in
    // mode 0. Without a file, a saved state that is still to come also starts in mode 0, and only
    // an empty new timeline starts in mode 1.
    if (const auto file = std::exchange(_handedFile, {})) {
        _settingsWindow->setMode(0);
        loadFile(file);
    } else {
        _settingsWindow->setMode(stateFollows() ? 0 : 1);
    }
}

namespace {

/// The editing windows keep their own colour and size choosers inside them, closed; the flyout takes the size that
/// the window reports, not the bounds of those choosers.
void fitToWindow(ZdFlyoutArea& flyout, const DisplayObject& window)
{
    flyout.setWindowWidth(window.width());
    flyout.setWindowHeight(window.height() - flyout.contentPadding());
}

} // namespace

// Wraps a window in a flyout of the menu and returns it closed. Attaching it to a button is left
// to the caller, since some buttons get their place only later.
Ref<ZdFlyoutArea> TimelineDocClass_581::windowFlyout(const Ref<DisplayObject>& content, const char* title,
                                                     bool closeOutside)
{
    auto flyout = _menu->addChild(make<ZdFlyoutArea>(ZdFlyoutArea::Options{.content = content,
                                                                           .titleBar = true,
                                                                           .title = lang->get(title),
                                                                           .closeButton = true,
                                                                           .closeOnClickOutside = closeOutside}));
    fitToWindow(*flyout, *content);
    // The allowed area is given in the tool's coordinates but the flyout lives in the menu, so the
    // menu's offset is taken off: with the menu at height 500, the tool's top edge lies at -500
    // for the flyout.
    flyout->setPositionInBounds(getFixedBounds().translated(-_menu->x(), -_menu->y()));
    flyout->close();
    return flyout;
}

// Places the icon buttons from the right edge leftward, each position derived from the one before,
// so moving one shifts all those to its left. The text buttons go into a row that is laid out at
// the end of buildWindows.
void TimelineDocClass_581::buildMenu()
{
    const double right = getFixedBounds().width();
    const auto iconButton = [&](const QString& name, Callback<void()> onClick, double x) {
        auto button = _menu->addChild(makeIconButton(*toolBridge, name, std::move(onClick)));
        button->setX(x);
        return button;
    };
    const double settingsX = right - 27 - 36;
    const double infoX = settingsX - 31;
    if (const auto info = _menu->getChildByName("info"))
        info->setX(infoX);
    // The info button may be missing, and the folder button then takes its place. With the right
    // edge at 1000, settings stands at 937, info at 906, the folder at 875 and the three zoom
    // buttons at 790, 761 and 732; without info the last four stand 31 further right.
    const double loadSaveX = _infoAvailable ? infoX - 31 : infoX;
    const double zoom100X = loadSaveX - 58 - 27;
    // The flyouts are created after their buttons, so these callbacks read the member at the
    // moment of the press.
    _btSettings = iconButton("mcIconSettings", {this, [this] { _settingsFlyout->toggleVisibility(true); }}, settingsX);
    _btLoadSave = iconButton("mcIconNewFolder", {this, [this] { _loadSaveFlyout->toggleVisibility(true); }}, loadSaveX);
    _btZoom100 = iconButton("mcIconZoom100", {this, &TimelineDocClass_581::zoom100}, zoom100X);
    _btZoomOut = iconButton("mcIconZoomOut", {this, &TimelineDocClass_581::zoomOut}, zoom100X - 2 - 27);
    _btZoomIn = iconButton("mcIconZoomIn", {this, &TimelineDocClass_581::zoomIn}, zoom100X - 2 * (2 + 27));

    _buttonRow = _menu->addChild(make<XRow>(0, 5));
    const auto textButton = [&](const char* key, Callback<void()> onClick) {
        // 100 wide, unless the label needs more.
        const QString label = lang->get(key);
        const double width = std::max(100.0, TextUtils::getMaxTextWidth({label}, {.wordWrap = false}) + 24);
        return _buttonRow->addMC(make<ZdButton>(
            {.label = label, .width = width, .height = 27, .onClick = std::move(onClick), .multiLine = false}));
    };
    _btTimelineSettings =
        textButton("timelineSettings", {this, [this] { _timelineSettingsFlyout->toggleVisibility(true); }});
    // Clearing the current period first makes the window start on a new one; otherwise it would
    // still hold the period that was last pressed.
    _btAddTimeArea = textButton("addTimeArea", {this, [this] {
                                                    _timeAreaWindow->setCurrentAreaModel({});
                                                    _timeAreaFlyout->toggleVisibility(true);
                                                }});

    // The four file operations, one width for all.
    const QStringList labels{lang->get("btnSaveAs"), lang->get("btnSave"), lang->get("btnOpen"), lang->get("btnNew")};
    const double widest = TextUtils::getMaxTextWidth(labels, {.wordWrap = false});
    // The two cases meet at 125: a label of 80 or less gets that width, one of 100 gets 145.
    const double width = widest > 80 ? widest + 45 : 125;
    auto commands = make<Sprite>();
    // Paired by position with the labels above, so a change of order has to be made in both lists.
    const std::array<std::pair<const char*, void (TimelineDocClass_581::*)()>, 4> operations{
        std::pair{"mcIconSaveAs", &TimelineDocClass_581::btnSaveAsClicked},
        std::pair{"mcIconSave", &TimelineDocClass_581::btnSaveClicked},
        std::pair{"mcIconOpen", &TimelineDocClass_581::btnOpenClicked},
        std::pair{"mcIconNewTimeline", &TimelineDocClass_581::btnNewClicked}};
    for (size_t i = 0; i < operations.size(); ++i) {
        auto button = commands->addChild(make<ZdButton>({.label = labels.at(qsizetype(i)),
                                                         .width = width,
                                                         .height = 27,
                                                         .align = TextAlign::Left,
                                                         .onClick = {this, operations.at(i).second},
                                                         .multiLine = false}));
        button->addIcon(icon(operations.at(i).first), {.autoPositioning = false, .minIconWidth = 27});
        button->setY(double(i) * (27 + 4));
    }
    _loadSaveFlyout = _menu->addChild(make<ZdFlyoutArea>(ZdFlyoutArea::Options{
        .content = commands, .titleBar = true, .title = QStringLiteral(" "), .closeButton = true}));
    _loadSaveFlyout->setPositionInBounds(getFixedBounds().translated(-_menu->x(), -_menu->y()));
    _loadSaveFlyout->getRectangleFrom(_btLoadSave);
    _loadSaveFlyout->close();
    _loadSaveFlyout->onOpenCallFunction({this, [this] { _btLoadSave->setChecked(true); }});
    _loadSaveFlyout->onCloseCallFunction({this, [this] { _btLoadSave->setChecked(false); }});

    const QJsonArray presets = config.value("timelines").toArray();
    _presets = _menu->addChild(make<ZdComboBox>({.arrowIcon = icon("mcIconArrowUp"),
                                                 .width = 170,
                                                 .maxHeight = 27,
                                                 .labelText = lang->get("dropdownTimelines"),
                                                 .direction = ZdComboBox::Direction::Up,
                                                 .updateOnSelect = false}));
    _presets->setX(_btZoomIn->x() - 50 - 170);
    std::vector<Ref<IZdComboBoxItem>> items;
    for (const auto& preset : presets)
        items.push_back(make<TimelineComboItem>(preset.toObject().value("title").toString(),
                                                preset.toObject().value("url").toString(), 168));
    _presets->addItems(items);
    // The box works as a menu and not as a lasting choice: after a preset is opened the selection
    // is dropped and the prompt put back, so the same preset can be picked again.
    _presets->setOnChangeCallback({this, [this] {
                                       if (const auto chosen = _presets->selectedItem())
                                           openPreset(chosen->id());
                                       _presets->reset();
                                       _presets->setLabelText(lang->get("dropdownTimelines"));
                                   }});
    _presets->setVisible(!presets.isEmpty());
}

// Needs the buttons of buildMenu, because the flyouts made here take their position from them. The
// rules about which flyouts close each other come last, when all four flyouts exist.
void TimelineDocClass_581::buildWindows()
{
    _settingsWindow = make<WindowSettings>(*lang, Callback<void(int)>{this, &TimelineDocClass_581::changeMode});
    _settingsFlyout = windowFlyout(_settingsWindow, "settings", true);
    _settingsFlyout->getRectangleFrom(_btSettings);
    // The settings button stands at the right end of the menu, so its flyout reaches back to the left.
    _settingsFlyout->setShiftBackX(-(_settingsFlyout->back()->width() / 2 - 30));

    _timelineSettingsWindow =
        make<WindowTimelineSettings>(*lang, Callback<void()>{this, &TimelineDocClass_581::timelineSettingsCommitted});
    _timelineSettingsWindow->setYears(_beginYear, _endYear);
    _timelineSettingsFlyout = windowFlyout(_timelineSettingsWindow, "timelineSettings", true);
    // Its button is the first of the menu, so the flyout reaches to the right.
    _timelineSettingsFlyout->setShiftBackX(_timelineSettingsFlyout->back()->width() / 2 - 50);
    _timelineSettingsWindow->setParentFlyout(_timelineSettingsFlyout);

    _timeAreaWindow =
        make<WindowTimeArea>(*lang, monthFirst(),
                             WindowTimeArea::Handlers{.onCommit = {this, &TimelineDocClass_581::timeAreaCommitted},
                                                      .onChange = {this, &TimelineDocClass_581::timeAreaChanged},
                                                      .onDelete = {this, [this](const Ref<TimeAreaModel>& area) {
                                                                       // The window lets go of the period before the
                                                                       // controller deletes it, so the editor is not left
                                                                       // on a period that is gone. Events that lay in it
                                                                       // are then coloured anew.
                                                                       _timeAreaFlyout->close();
                                                                       _timeAreaWindow->setCurrentAreaModel({});
                                                                       _areaController->deleteTimeArea(area);
                                                                       updateColors();
                                                                   }}});
    _timeAreaFlyout = windowFlyout(_timeAreaWindow, "addTimeArea", true);
    _timeAreaWindow->setParentFlyout(_timeAreaFlyout);

    _anchorWindow = make<WindowAnchorSettings>(
        *lang, monthFirst(), *toolBridge,
        WindowAnchorSettings::Handlers{
            .onIllustration = {this, [this] { chooseMedia(ToolsBridgeTypes::ILLUSTRATION); }},
            .onImage = {this, [this] { chooseMedia(ToolsBridgeTypes::IMAGE); }},
            .onVideo = {this, [this] { chooseMedia(ToolsBridgeTypes::VIDEO); }},
            .onLink = {this, [this](const Ref<ZdButton>& pressed) { chooseLink(pressed); }},
            .onCommit = {this,
                         [this](const Date& start) {
                             if (const auto anchor = _anchorWindow->currentAnchor()) {
                                 // Starts from a copy of the whole record and replaces only the
                                 // date, so that the other values of the event survive the update.
                                 AnchorRecord values = anchor->record();
                                 values.date = start;
                                 anchor->update(values);
                             }
                             _anchorFlyout->close();
                         }},
            .onDelete = {this, [this] {
                             // The event is kept in a local reference, since the next line clears
                             // the window's own and the deletion still needs it.
                             const auto anchor = _anchorWindow->currentAnchor();
                             _anchorWindow->setCurrentAnchor({});
                             _anchorFlyout->close();
                             if (anchor)
                                 _anchorController->deleteAnchor(anchor);
                         }}});
    // This flyout is a child of the tool and not of the menu, because it points at an event on the
    // bar. Its bounds can therefore be given in frame coordinates without the menu's offset.
    _anchorFlyout = addChild(make<ZdFlyoutArea>(ZdFlyoutArea::Options{.content = _anchorWindow,
                                                                      .direction = ZdFlyoutArea::Direction::Left,
                                                                      .titleBar = true,
                                                                      .title = lang->get("anchorSettings"),
                                                                      .closeButton = true}));
    fitToWindow(*_anchorFlyout, *_anchorWindow);
    _anchorFlyout->setScreenBorderOffset(1);
    _anchorFlyout->setFlyoutOffset(1);
    _anchorFlyout->setPositionInBounds(QRectF(FRAME.x() + 2, FRAME.y(), FRAME.width() - 2, 475));
    _anchorFlyout->close();

    // Only after this step do the text buttons have their final places, which the two flyouts
    // below then take over.
    _buttonRow->positionObjects();
    _timelineSettingsFlyout->getRectangleFrom(_btTimelineSettings);
    _timeAreaFlyout->getRectangleFrom(_btAddTimeArea);

    // Flyouts that may not be open together.
    const auto exclusive = [this](const Ref<ZdFlyoutArea>& flyout, const Ref<ZdButton>& button,
                                  std::vector<Ref<ZdFlyoutArea>> others, Callback<void()> before) {
        // The flyout and the button are held weakly: the callback is stored in the flyout, and a
        // strong reference to itself would keep it alive for good. A flyout without a button, as
        // for the event editor, passes an empty reference and is skipped where the button is
        // ticked.
        flyout->onOpenCallFunction({this, [flyout = Weak<ZdFlyoutArea>(flyout), button = Weak<ZdButton>(button),
                                           others = std::move(others), before = std::move(before)] {
                                        before();
                                        for (const auto& other : others)
                                            if (other.get() != Ref<ZdFlyoutArea>(flyout).get())
                                                other->close();
                                        if (const Ref<ZdButton> shown = button)
                                            shown->setChecked(true);
                                    }});
        flyout->onCloseCallFunction({this, [button = Weak<ZdButton>(button)] {
                                         if (const Ref<ZdButton> shown = button)
                                             shown->setChecked(false);
                                     }});
    };
    exclusive(_settingsFlyout, _btSettings, {_anchorFlyout, _timeAreaFlyout, _timelineSettingsFlyout}, {});
    // The years are filled in anew at each opening, so numbers typed earlier but not committed do
    // not reappear.
    exclusive(_timelineSettingsFlyout, _btTimelineSettings, {_anchorFlyout, _timeAreaFlyout, _settingsFlyout},
              {this, [this] { _timelineSettingsWindow->setYears(_beginYear, _endYear); }});
    exclusive(_timeAreaFlyout, _btAddTimeArea, {_anchorFlyout, _timelineSettingsFlyout, _settingsFlyout}, {});
    exclusive(_anchorFlyout, {}, {_timeAreaFlyout, _timelineSettingsFlyout, _settingsFlyout}, {});
}

// Both recognizers listen on the timeline, so it must exist before this runs. A gesture step whose
// point lies outside the frame is ignored.
void TimelineDocClass_581::initStageEvents()
{
    Multitouch::setInputMode(Multitouch::InputMode::TouchPoint);
    const auto inFrame = [this](QPointF stagePoint) { return FRAME.contains(globalToLocal(stagePoint)); };
    _panGesture = make<ZdPanRecognizer>(ZdPanRecognizer::Options{
        .source = _timeline, .onPan = {this, [this, inFrame](GesturePhase, double dx, QPointF point) {
                                           // The distance arrives in stage pixels and is divided
                                           // by the tool's scale: on a page shown at double size,
                                           // 50 pixels on the stage count as 25 on the bar.
                                           if (inFrame(point))
                                               pan(dx / scaleX());
                                       }}});
    _pinchGesture = make<ZdPinchRecognizer>(ZdPinchRecognizer::Options{
        .source = _timeline, .onPinch = {this, [this, inFrame](GesturePhase, double scale, QPointF point) {
                                             if (inFrame(point))
                                                 pinch(scale);
                                         }}});
    _panGesture->activateListeners(true);
    _pinchGesture->activateListeners(true);
}

// Must run after each change of the first or last year. The last year counts in full, hence the
// extra 12: 2000 to 2001 runs from month 24000 to 24024, which is 24 months or 2 years.
void TimelineDocClass_581::calculateYears()
{
    // Widened before the multiplication, because a very large year times 12 does not fit an int.
    _beginMonth = static_cast<long long>(_beginYear) * 12;
    _endMonth = static_cast<long long>(_endYear) * 12 + 12;
    _monthsTotal = _endMonth - _beginMonth;
    _yearsTotal = double(_monthsTotal) / 12;
}

// Turns the scrollbar's two percentages into the visible years and months and sets the zoom
// buttons to match. Passing false stops there, which lets a caller learn the new range without
// paying for a layout. For -2500 to 2500 at scale 10 and position 50, the years run from -249 to
// 251 and 6003 months are visible.
void TimelineDocClass_581::update(bool updateTimeline)
{
    const double s = _scrollbar->scalePercent();
    const double p = _scrollbar->scrollPercent();
    const long long years = cut(_yearsTotal * s / 100);
    _visible.beginYear = static_cast<int>(cut(_beginYear + p / 100 * (_yearsTotal - double(years))));
    // A file may span every year there is: the end of the whole range is one past the last year that a year can
    // hold, so it stops at that year rather than wrapping round to a span of nothing.
    _visible.endYear =
        static_cast<int>(std::min<long long>(_visible.beginYear + years, std::numeric_limits<int>::max()));
    // Scaled between 2 months and the whole range: at 100 percent the sum is exactly the total,
    // and toward 0 it ends at 2 and not at an empty view.
    _visible.months = cut(2 + double(_monthsTotal - 2) * s / 100);
    _visible.beginMonth = cut(double(_beginMonth) + p / 100 * double(_monthsTotal - _visible.months));
    _visible.endMonth = _visible.beginMonth + _visible.months;
    _btZoomIn->setButtonEnabled(_visible.months > MIN_VISIBLE_MONTHS);
    _btZoomOut->setButtonEnabled(s < 100);
    _btZoom100->setButtonEnabled(s < 100);
    if (!updateTimeline)
        return;
    _timeline->setColorLine(_lineColor);
    _timeline->setValues(_visible.beginYear, _visible.beginMonth, _visible.endYear, _visible.endMonth);
    // Remembers what was last laid out, which followScroll compares with the new range.
    _shown = _visible;
}

void TimelineDocClass_581::followScroll()
{
    // A pan at 100 % or against an end of the range moves nothing: laying thousands of anchors out again for it
    // would only make the finger wait.
    update(false);
    if (_visible != _shown)
        update();
}

// Shows the months from begin to end by setting the scrollbar, scale first and position second.
// The scroll percentage is a share of the months left over outside the view, so the number of
// visible months has to be known before it can be computed; the light update in between supplies
// it.
void TimelineDocClass_581::zoomToMonthArea(long long begin, long long end)
{
    _scrollbar->setScalePercent(double(end - begin) * 100 / double(_monthsTotal));
    update(false);
    const long long travel = _monthsTotal - _visible.months;
    // Half a month on, so that the month that the position is read back as is the first one asked for, not the one
    // before it, however a long range rounds.
    const double months = double(begin - _beginMonth) + 0.5;
    // With the whole range in view nothing is left to travel, and position 0 avoids the division
    // by zero.
    _scrollbar->setScrollPercent(travel > 0 ? std::clamp(months * 100 / double(travel), 0.0, 100.0) : 0);
    update();
    // The layout has moved the events, so an open editor is pointed at its event again, or closed
    // if that event is no longer shown.
    if (_anchorFlyout->visible() && _anchorWindow->currentAnchor())
        positionAnchorSettingsFlyout();
}

void TimelineDocClass_581::zoom100()
{
    _scrollbar->setScalePercent(100);
    _scrollbar->setScrollPercent(0);
    update();
}

// Takes a quarter of the view off each side, so months 40 to 60 become 45 to 55 and the middle
// stays where it is.
void TimelineDocClass_581::zoomIn()
{
    if (_visible.months <= MIN_VISIBLE_MONTHS)
        return;
    long long begin = static_cast<long long>(std::floor(double(_visible.beginMonth) + double(_visible.months) / 4));
    long long end = static_cast<long long>(std::floor(double(_visible.endMonth) - double(_visible.months) / 4));
    // At three months the quarters would leave a span of 2, which update's formula turns into 3
    // months again, and the zoom would stand still. A span of 1 comes out as 2 months.
    if (_visible.months == 3) {
        begin = _visible.beginMonth;
        end = begin + 1;
    }
    zoomToMonthArea(begin, end);
}

// Adds a quarter of the view on each side, so months 100 to 120 become 95 to 125. What sticks out
// beyond one end of the range is added at the other side, so the view still grows by half when it
// touches an end.
void TimelineDocClass_581::zoomOut()
{
    long long begin = cut(double(_visible.beginMonth) - double(_visible.months) / 4);
    long long end = cut(double(_visible.endMonth) + double(_visible.months) / 4);
    // For a range that begins at 0, a view of 0 to 40 would become -10 to 50; the 10 lost months
    // move to the end and give 0 to 60.
    if (begin < _beginMonth) {
        end += _beginMonth - begin;
        begin = _beginMonth;
    }
    if (end > _endMonth) {
        const long long over = end - _endMonth;
        end = _endMonth;
        // The shift back to the left may itself pass the start, in which case the whole range is
        // shown.
        begin = begin - over > _beginMonth ? begin - over : _beginMonth;
    }
    zoomToMonthArea(begin, end);
}

// A drag to the right leads back in time, hence the minus sign. The distance is weighted by the
// visible share of the range, so a close view moves in finer steps: 5 pixels with a tenth of the
// range visible give half a percent. One call moves at most one percent.
void TimelineDocClass_581::pan(double dx)
{
    // Tells timelineClicked that the press which ends this movement is not a request for a new
    // event.
    _didDrag = true;
    const double delta = std::clamp(-(dx * double(_visible.months) / double(_monthsTotal)), -1.0, 1.0);
    _scrollbar->setScrollPercent(_scrollbar->scrollPercent() + delta);
    followScroll();
}

void TimelineDocClass_581::pinch(double scale)
{
    // Like a pan, a pinch ends with a finger lifted from the bar, which is no press for a new event.
    _didDrag = true;
    // Fingers moving apart must make the visible part smaller, so the scale is mirrored around 1:
    // 1.1 becomes 0.9 and 0.8 becomes 1.2. At the smallest view only the narrowing direction is
    // refused.
    const double factor = 2 - scale;
    if (factor < 1 && _visible.months <= MIN_VISIBLE_MONTHS)
        return;
    _scrollbar->processZoom(factor);
}

// Makes the period the current one in its window and zooms to it with five percent of its length
// on either side, held to the range: months 1000 to 1100 are shown as 995 to 1105.
void TimelineDocClass_581::timeAreaClicked(TimeArea& area)
{
    _timeAreaWindow->setCurrentAreaModel(area.model());
    const double first = double(area.model()->firstMonthSom());
    const double end = double(area.model()->endMonthSom());
    const double span = end - first;
    zoomToMonthArea(std::max(_beginMonth, cut(first - span * 0.05)), std::min(_endMonth, cut(end + span * 0.05)));
}

void TimelineDocClass_581::timeAreaEditClicked(TimeArea& area)
{
    // A reference of its own keeps the period's view alive through the calls below, which open a
    // window and lay the timeline out again.
    const Ref<TimeArea> kept(&area);
    if (_mode == 1) {
        _timeAreaWindow->setCurrentAreaModel(kept->model());
        _timeAreaFlyout->open();
    }
    timeAreaClicked(*kept);
}

void TimelineDocClass_581::clusterClicked(Cluster& cluster)
{
    // An event whose date was edited keeps its place in the list until the next one is added: the crowd runs from its
    // earliest month to its latest, whatever their order.
    long long first = std::numeric_limits<long long>::max(), last = std::numeric_limits<long long>::min();
    for (const Ref<Anchor>& anchor : cluster.model()->anchors()) {
        first = std::min(first, anchor->model()->monthSom());
        last = std::max(last, anchor->model()->monthSom());
    }
    // Without events the two start values are still crossed, and there is nothing to zoom to.
    if (first > last)
        return;
    // A tenth of the crowd's length is added on both sides, but nothing when that is less than a
    // month. Events that all fall in one month ask for a span of zero, which update's formula
    // widens to two months.
    double margin = double(last - first) * 0.1;
    if (margin < 1)
        margin = 0;
    // The view counts its months from 0 for January, where a month sum counts from 1: the crowd's own months, from the
    // first to the last, are one lower.
    zoomToMonthArea(first - 1 - cut(margin), last - 1 + cut(margin));
}

// Creates an event where the bar was pressed, but only in mode 1 and only when the press did not
// end a pan or pinch. The new event takes thickness and colour from the editor window.
void TimelineDocClass_581::timelineClicked(const TimelineScale::Click& click)
{
    if (_mode == 1 && !_didDrag) {
        // A click may carry 0 for month or day; the event's date needs real ones and takes at
        // least 1, while the separate end fields keep the numbers as clicked.
        AnchorRecord record{.thickness = unsigned(_anchorWindow->thickness()),
                            .color = _anchorWindow->color(),
                            .date = {click.year, std::max(1U, click.month), std::max(1U, click.day)},
                            .dayTo = click.day,
                            .monthTo = click.month,
                            .yearTo = click.year,
                            .yearOnly = click.yearOnly,
                            .text = lang->get("defaultTitle")};
        auto model = make<AnchorModel>(record, _lineColor, monthFirst(), toolBridge->mediaController());
        const auto anchor = _anchorController->addNewAnchor(model);
        // Coloured after it was added and before the editor opens, so that the event already has
        // the colour of the period around it.
        setColor(*anchor);
        openAnchorEditor(*anchor);
    }
    // Lowered at the end of each click in either mode, so that one drag suppresses one click and
    // no more.
    _didDrag = false;
}

// The window gets its event before the flyout is positioned, because the positioning looks the
// event up through the window. An event that is not on the display, having no parent, leaves the
// editor closed.
void TimelineDocClass_581::openAnchorEditor(Anchor& anchor)
{
    _anchorWindow->setCurrentAnchor(anchor.model());
    positionAnchorSettingsFlyout();
    if (_anchorWindow->currentAnchor() && anchor.parent())
        _anchorFlyout->open();
}

void TimelineDocClass_581::positionAnchorSettingsFlyout()
{
    const auto model = _anchorWindow->currentAnchor();
    // The window knows only the model, so the view on the bar is found through the id; it may be
    // gone, taken off the display or hidden, and the editor then closes as it has nothing to point
    // at.
    const auto anchor = model ? _anchorController->getAnchorByID(model->id()) : Ref<Anchor>();
    if (!anchor || !anchor->parent() || !anchor->visible()) {
        _anchorFlyout->close();
        return;
    }
    _anchorFlyout->setFlyoutDirection(model->up() ? ZdFlyoutArea::Direction::Bottom : ZdFlyoutArea::Direction::Up);
    // Measured in the tool's own coordinates, because the flyout is a child of the tool.
    _anchorFlyout->setAttachToRectangle(anchor->mcDot()->getBounds(this));
}

void TimelineDocClass_581::anchorClicked(Anchor& anchor)
{
    const Ref<Anchor> kept(&anchor);
    // In mode 1 a press goes to the editor, whatever the event contains; the choice between
    // information and enlargement below belongs to mode 0.
    if (_mode == 1)
        return openAnchorEditor(*kept);
    // One rule for the dot and the label: a description opens the information, else a picture or video is enlarged.
    // A video plays even when its still could not be had; the view then grows from the event itself.
    if (kept->model()->hasDescription())
        _overlay->openAnchor(kept);
    else if (kept->model()->bitmap() || kept->model()->hasVideo())
        showEnlarged(*kept, kept->model()->bitmap() ? Ref<DisplayObject>(kept->thumb()) : Ref<DisplayObject>(kept));
}

void TimelineDocClass_581::anchorLinkClicked(Anchor& anchor)
{
    const Ref<Anchor> kept(&anchor);
    if (_mode == 0) {
        if (kept->model()->hasLink())
            toolBridge->goToLink(kept->model()->record().link.value_or(QString()));
        return;
    }
    // The editor is opened first because chooseLink works on the event that the window holds.
    openAnchorEditor(*kept);
    chooseLink(_timeline);
}

void TimelineDocClass_581::showEnlarged(Anchor& anchor, const Ref<DisplayObject>& from)
{
    const Ref<AnchorModel>& model = anchor.model();
    if (!model->bitmap() && !model->hasVideo())
        return;
    // The viewer is made on first use and kept, so later pictures and videos only exchange its
    // item.
    if (!_enlarge)
        _enlarge =
            make<ZdEnlargeItemImageVideo>(ZdEnlargeItemImageVideo::Options{.document = document(),
                                                                           .images = Ref<IToolsIntface>(toolBridge),
                                                                           .videos = Ref<IToolsIntface>(toolBridge)});
    // A video is named by its id and a picture by its image key; the thumbnail may be empty for a
    // video whose still is missing.
    const bool video = model->hasVideo();
    _enlarge->setEnlargeItemBitmap(
        {.fromTarget = from,
         .thumb = model->bitmap(),
         .url = video ? model->record().videoId.value_or(QString()) : model->record().imageKey,
         .isVideo = video,
         .color = model->outlineColor()});
    _enlarge->setStage(stage());
    ZdEnlargeContent::show(_enlarge);
}

// Asks the media browser for a picture or video for the event being edited. The answer comes
// later, so the callbacks hold the event's id and a time stamp instead of the event: if a request
// stamped 1000 is followed by one stamped 1500, the answer to the first no longer matches and is
// dropped.
void TimelineDocClass_581::chooseMedia(const QString& kind)
{
    const auto model = _anchorWindow->currentAnchor();
    if (!model)
        return;
    const bool video = kind == QLatin1String(ToolsBridgeTypes::VIDEO);
    const qint64 stamp = Clock::millis();
    model->setControlTime(stamp);
    // A picture replaces the video at once, while a chosen video is entered only when the answer
    // has come.
    if (!video)
        model->clearVideo();
    auto request = make<SelectMediaModel>(document(), kind);
    request->height = 320;
    request->returnBitmap = !video;
    if (video)
        request->filter = {QStringLiteral("YouTube")};
    const unsigned id = model->id();
    // Only the latest request for an anchor that still exists counts.
    const auto current = [this, id, stamp]() -> Ref<AnchorModel> {
        // The controller is checked as well, since destroy resets it and an answer may still
        // arrive afterwards.
        const auto anchor = _anchorController ? _anchorController->getAnchorByID(id) : Ref<Anchor>();
        return anchor && anchor->model()->controlTime() == stamp ? anchor->model() : Ref<AnchorModel>();
    };
    request->onComplete = {this, [this, current, video](const Ref<SelectMediaModel>& answer) {
                               const auto target = current();
                               if (!target)
                                   return;
                               if (video)
                                   loadThumbnail(target, answer->videoKey);
                               else
                                   target->setBitmap(answer->imageKey);
                           }};
    request->onError = {this, [current](const Ref<SelectMediaModel>&) {
                            if (const auto target = current())
                                target->setLoading(false);
                        }};
    // Set before the request goes out, so that an answer given at once ends the loading state and
    // is not overwritten by it.
    model->setLoading(true);
    toolBridge->showMediaBrowser(request);
}

void TimelineDocClass_581::loadThumbnail(const Ref<AnchorModel>& model, const QString& videoId)
{
    model->setVideo(videoId);
    // One more than the present millisecond, so the stamp differs from that of the media request
    // even when both fall in the same one, and a repeated answer of the browser is then ignored.
    loadAnchorPicture(model, VideoSite::thumbnailAddress(videoId), true, Clock::millis() + 1);
}

// Loads a picture by its address for one event. The stamp is stored in the event before the
// request is sent, which makes earlier requests for the same event outdated.
void TimelineDocClass_581::loadAnchorPicture(const Ref<AnchorModel>& model, const QString& address, bool direct,
                                             qint64 stamp)
{
    auto request = make<GetImageModel>(document());
    request->imageUrl = address;
    request->imageKey = address;
    request->loadDirect = direct;
    request->width = 0;
    request->height = 320;
    model->setControlTime(stamp);
    model->setLoading(true);
    const unsigned id = model->id();
    // Shared by success and failure, so both pass the same test for an existing event and the
    // latest stamp. A failure only ends the loading state.
    const auto answer = [this, id, stamp](const Ref<GetImageModel>& result, bool ok) {
        const auto anchor = _anchorController ? _anchorController->getAnchorByID(id) : Ref<Anchor>();
        if (!anchor || anchor->model()->controlTime() != stamp)
            return;
        if (ok)
            anchor->model()->setBitmap(result->imageKey);
        else
            anchor->model()->setLoading(false);
    };
    request->onComplete = {this, [answer](const Ref<GetImageModel>& result) { answer(result, true); }};
    request->onError = {this, [answer](const Ref<GetImageModel>& result) { answer(result, false); }};
    toolBridge->loadImage(request);
}

void TimelineDocClass_581::chooseLink(const Ref<DisplayObject>& attachTo)
{
    const auto model = _anchorWindow->currentAnchor();
    if (!model)
        return;
    // The event may be deleted while the link is being chosen, so the answer looks it up by id and
    // does nothing if it is gone.
    const unsigned id = model->id();
    toolBridge->getLink(model->record().link.value_or(QString()),
                        {this,
                         [this, id](const GetLinkReturnModel& answer) {
                             if (const auto anchor = _anchorController->getAnchorByID(id))
                                 anchor->model()->setLink(answer.link);
                         }},
                        {}, attachTo);
}

// Tests a period against the others. The period being edited is left out, because it would overlap
// with its own earlier dates; the collected pointers refer to the models' records and are used
// only within this call.
bool TimelineDocClass_581::isValidTimeArea(const TimeAreaRecord& area, const Ref<TimeAreaModel>& exclude) const
{
    std::vector<const TimeAreaRecord*> others;
    for (const Ref<TimeArea>& view : _areaController->timeAreas())
        if (view->model() != exclude)
            others.push_back(&view->model()->record());
    return TimeAreaRules::overlapsNone(area, others);
}

// Asks whether an overlapping period should be kept. The caller has parked the record in
// _tempTimeArea; yes runs the caller's step, and no throws the record away.
void TimelineDocClass_581::askOverlap(Callback<void()> onYes)
{
    AlertOptions question{.stage = Ref<DisplayObjectContainer>(this),
                          .title = lang->get("addTimeArea"),
                          .description = TextField::escapeHtml(lang->get("timeAreaOverlap"))};
    question.buttons.push_back({lang->get("yes"), std::move(onYes)});
    // The editor stays open for another try.
    question.buttons.push_back({lang->get("no"), {this, [this] {
                                                      _tempTimeArea.reset();
                                                      if (_mode == 1)
                                                          _timeAreaFlyout->open();
                                                  }}});
    ZdAlert::show(std::move(question));
}

void TimelineDocClass_581::timeAreaCommitted(const TimeAreaRecord& area)
{
    const auto add = [this](const TimeAreaRecord& record) {
        _timeAreaFlyout->close();
        _areaController->addNewTimeArea(make<TimeAreaModel>(record));
        _timeAreaWindow->setCurrentAreaModel({});
        updateColors();
    };
    if (isValidTimeArea(area))
        return add(area);
    _tempTimeArea = area;
    // The parked record is taken out as it is read, so a second run of the callback finds nothing
    // and cannot add the period twice.
    askOverlap({this, [this, add] {
                    if (const auto kept = std::exchange(_tempTimeArea, std::nullopt))
                        add(*kept);
                }});
}

// Applies an edit to the current period, at once if it overlaps no other and otherwise after the
// question. The model stays unchanged until then.
void TimelineDocClass_581::timeAreaChanged(const TimeAreaRecord& area)
{
    const auto edited = _timeAreaWindow->currentAreaModel();
    if (!edited)
        return;
    if (isValidTimeArea(area, edited)) {
        edited->update(area);
        return timeAreaEdited();
    }
    _tempTimeArea = area;
    // Held weakly, since the period may be deleted while the question is open; the answer then
    // drops the record without changing anything.
    askOverlap({this, [this, weak = Weak<TimeAreaModel>(edited)] {
                    const auto kept = std::exchange(_tempTimeArea, std::nullopt);
                    if (const Ref<TimeAreaModel> target = weak; kept && target) {
                        target->update(*kept);
                        timeAreaEdited();
                    }
                }});
}

void TimelineDocClass_581::timeAreaEdited()
{
    // The mini map's button shows the period's new title and colour.
    _miniMap->createTimeAreas();
    updateColors();
}

void TimelineDocClass_581::timelineSettingsCommitted()
{
    applyTimelineSettings();
}

// Takes over the years and the colour from the settings window. The totals are worked out before
// the update that divides by them, and the events come last, because those outside a period wear
// the line's colour.
void TimelineDocClass_581::applyTimelineSettings()
{
    _beginYear = _timelineSettingsWindow->firstYear();
    _endYear = _timelineSettingsWindow->lastYear();
    _lineColor = _timelineSettingsWindow->color();
    _miniMap->setYears(_beginYear, _endYear);
    _miniMap->setColor(_lineColor);
    calculateYears();
    update();
    updateColors();
}

void TimelineDocClass_581::setColor(Anchor& anchor)
{
    const Ref<AnchorModel>& model = anchor.model();
    // The line's colour holds unless a period contains the event's date. Periods may overlap once
    // the user has agreed to it, and the first in the controller's list then decides.
    Rgb color = _lineColor;
    for (const Ref<TimeArea>& area : _areaController->timeAreas())
        if (TimeAreaRules::contains(area->model()->record(), model->record().date, _timeline->scale().monthMode())) {
            color = area->model()->record().color;
            break;
        }
    model->setOutlineColor(color);
}

// Called after changes to periods, dates or the line's colour, as each of them can alter which
// colour an event wears. The layout at the end comes after all colours are set.
void TimelineDocClass_581::updateColors()
{
    for (const Ref<Anchor>& anchor : _anchorController->anchors())
        setColor(*anchor);
    update();
}

void TimelineDocClass_581::changeMode(int mode)
{
    _mode = mode;
    _timeline->setInteractionMode(mode);
    // The mode can be set before these flyouts have been made, hence the check. The settings
    // flyout is left open, since the mode is chosen inside it.
    for (const auto& flyout : {_anchorFlyout, _timeAreaFlyout, _timelineSettingsFlyout})
        if (flyout)
            flyout->close();
    _overlay->close();
    _btTimelineSettings->setVisible(mode == 1);
    _btAddTimeArea->setVisible(mode == 1);
    // Laid out again because two buttons of the row have just appeared or disappeared.
    _buttonRow->positionObjects();
    _presets->setVisible(!config.value("timelines").toArray().isEmpty());
}

QString TimelineDocClass_581::title() const
{
    return _title->text();
}

// Fits the title into half the view's width: first by lowering the font size step by step to 14,
// then by shortening the text. Starting again from the full size lets a short title that follows a
// long one regain its size.
void TimelineDocClass_581::setTitle(const QString& text)
{
    const double limit = VIEW_WIDTH / 2;
    const QString first = text.left(150);
    // Set as the default format: a text written afterwards takes it, so the smaller size holds while it is cut.
    _title->setDefaultTextFormat(BaseStyles::toolTitleTextFormat());
    _title->setText(first);
    for (double size = BaseStyles::fontSize24; _title->width() > limit && size > 14;) {
        --size;
        _title->setDefaultTextFormat(BaseStyles::toolTitleTextFormat().with({.size = size}));
        _title->setText(first);
    }
    QString shown = first;
    while (_title->width() > limit && shown.size() > 5) {
        // Each round drops five characters and adds three dots, and from the second round on the
        // earlier dots are among the five: 20 characters become 18, then 16. The limit of 5 makes
        // sure that the loop ends even if the text still does not fit.
        shown = shown.left(shown.size() - 5) + QStringLiteral("...");
        _title->setText(shown);
    }
    // Placed last, because the height depends on the font size found above; the title's lower edge
    // stays 4 above the frame.
    _title->setY(FRAME.y() - 4 - _title->height());
}

void TimelineDocClass_581::destroy()
{
    // The reader and the gestures are stopped before the timeline on which the gestures listen is
    // given up. The flyouts follow their windows, and the base class comes last, when the members
    // are already released.
    if (_reader)
        _reader->destroy();
    for (const auto& gesture : std::initializer_list<Ref<IActivateListeners>>{_panGesture, _pinchGesture})
        if (gesture)
            gesture->destroy();
    destroyAndReset(_anchorWindow, _timeline, _scrollbar, _timeAreaWindow, _timelineSettingsWindow, _settingsWindow,
                    _enlarge, _overlay, _anchorController, _areaController, _miniMap, _dialog, _presets);
    for (const auto& flyout :
         {_settingsFlyout, _timelineSettingsFlyout, _timeAreaFlyout, _anchorFlyout, _loadSaveFlyout})
        if (flyout)
            flyout->destroy();
    _reader.reset();
    _panGesture.reset();
    _pinchGesture.reset();
    _file.reset();
    _handedFile.reset();
    _loadingFile.reset();
    removeChildren();
    ToolAppBase::destroy();
}

} // namespace vistrel
