/*
 * Turns the timeline on screen into XML and back, and runs the flows for opening, saving, starting
 * anew and loading a preset. Files, presets and document states all pass through
 * createTimelineFromXML, which clears the old content, adds the periods at once and then has
 * _reader call readAnchor for one anchor after another until readComplete. Meanwhile _beingRead
 * holds the whole record, and createXMLString writes that instead of the controllers' half-filled
 * lists. _loadingFile is the file whose answer is awaited, _file the one that Save writes to.
 */
#include "core/config/Config.h"
#include "core/models/FileDataModel.h"
#include "core/models/VistrelLoadSaveSettingsModel.h"
#include "core/util/time/AsyncUtil.h"
#include "platform/display/Stage.h"
#include "platform/graphics/BitmapData.h"
#include "platform/text/TextField.h"
#include "platform/time/Clock.h"
#include "tools/timeline/TimelineDocClass_581.h"
#include "tools/timeline/utils/TimelineDates.h"
#include "tools/timeline/views/Anchor.h"
#include "tools/timeline/views/MiniMap.h"
#include "tools/timeline/views/Timeline.h"
#include "tools/timeline/windows/AnchorInfoOverlay.h"
#include "tools/timeline/windows/TimelineWindows.h"
#include "tools/timeline/windows/WindowAnchorSettings.h"
#include "tools/timeline/windows/WindowTimeArea.h"
#include "widgets/ui/alerts/ZdAlert.h"
#include "widgets/ui/flyouts/ZdFlyoutArea.h"
#include "widgets/ui/video/VideoSite.h"

#include <QDir>

#include <algorithm>

