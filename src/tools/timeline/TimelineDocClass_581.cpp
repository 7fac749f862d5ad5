#include "tools/timeline/TimelineDocClass_581.h"

#include "core/style/BaseStyles.h"
#include "core/util/time/AsyncUtil.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "platform/time/Clock.h"
#include "toolFramework/TabletToolLoader.h"
#include "toolFramework/toolsBridgeReturnModels/GetImageModel.h"
#include "tools/timeline/utils/TimeAreaRules.h"
#include "tools/timeline/views/MiniMap.h"
#include "tools/timeline/views/Timeline.h"
#include "tools/timeline/views/TimelineScrollbar.h"
#include "widgets/ui/buttons/IconButtons.h"
#include "widgets/ui/buttons/ZdButton.h"
#include "widgets/ui/video/VideoSite.h"

#include <cmath>

namespace vistrel {

using namespace timeline;

void registerTimeline()
{
    TabletToolLoader::add<TimelineDocClass_581>(581);
}

namespace {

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

bool TimelineDocClass_581::monthFirst() const
{
    return config.value("dateFormat").toString() == QLatin1String("MDY");
}

Ref<DisplayObject> TimelineDocClass_581::icon(const QString& name)
{
    return toolBridge->getIcon(name, 0xFFFFFF);
}

void TimelineDocClass_581::appInit()
{
    _appInitialized = true;
    _reader = make<AsyncUtil>();
    _beginYear = config.contains("firstYear") ? config.value("firstYear").toInt() : -2500;
    _endYear = config.contains("lastYear") ? config.value("lastYear").toInt() : 2500;
    calculateYears();
    buildMenu();

    _frame = _app->addChild(make<Sprite>());
    _frame->graphics().beginFill(0xFFFFFF);
    _frame->graphics().drawRoundRect(FRAME.x(), FRAME.y(), FRAME.width(), FRAME.height(), 6, 6);
    _frame->graphics().endFill();

    _areaController = make<TimeAreaController>(assetLibrary);
    _anchorController = make<AnchorController>(
        assetLibrary, AnchorController::IconMaker{this, [this](const QString& name) { return icon(name); }});

    _title = _app->addChild(make<TextField>({.text = lang->get("untitled"),
                                             .format = BaseStyles::toolTitleTextFormat(),
                                             .autoSize = AutoSize::Left,
                                             .selectable = false,
                                             .mouseEnabled = false}));
    _title->setX(4);

    _timeline = _app->addChild(
        make<Timeline>(VIEW_WIDTH, _areaController, _anchorController, lang->get("months").split(QLatin1Char(','))));
    _timeline->setPosition(FRAME.topLeft());
    _timeline->setHandlers({.onClicked = {this, &TimelineDocClass_581::timelineClicked},
                            .onAreaClicked = {this, &TimelineDocClass_581::timeAreaClicked},
                            .onAreaEditClicked = {this, &TimelineDocClass_581::timeAreaClicked},
                            .onAnchorLinkClicked = {this,
                                                    [this](Anchor& anchor) {
                                                        if (_mode == 0 && anchor.model()->hasLink())
                                                            toolBridge->goToLink(*anchor.model()->record().link);
                                                    }},
                            .onClusterClicked = {this, &TimelineDocClass_581::clusterClicked},
                            .onAnchorDateChanged = {this, &TimelineDocClass_581::updateColors}});

    auto outline = _app->addChild(make<Sprite>());
    outline->graphics().lineStyle(1, BaseStyles::defaultColorBlue);
    outline->graphics().drawRoundRect(FRAME.x(), FRAME.y(), FRAME.width(), FRAME.height(), 6, 6);
    outline->setMouseEnabled(false);

    _miniMap = addChild(
        make<MiniMap>(_areaController, Callback<void(TimeArea&)>{this, &TimelineDocClass_581::timeAreaClicked}));
    _miniMap->setPosition(getFixedBounds().width() - 50 - MiniMap::LINE_WIDTH, 12);
    _miniMap->setYears(_beginYear, _endYear);

    _scrollbar = _app->addChild(make<TimelineScrollbar>(VIEW_WIDTH, Callback<void()>{this, [this] { update(); }}));
    _scrollbar->setPosition(FRAME.x(), getFixedBounds().height() - 40 - TimelineScrollbar::HEIGHT);

    setTitle(lang->get("untitled"));
    changeMode(1);
    update();
    addEventListener(Event::ENTER_FRAME, {this, [this](Event&) {
                                              if (std::exchange(_layoutPending, false))
                                                  update();
                                          }});
}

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
    const double loadSaveX = _infoAvailable ? infoX - 31 : infoX;
    const double zoom100X = loadSaveX - 58 - 27;
    _btZoom100 = iconButton("mcIconZoom100", {this, &TimelineDocClass_581::zoom100}, zoom100X);
    _btZoomOut = iconButton("mcIconZoomOut", {this, &TimelineDocClass_581::zoomOut}, zoom100X - 2 - 27);
    _btZoomIn = iconButton("mcIconZoomIn", {this, &TimelineDocClass_581::zoomIn}, zoom100X - 2 * (2 + 27));
}

void TimelineDocClass_581::calculateYears()
{
    _beginMonth = static_cast<long long>(_beginYear) * 12;
    _endMonth = static_cast<long long>(_endYear) * 12 + 12;
    _monthsTotal = _endMonth - _beginMonth;
    _yearsTotal = double(_monthsTotal) / 12;
}

void TimelineDocClass_581::update(bool updateTimeline)
{
    const double s = _scrollbar->scalePercent();
    const double p = _scrollbar->scrollPercent();
    const long long years = cut(_yearsTotal * s / 100);
    _visible.beginYear = static_cast<int>(cut(_beginYear + p / 100 * (_yearsTotal - double(years))));
    _visible.endYear = static_cast<int>(_visible.beginYear + years);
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
}

void TimelineDocClass_581::zoomToMonthArea(long long begin, long long end)
{
    _scrollbar->setScalePercent(double(end - begin) * 100 / double(_monthsTotal));
    update(false);
    const long long travel = _monthsTotal - _visible.months;
    _scrollbar->setScrollPercent(travel > 0 ? std::clamp(double(begin - _beginMonth) * 100 / double(travel), 0.0, 100.0)
                                            : 0);
    update();
}

void TimelineDocClass_581::zoom100()
{
    _scrollbar->setScalePercent(100);
    _scrollbar->setScrollPercent(0);
    update();
}

void TimelineDocClass_581::zoomIn()
{
    if (_visible.months <= MIN_VISIBLE_MONTHS)
        return;
    long long begin = static_cast<long long>(std::floor(double(_visible.beginMonth) + double(_visible.months) / 4));
    long long end = static_cast<long long>(std::floor(double(_visible.endMonth) - double(_visible.months) / 4));
    if (_visible.months == 3) {
        begin = _visible.beginMonth;
        end = begin + 1;
    }
    zoomToMonthArea(begin, end);
}

void TimelineDocClass_581::zoomOut()
{
    long long begin = cut(double(_visible.beginMonth) - double(_visible.months) / 4);
    long long end = cut(double(_visible.endMonth) + double(_visible.months) / 4);
    if (begin < _beginMonth) {
        end += _beginMonth - begin;
        begin = _beginMonth;
    }
    if (end > _endMonth) {
        const long long over = end - _endMonth;
        end = _endMonth;
        begin = begin - over > _beginMonth ? begin - over : _beginMonth;
    }
    zoomToMonthArea(begin, end);
}

void TimelineDocClass_581::pan(double dx)
{
    _didDrag = true;
    const double delta = std::clamp(-(dx * double(_visible.months) / double(_monthsTotal)), -1.0, 1.0);
    _scrollbar->setScrollPercent(_scrollbar->scrollPercent() + delta);
    update();
}

void TimelineDocClass_581::pinch(double scale)
{
    const double factor = 2 - scale;
    if (factor < 1 && _visible.months <= MIN_VISIBLE_MONTHS)
        return;
    _scrollbar->processZoom(factor);
}

void TimelineDocClass_581::timeAreaClicked(TimeArea& area)
{
    const double first = double(area.model()->firstMonthSom());
    const double end = double(area.model()->endMonthSom());
    const double span = end - first;
    zoomToMonthArea(std::max(_beginMonth, cut(first - span * 0.05)), std::min(_endMonth, cut(end + span * 0.05)));
}

void TimelineDocClass_581::clusterClicked(Cluster& cluster)
{
    const long long first = cluster.model()->firstModel()->monthSom();
    const long long last = cluster.model()->lastModel()->monthSom();
    double margin = double(last - first) * 0.1;
    if (margin < 1)
        margin = 0;
    zoomToMonthArea(first - cut(margin), last + cut(margin));
}

void TimelineDocClass_581::timelineClicked(const TimelineScale::Click& click)
{
    if (_mode == 1 && !_didDrag) {
        AnchorRecord record{.thickness = 10,
                            .color = 0xFFFFFF,
                            .date = {click.year, std::max(1U, click.month), std::max(1U, click.day)},
                            .dayTo = click.day,
                            .monthTo = click.month,
                            .yearTo = click.year,
                            .yearOnly = click.yearOnly,
                            .text = lang->get("defaultTitle")};
        auto model = make<AnchorModel>(record, _lineColor, monthFirst(), toolBridge->mediaController());
        const auto anchor = _anchorController->addNewAnchor(model);
        setColor(*anchor);
    }
    _didDrag = false;
}

void TimelineDocClass_581::setColor(Anchor& anchor)
{
    const Ref<AnchorModel>& model = anchor.model();
    Rgb color = _lineColor;
    for (const Ref<TimeArea>& area : _areaController->timeAreas())
        if (TimeAreaRules::contains(area->model()->record(), model->record().date, _timeline->scale().monthMode())) {
            color = area->model()->record().color;
            break;
        }
    model->setOutlineColor(color);
}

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
}

