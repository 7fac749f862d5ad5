#include "board/tools/StageObjectTool.h"

#include "board/Vistrel.h"
#include "board/controller/NotificationController.h"
#include "board/logic/Document.h"
#include "board/logic/ToolManager.h"
#include "board/logic/canvas/CanvasEngine.h"
#include "board/logic/canvas/ZoomPan.h"
#include "board/logic/pageManager/SmartObjectsLayer.h"
#include "board/selection/SelectAndTransform.h"
#include "board/shell/ToolLogger.h"
#include "board/stageObjects/support/ElementWriter.h"
#include "board/view/MainSystemHolder.h"
#include "core/config/Config.h"
#include "core/log/Logger.h"
#include "core/style/BaseStyles.h"
#include "platform/data/Values.h"
#include "platform/display/Stage.h"
#include "platform/events/InputEvents.h"
#include "platform/time/EventLoop.h"
#include "toolFramework/TabletToolLoader.h"
#include "widgets/assets/Icons.h"

namespace vistrel {

namespace {

int successorOf(int id)
{
    static const std::map<int, int> retired{{509, 402}, {538, 402}, {510, 413}, {541, 401},
                                            {590, 401}, {592, 565}, {540, 415}, {570, 589}};
    return retired.contains(id) ? retired.at(id) : id;
}

} // namespace

StageObjectTool::StageObjectTool(Vistrel& mainApp, const Ref<SmartObjectsLayer>& layer, int id, bool saveStateEnabled,
                                 bool locked, Callback<void()> onLoaded)
    : StageObject(mainApp, layer, StageObjectTypes::EXTERNALAPPLICATION_OBJECT),
      _toolID(successorOf(id)),
      _saveStateEnabled(saveStateEnabled),
      _onLoaded(std::move(onLoaded))
{
    setLocked(locked);
    graphics().fillRect({0, 0, 1, 1}, 0, 0);
    // A host that a document reads learns its tool from the element.
    if (id >= 0)
        Logger::logOpenTool(QString::number(id), "StageObjectTool::StageObjectTool");
}

Ref<StageObject> StageObjectTool::loadXML(const Xml& element, bool doRender)
{
    setLocked(element.attribute("locked") == "true");
    const int id = element.integer("id");
    _toolID = successorOf(id);
    Logger::logOpenTool(QString::number(id), "StageObjectTool::loadXML");
    _saveStateEnabled = element.attribute("saveStateEnabled") == "true";
    _fromLesson = true;
    readPlacement(element);
    if (_saveStateEnabled)
        _readState = unescape(element.text().trimmed());
    if (doRender)
        render(false);
    return this;
}

void StageObjectTool::render(bool autoPosition, const Ref<FileDataModel>& file)
{
    _autoPosition = autoPosition;
    addToLayer();
    mainApp.myToolLogger->loadedTool(_toolID);
    _tool = addChild(TabletToolLoader::getToolWithId(_toolID)());
    announce();

    _tool->setDataFromVistrel({.document = document(),
                               .id = _toolID,
                               .bridge = mainApp.myToolsManager,
                               .onLoaded = {this, &StageObjectTool::center},
                               .stageObjectID = stageObjectID(),
                               .onReady = {this, &StageObjectTool::noteStartState},
                               .fromLesson = _fromLesson});
    const Xml state = Xml::parse(_readState);
    _unreadable = !state && !_readState.isEmpty();
    if (state) {
        _tool->loadState(state);
        // A tool that was ready before its state came told its start already; one that could not read the state
        // tells it now, so that the lesson keeps that state until the tool is used.
        if (_tool->ready() && _tool->stateUnread())
            noteStartState();
    } else if (_unreadable)
        unreadableState();
    if (file)
        _tool->fileState(file);
    center();

    addEventListener(MouseEvent::MOUSE_DOWN, {this, &StageObjectTool::pressed}, {.capture = true});
    EventLoop::delayedCall(std::chrono::seconds(1), {this, [this] { communicateThatImChanged(); }});
    std::exchange(_onLoaded, {})();
}

void StageObjectTool::unreadableState()
{
    Logger::logError(Logger::GETTOOLSAVESTATEERROR, "logged from catch when trying to load savestate",
                     "StageObjectTool::loadXML");
    mainApp.notificationController->showError({.title = Config::text("not_title_load_tool"),
                                               .text = Config::text("not_sub_load_tool_state_unread"),
                                               .document = document(),
                                               .icon = Icons::ICONFILETOOL,
                                               .forceOpen = true});
}

void StageObjectTool::announce()
{
    const QString title = Config::text("not_title_load_tool");
    const auto notification = mainApp.notificationController->showProgressNotification(
        {.title = title, .document = document(), .priority = 3, .icon = Icons::ICONFILETOOL});
    notification->changeTo({.title = title,
                            .text = Config::text("not_sub_load_tool_complete"),
                            .style = NotificationStyle::Complete,
                            .autoHide = 1,
                            .closeEnabled = true,
                            .icon = Icons::ICONFILETOOL,
                            .iconColor = BaseStyles::colorBlue});
}

void StageObjectTool::center()
{
    if (!_tool)
        return;
    if (!_autoPosition)
        return bringControlsWithinReach();
    setScaleX(scale);
    setScaleY(scale);
    const QPointF position = mainApp.getCenterPoint() - getBounds(this).center() * scale;
    setPosition(position.x(), position.y());
    clearOfOtherTools();
}

void StageObjectTool::clearOfOtherTools()
{
    // A tool placed onto another one, whose top lies where that one's does, steps down and to the right as far as it
    // must, so that the titles at their tops do not run over each other; it stays where it was centred if that would
    // take its controls off the page.
    constexpr double CASCADE = 30;
    constexpr int MOST_STEPS = 6;
    const auto root = stage();
    const auto layer = parent();
    if (!root || !layer || getBounds(root).isEmpty())
        return;
    const auto clashes = [&] {
        const QRectF mine = getBounds(root);
        for (int index = 0; index < layer->numChildren(); ++index) {
            const auto other = layer->getChildAt(index).as<StageObjectTool>();
            if (!other || other.get() == this || !other->visible() || other->allowedToDestroy())
                continue;
            const QRectF theirs = other->getBounds(root);
            if (std::abs(theirs.top() - mine.top()) < CASCADE && theirs.left() < mine.right() &&
                mine.left() < theirs.right())
                return true;
        }
        return false;
    };
    const auto page = mainApp.myZoomPan ? mainApp.myZoomPan->pageOnStage() : std::nullopt;
    const auto fits = [&] {
        const QRectF kept = controlsOnStage().value_or(getBounds(root));
        return !page || (kept.bottom() <= page->bottom() + 0.5 && kept.right() <= page->right() + 0.5);
    };
    const QPointF start = position();
    const QPointF step = layer->globalToLocal(QPointF(CASCADE, CASCADE)) - layer->globalToLocal(QPointF());
    for (int count = 1; count <= MOST_STEPS && clashes(); ++count) {
        setPosition(start + step * count);
        if (!fits()) {
            setPosition(start + step * (count - 1));
            return;
        }
    }
}

void StageObjectTool::bringControlsWithinReach()
{
    // A lesson keeps its tool where the teacher put it, also on another work area, unless its controls lie below the
    // lowest work areas, where no view of the board reaches them: then it comes up until they stand on the last.
    const auto controls = controlsOnStage();
    const auto holder = mainApp.mainSystemHolder;
    if (!controls || !holder || !parent() || !mainApp.myCanvasEngine)
        return;
    const double gridFoot = mainApp.myCanvasEngine->getSectorRectangleByIndex(CanvasEngine::SECTOR_COUNT - 1).bottom();
    const QPointF top = holder->globalToLocal(controls->topLeft()),
                  foot = holder->globalToLocal(controls->bottomLeft());
    if (top.y() < gridFoot)
        return;
    const QPointF raised = holder->localToGlobal(QPointF(foot.x(), gridFoot));
    setPosition(position() + parent()->globalToLocal(raised) - parent()->globalToLocal(controls->bottomLeft()));
}

std::optional<QRectF> StageObjectTool::controlsOnStage() const
{
    const auto strip = _tool ? _tool->menuStrip() : std::nullopt;
    if (!strip)
        return {};
    QPolygonF corners(*strip);
    for (QPointF& corner : corners)
        corner = _tool->localToGlobal(corner);
    return corners.boundingRect();
}

bool StageObjectTool::shieldsControls() const
{
    return visible() && mainApp.myToolManager && mainApp.myToolManager->getActiveTool() == ToolManager::TOOLTRANSFORM;
}

void StageObjectTool::listenAtStage(bool state)
{
    // Heard at the stage, before the board or the tool's own controls take the event.
    const auto onStage = mainApp.stage();
    if (!onStage)
        return;
    for (const auto& type : {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::MOUSE_WHEEL})
        onStage->setEventListener(state, type, {this, &StageObjectTool::reachedBy}, {.capture = true});
    for (const auto& type : {KeyboardEvent::KEY_DOWN, KeyboardEvent::KEY_UP})
        onStage->setEventListener(state, type, {this, &StageObjectTool::reachedBy}, {.capture = true});
}

void StageObjectTool::reachedBy(Event& event)
{
    if (const auto target = event.targetAs<DisplayObject>(); _tool && target && _tool->contains(target))
        _tool->noteReached();
}

void StageObjectTool::pressed(MouseEvent& event)
{
    if (mainApp.mySat)
        mainApp.mySat->transformSelectObjectTransformTool(event);
}

QRectF StageObjectTool::getBounds(const Ref<const DisplayObject>& space) const
{
    if (!_tool)
        return StageObject::getBounds(space);
    if (!_tool->useFixedBounds())
        return _tool->shownBounds(space ? space : Ref<const DisplayObject>(this))
            .value_or(StageObject::getBounds(space));
    const QRectF fixed = _tool->getFixedBounds();
    QPolygonF corners(fixed);
    if (space)
        for (QPointF& corner : corners)
            corner = space->globalToLocal(localToGlobal(corner));
    return corners.boundingRect();
}

QString StageObjectTool::stateToSave(bool quiet)
{
    if (!toolIsReady() || !TabletToolLoader::has(_toolID))
        return _readState;
    try {
        return _tool->saveState();
    } catch (const std::exception&) {
        // A tool that cannot tell its state is reported once when the lesson is written, not each time it is looked at.
        if (!quiet)
            Logger::logError(Logger::GETTOOLSAVESTATEERROR,
                             QString("logged from catch while getting savestate xml toolID: %1").arg(_toolID),
                             "StageObjectTool::getSaveXMLInternal");
        return _readState;
    }
}

QString StageObjectTool::stateToWrite()
{
    QString state = stateToSave();
    if (!_freshState)
        return state;
    // A state that changed by itself, as a clock's time does, is no change by the teacher.
    if (state == *_freshState || !_tool->reached())
        return _readState;
    // Changed since: the tool's own state from now on, even if it comes back to what it started with.
    _freshState.reset();
    return state;
}

void StageObjectTool::noteStartState()
{
    // A tool switches itself on once it is ready; one that got ready behind the start screen waits as above.
    if (!mainApp.visible())
        _tool->activateListeners(false);
    _seenState = stateToSave(true);
    // A state that reads as XML may still hold what the tool cannot take, and it starts without it all the same.
    const bool unreadable = std::exchange(_unreadable, false);
    if (unreadable || _tool->stateUnread()) {
        if (!unreadable)
            unreadableState();
        _freshState = _seenState;
    }
    _tool->takeReached();
    if (!_saveStateEnabled)
        _startState = _seenState;
}

bool StageObjectTool::takeStateChange(bool whileAsking)
{
    if (!_seenState || !toolIsReady())
        return false;
    // A clock's time or a running timer changes by itself; only what changed after the tool was reached counts.
    const bool reached = _tool->takeReached();
    QString state = stateToSave(true);
    if (state == *_seenState)
        return false;
    if (!whileAsking && _tool->asking()) {
        // The question itself waits for its answer, which may leave all as it was; what came before it counts now.
        QString before;
        try {
            before = _tool->stateBeforeQuestion();
        } catch (const std::exception&) {
            // What cannot be told now is taken once the question is answered.
            return false;
        }
        if (before == *_seenState)
            return false;
        state = std::move(before);
    }
    if (reached)
        _freshState.reset();
    _seenState = std::move(state);
    return reached;
}

QString StageObjectTool::getSaveXMLInternal(int zOrder, int, bool)
{
    if (!_saveStateEnabled && _startState && toolIsReady() && stateToSave() != *_startState)
        _saveStateEnabled = true;
    ElementWriter element;
    element.add("objectType", objectType()).add("locked", locked()).add("id", _toolID);
    element.add("saveStateEnabled", _saveStateEnabled).addPlacement(*this).add("order", zOrder);
    const QString state = _saveStateEnabled ? stateToWrite() : QString();
    return element.finish(state.isEmpty() ? QString() : "\t\t\t\t" + ElementWriter::characterData(escape(state)));
}

// The live tool is hidden rather than taken off, so that what runs in it goes on.
void StageObjectTool::snapShotMode(bool state)
{
    if (state && !_thumbnail && _tool && _tool->hasCustomThumbnailFunction()) {
        _thumbnail = addChild(_tool->getThumbnail());
        _tool->setVisible(false);
    } else if (!state && _thumbnail) {
        removeChild(std::exchange(_thumbnail, {}));
        _tool->setVisible(true);
    }
}

void StageObjectTool::closeTool()
{
    if (toolIsReady())
        _tool->closeTool();
}

void StageObjectTool::resumeTool()
{
    if (toolIsReady())
        _tool->resumeTool();
}

void StageObjectTool::activateListeners(bool state)
{
    StageObject::activateListeners(state);
    _listening = state;
    // A tool off the page, in the trash can or gone leaves nothing at the stage.
    listenAtStage(state && stage());
    // Behind the start screen the lesson is out of sight: its tools wait there, so that no count runs on unseen.
    if (toolIsReady())
        _tool->activateListeners(state && mainApp.visible());
}

void StageObjectTool::setVisible(bool visible)
{
    if (visible == this->visible())
        return;
    StageObject::setVisible(visible);
    activateListeners(visible);
}

void StageObjectTool::setActivated(bool activated)
{
    if (activated == this->activated())
        return;
    StageObject::setActivated(activated);
    activated ? resumeTool() : closeTool();
}

void StageObjectTool::boardVisibilityChanged()
{
    if (toolIsReady())
        _tool->activateListeners(_listening && mainApp.visible());
}

void StageObjectTool::lessonShown(bool shown)
{
    if (toolIsReady())
        _tool->lessonShown(shown);
}

void StageObjectTool::destroy()
{
    activateListeners(false);
    _thumbnail.reset();
    try {
        if (const auto tool = std::exchange(_tool, {}))
            tool->destroy();
    } catch (const std::exception&) {
        Logger::logError(Logger::DESTROYTOOLERROR, QString("Can't destroy tool id:%1").arg(_toolID),
                         "StageObjectTool::destroy");
    }
    StageObject::destroy();
}

} // namespace vistrel