namespace vistrel {

using namespace timeline;
using Action = LoadSaveSettings::Action;

// Serves both saveState and, as a callback, the save flow in requestSave. Outside a read it
// collects the periods and anchors from their controllers, in the order the controllers hold them.
QString TimelineDocClass_581::createXMLString() const
{
    // A read that is still making anchors is saved whole, not as far as it got.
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
    // The document keeps the same XML as a timeline file, so setLoadedData can read it with the
    // same code as an opened file.
    return createXMLString();
}

void TimelineDocClass_581::setLoadedData(const Xml& state)
{
    // A tool that starts from a state was put in view mode when it was set up; a state handed over later leaves the
    // teacher's mode as it is.
    createTimelineFromXML(state);
}

void TimelineDocClass_581::startWithoutState()
{
    _settingsWindow->setMode(1);
}

bool TimelineDocClass_581::reading() const
{
    // Also answers before _reader exists, as not reading.
    return _reader && _reader->running();
}

Ref<FileDataModel> TimelineDocClass_581::fileRecord() const
{
    return _file;
}

// Replaces the whole timeline by the one in the XML. It returns while anchors may still be
// outstanding; whatever has to wait for the last one belongs in readComplete.
void TimelineDocClass_581::createTimelineFromXML(const Xml& xml)
{
    // Must come first: it throws when the XML holds no timeline, and at this point nothing of the
    // shown timeline has been touched, so the callers can report the failure and leave it
    // standing.
    TimelineRecord record = TimelineFile::read(xml);
    // The anchor editor lets go of its anchor, and the windows about anchors close, before the
    // controller is cleared of the anchors they show.
    _anchorWindow->setCurrentAnchor({});
    _anchorFlyout->close();
    _overlay->close();
    _anchorController->clear();
    _areaController->clear();
    _beginYear = record.firstYear;
    _endYear = record.endYear;
    setTitle(record.title);
    _miniMap->setYears(_beginYear, _endYear);
    _timelineSettingsWindow->setYears(_beginYear, _endYear);
    _lineColor = record.color;
    _timelineSettingsWindow->setColor(_lineColor);
    _miniMap->setColor(_lineColor);
    calculateYears();
    for (const TimeAreaRecord& area : record.areas)
        _areaController->addNewTimeArea(make<TimeAreaModel>(area));
    _timeAreaWindow->setCurrentAreaModel({});
    // In date order each new anchor goes to the end of the controller's list and turns no other over, where a file
    // in another order made every anchor redraw those after it, which for thousands took minutes.
    std::ranges::stable_sort(record.anchors, [](const AnchorRecord& a, const AnchorRecord& b) {
        // The sort is stable, so events of the same date keep the order they had in the file. The
        // sorted list is also what a save during the read writes.
        return isFirstDateEarlier(a.date, b.date);
    });
    // Taken before the move below, which leaves the local record without its anchors.
    const int count = int(record.anchors.size());
    // Has to be set before the reader starts, because readAnchor takes its anchors from here and
    // does nothing when it is empty.
    _beingRead = std::move(record);
    update();
    // The index passed to readAnchor counts through the sorted anchors, from 0 to count - 1.
    _reader->createGreenThread({.process = {this, &TimelineDocClass_581::readAnchor},
                                .itemCount = count,
                                .onComplete = {this, &TimelineDocClass_581::readComplete}});
}

// Makes one anchor from the record being read, without its picture, and then asks for the picture
// separately, so a slow answer does not hold up the anchors that follow.
void TimelineDocClass_581::readAnchor(int index)
{
    // startNewTimeline empties _beingRead to abandon a read; a step that still comes after that
    // adds nothing to the new timeline.
    if (!_beingRead)
        return;
    // A copy: the picture key and video id are taken out of it below, while _beingRead must keep
    // them for a save in mid-read.
    AnchorRecord record = _beingRead->anchors.at(size_t(index));
    const QString key = std::exchange(record.imageKey, QString());
    const std::optional<QString> video = record.videoId;
    record.videoId.reset();
    auto model = make<AnchorModel>(record, 0, monthFirst(), toolBridge->mediaController());
    _anchorController->addNewAnchor(model, false);
    _layoutPending = true;
    // A video takes precedence: its thumbnail becomes the picture, and a key that stands beside it
    // is not requested.
    if (video)
        return loadThumbnail(model, *video);
    if (key.isEmpty())
        return;
    // The model is told which key it waits for before the request goes out. The current time
    // serves as the stamp that tells this request from a later one for the same anchor.
    model->setAwaitedImage(key);
    loadAnchorPicture(model, key, false, Clock::millis());
}

void TimelineDocClass_581::readComplete()
{
    // From here on createXMLString collects from the controllers, which now hold every anchor.
    _beingRead.reset();
    _layoutPending = false;
    _dialog->hideDialog();
    zoom100();
    updateColors();
}

void TimelineDocClass_581::fileState(const Ref<FileDataModel>& file)
{
    // A file handed over before the tool is set up is only remembered, since loading needs the
    // windows and controllers to exist.
    if (!_appInitialized) {
        _handedFile = file;
        return;
    }
    loadFile(file);
}

// The chosen file and its title become current only once its timeline is read: else the next Save would write the
// old timeline over it.
void TimelineDocClass_581::loadFile(const Ref<FileDataModel>& file)
{
    ZdFlyoutArea::hideAll();
    // No file, or an address of at most one character, counts as a failed load and is not
    // requested.
    if (!file || file->fileDataURL.size() <= 1)
        return loadFailed();
    // A fresh clone for each load, which also identifies it. If file A is chosen and then B before
    // A has answered, _loadingFile is B's clone, so A's late answer differs from it and is
    // dropped, whether it succeeded or failed.
    _loadingFile = file->clone();
    _dialog->showDialog(this, TimelineDialog::DIALOGLOADING);
    const Ref<FileDataModel> awaited = _loadingFile;
    toolBridge->loadXML(file->fileDataURL,
                        {this,
                         [this, awaited](const Xml& data) {
                             if (awaited != _loadingFile)
                                 return;
                             try {
                                 createTimelineFromXML(data);
                             } catch (const std::exception&) {
                                 // Emptied so that no load is awaited any more; _file still names
                                 // the earlier file.
                                 _loadingFile.reset();
                                 return loadFailed();
                             }
                             _file = std::exchange(_loadingFile, {});
                             if (!_beingRead)
                                 _dialog->hideDialog();
                         }},
                        {this, [this, awaited] {
                             if (awaited != _loadingFile)
                                 return;
                             _loadingFile.reset();
                             loadFailed();
                         }});
}

// Common end of failed file and preset loads. It takes the loading dialog away before the alert
// appears; loadFile may also come here before it has shown one.
void TimelineDocClass_581::loadFailed()
{
    _dialog->hideDialog();
    AlertOptions notice{.stage = Ref<DisplayObjectContainer>(this),
                        .title = lang->get("btnOpen"),
                        .description = TextField::escapeHtml(lang->get("loadFailed"))};
    notice.buttons.push_back({lang->get("savedOkButton"), {}});
    ZdAlert::show(std::move(notice));
}

void TimelineDocClass_581::btnOpenClicked()
{
    _loadSaveFlyout->close();
    toolBridge->showToolLoadSaveBrowser(make<VistrelLoadSaveSettingsModel>(
        {.action = Action::Open,
         .fileDataModel = make<FileDataModel>(),
         .visibleFileTypes = {FileTypes::FILETIMELINE},
         .successCallback = {
             this, [this](const Ref<VistrelLoadSaveSettingsModel>& request) { loadFile(request->fileDataModel); }}}));
}

void TimelineDocClass_581::btnSaveAsClicked()
{
    requestSave(true);
}

void TimelineDocClass_581::btnSaveClicked()
{
    // Without a file to write to, Save acts as Save as. requestSave(false) clones _file and
    // therefore needs one.
    requestSave(!_file);
}

// Prepares a file record and hands it to the save browser, whose callbacks do the rest. _file
// changes only in onSuccess, so a cancelled or failed save leaves it as it was.
void TimelineDocClass_581::requestSave(bool saveAs)
{
    Ref<FileDataModel> file;
    if (saveAs) {
        // Save as starts a new record and copies only the descriptive fields from the current
        // file; without one, the timeline's own title is proposed.
        file = make<FileDataModel>({.fileTypeID = FileTypes::FILETIMELINE, .isOwner = true});
        if (_file) {
            file->setTitle(_file->title());
            file->minAge = _file->minAge;
            file->maxAge = _file->maxAge;
            file->coreSubjectIDs = _file->coreSubjectIDs;
            file->description = _file->description;
        } else {
            file->setTitle(title());
        }
    } else {
        file = _file->clone();
    }
    file->setFileData({});
    file->thumbnail = getSaveImage();
    // The content is given as a function, not as text: the XML is built when it is called, with
    // the title and anchors of that moment.
    file->getFileDataFunction = {this, &TimelineDocClass_581::createXMLString};
    // Shared by the callbacks, which outlive this method. onEnd serves both cancel and error, and
    // leaves the dialog alone once a save has succeeded.
    const auto saved = std::make_shared<bool>(false);
    const auto onStart = [this](const Ref<VistrelLoadSaveSettingsModel>& request) {
        ZdFlyoutArea::hideAll();
        // The timeline takes the title chosen for the file, unless that is empty.
        if (!request->fileDataModel->title().isEmpty())
            setTitle(request->fileDataModel->title());
        _dialog->showDialog(this, TimelineDialog::DIALOGSAVING);
    };
    const auto onSuccess = [this, saved](const Ref<VistrelLoadSaveSettingsModel>& request) {
        *saved = true;
        _file = request->fileDataModel->clone();
        ZdFlyoutArea::hideAll();
        _dialog->hideDialog();
    };
    const auto onEnd = [this, saved](const Ref<VistrelLoadSaveSettingsModel>&) {
        if (!*saved)
            _dialog->hideDialog();
    };
    toolBridge->showToolLoadSaveBrowser(
        make<VistrelLoadSaveSettingsModel>({.action = saveAs ? Action::SaveAs : Action::Save,
                                            .fileDataModel = file,
                                            .successCallback = {this, onSuccess},
                                            .startCallback = {this, onStart},
                                            .cancelCallback = {this, onEnd},
                                            .errorCallback = {this, onEnd}}));
}

void TimelineDocClass_581::btnNewClicked()
{
    _loadSaveFlyout->close();
    AlertOptions question{.stage = Ref<DisplayObjectContainer>(this),
                          .title = lang->get("btnNew"),
                          .description = TextField::escapeHtml(lang->get("newFile"))};
    // Only "yes" carries a callback; "no" leaves the timeline as it is.
    question.buttons.push_back({lang->get("yes"), {this, &TimelineDocClass_581::startNewTimeline}});
    question.buttons.push_back({lang->get("no"), {}});
    ZdAlert::show(std::move(question));
}

void TimelineDocClass_581::startNewTimeline()
{
    // The read is ended and its record dropped before the lists are cleared. Otherwise further
    // anchors could arrive in the new timeline, and createXMLString would go on writing the
    // abandoned one.
    _reader->destroy();
    _beingRead.reset();
    setTitle(lang->get("untitled"));
    _settingsWindow->setMode(1);
    // A year missing from the configuration reads as 0.
    _timelineSettingsWindow->setYears(config.value("firstYear").toInt(), config.value("lastYear").toInt());
    _anchorWindow->setCurrentAnchor({});
    _timeAreaWindow->reset();
    _anchorController->clear();
    _areaController->clear();
    // With no file set, the next Save goes the way of Save as and cannot overwrite the previous
    // timeline's file.
    _file.reset();
    applyTimelineSettings();
}

QString TimelineDocClass_581::presetAddress(const QString& url) const
{
    // Relative to the tool's folder in the program's data; the presets lie in its asset library.
    const QString base = Config::TOOLLOCALASSETSLOCATION + QStringLiteral("tools/581/");
    // cleanPath resolves the ".." steps before the check. With "assets/" as the location,
    // "../shared/a.xml" gives "assets/tools/shared/a.xml" and is kept, while "../../../a.xml"
    // gives "a.xml", lies outside and yields an empty string.
    const QString address = QDir::cleanPath(base + url);
    return address.startsWith(Config::TOOLLOCALASSETSLOCATION) ? address : QString();
}

void TimelineDocClass_581::openPreset(int index)
{
    const QJsonArray presets = config.value("timelines").toArray();
    // An index outside the configured list, such as -1, opens nothing.
    if (index < 0 || index >= presets.size())
        return;
    // Worked out before the question is asked and copied into the answer's callback; an empty
    // address ends in loadFailed only after a "yes".
    const QString address = presetAddress(presets.at(index).toObject().value("url").toString());
    AlertOptions question{.stage = Ref<DisplayObjectContainer>(this),
                          .title = lang->get("btnOpen"),
                          .description = TextField::escapeHtml(lang->get("openFile"))};
    question.buttons.push_back({lang->get("yes"), {this, [this, address] {
                                                       if (address.isEmpty())
                                                           return loadFailed();
                                                       // Stays up until readComplete has the last anchor,
                                                       // or until loadFailed takes it down.
                                                       _dialog->showDialog(this, TimelineDialog::DIALOGLOADING);
                                                       toolBridge->loadXML(address,
                                                                           {this,
                                                                            [this](const Xml& data) {
                                                                                try {
                                                                                    createTimelineFromXML(data);
                                                                                } catch (const std::exception&) {
                                                                                    loadFailed();
                                                                                }
                                                                            }},
                                                                           {this, &TimelineDocClass_581::loadFailed});
                                                   }}});
    question.buttons.push_back({lang->get("no"), {}});
    ZdAlert::show(std::move(question));
}

// Supplies the thumbnail for requestSave. Its size is VIEW_WIDTH and VIEW_HEIGHT, 840 by 455, plus
// one pixel each way for the outline.
QImage TimelineDocClass_581::getSaveImage()
{
    // The view alone, on white, as large as the frame with its outline.
    auto pixels = make<BitmapData>(841, 456, false, 0xFFFFFFFF);
    pixels->draw(_timeline);
    return pixels->image();
}

} // namespace vistrel