QString TimelineDocClass_581::title() const
{
    return _title->text();
}

void TimelineDocClass_581::setTitle(const QString& text)
{
    const double limit = VIEW_WIDTH / 2;
    const QString first = text.left(150);
    _title->setTextFormat(BaseStyles::toolTitleTextFormat());
    _title->setText(first);
    for (double size = BaseStyles::fontSize24; _title->width() > limit && size > 14;) {
        --size;
        _title->setTextFormat(BaseStyles::toolTitleTextFormat().with({.size = size}));
        _title->setText(first);
    }
    QString shown = first;
    while (_title->width() > limit && shown.size() > 5) {
        shown = shown.left(shown.size() - 5) + QStringLiteral("...");
        _title->setText(shown);
    }
    _title->setY(FRAME.y() - 4 - _title->height());
}

QString TimelineDocClass_581::createXMLString() const
{
    if (_beingRead)
        return TimelineFile::write(*_beingRead);
    TimelineRecord record{.title = title(), .color = _lineColor, .firstYear = _beginYear, .endYear = _endYear};
    for (const Ref<TimeArea>& area : _areaController->timeAreas())
        record.areas.push_back(area->model()->record());
    for (const Ref<Anchor>& anchor : _anchorController->anchors())
        record.anchors.push_back(anchor->model()->fileRecord());
    return TimelineFile::write(record);
}

QString TimelineDocClass_581::saveState()
{
    return createXMLString();
}

void TimelineDocClass_581::setLoadedData(const Xml& state)
{
    changeMode(0);
    createTimelineFromXML(state);
}

bool TimelineDocClass_581::reading() const
{
    return _reader && _reader->running();
}

void TimelineDocClass_581::createTimelineFromXML(const Xml& xml)
{
    TimelineRecord record = TimelineFile::read(xml);
    _anchorController->clear();
    _areaController->clear();
    _beginYear = record.firstYear;
    _endYear = record.endYear;
    setTitle(record.title);
    _miniMap->setYears(_beginYear, _endYear);
    _lineColor = record.color;
    _miniMap->setColor(_lineColor);
    calculateYears();
    for (const TimeAreaRecord& area : record.areas)
        _areaController->addNewTimeArea(make<TimeAreaModel>(area));
    const int count = int(record.anchors.size());
    _beingRead = std::move(record);
    update();
    _reader->createGreenThread({.process = {this, &TimelineDocClass_581::readAnchor},
                                .itemCount = count,
                                .onComplete = {this, &TimelineDocClass_581::readComplete}});
}

void TimelineDocClass_581::readAnchor(int index)
{
    if (!_beingRead)
        return;
    AnchorRecord record = _beingRead->anchors.at(size_t(index));
    const QString key = std::exchange(record.imageKey, QString());
    const std::optional<QString> video = record.videoId;
    record.videoId.reset();
    auto model = make<AnchorModel>(record, 0, monthFirst(), toolBridge->mediaController());
    _anchorController->addNewAnchor(model, false);
    _layoutPending = true;
    if (!video && key.isEmpty())
        return;
    auto request = make<GetImageModel>(document());
    request->height = 320;
    request->width = 0;
    if (video) {
        model->setVideo(*video);
        request->imageUrl = VideoSite::thumbnailAddress(*video);
        request->imageKey = request->imageUrl;
        request->loadDirect = true;
    } else {
        request->imageKey = key;
        request->imageUrl = key;
    }
    const qint64 stamp = Clock::millis();
    model->setControlTime(stamp);
    model->setLoading(true);
    const unsigned id = model->id();
    const auto answer = [this, id, stamp](const Ref<GetImageModel>& result, bool ok) {
        const Ref<Anchor> anchor = _anchorController ? _anchorController->getAnchorByID(id) : Ref<Anchor>();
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

void TimelineDocClass_581::readComplete()
{
    _beingRead.reset();
    zoom100();
    updateColors();
}

void TimelineDocClass_581::destroy()
{
    destroyAndReset(_reader, _timeline, _scrollbar, _miniMap, _anchorController, _areaController);
    removeChildren();
    ToolAppBase::destroy();
}

} // namespace vistrel
