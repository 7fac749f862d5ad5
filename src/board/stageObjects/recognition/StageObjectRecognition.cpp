/*
 * Collects strokes, waits for a pause, posts them to the recognition service and swaps the ink for
 * what render draws. Control runs from finishedDrawing through a delayed call to send and post,
 * and returns through replied or requestFailed. _drawingChanged marks ink that still needs an
 * answer, _writing a pause that is not over, and _loader a request that is out; send checks the
 * first and the last, so it can be called at any time. The recognition engine has one active
 * object, which collects the writing until endTurn. Loading shows a saved result through the same
 * showResult as a live reply.
 */
#include "board/stageObjects/recognition/StageObjectRecognition.h"

#include "board/Vistrel.h"
#include "board/logic/drawing/RecognitionEngine.h"
#include "board/stageObjects/support/ElementWriter.h"
#include "board/view/MainSystemHolder.h"
#include "board/view/ZdDrawPathRenderer.h"
#include "core/config/Config.h"
#include "core/loaders/PostLoader.h"
#include "core/style/BaseStyles.h"
#include "platform/data/Json.h"
#include "platform/data/Values.h"
#include "platform/time/EventLoop.h"

namespace vistrel {

namespace {

constexpr Duration PAUSE = 2s, TABLET_PAUSE = 1.5s;
constexpr int MAX_RETRIES = 3;

// The canvas offset is added to every point, so that all strokes of a request share one coordinate
// system. The numbers go out as text with one decimal: x = 12.34 with an offset of 100 is sent as
// 112.3.
QJsonObject componentOf(const DrawingModel& stroke)
{
    QJsonArray x, y;
    for (const QPointF point : stroke.points()) {
        x.append(toFixed(point.x() + stroke.canvasOffsetX, 1));
        y.append(toFixed(point.y() + stroke.canvasOffsetY, 1));
    }
    return {{"type", "stroke"}, {"x", x}, {"y", y}};
}

QJsonObject recordOf(const DrawingModel& stroke)
{
    const BrushSettings& brush = stroke.brushProperties;
    QJsonArray commands, coordinates;
    std::ranges::copy(stroke.commands, std::back_inserter(commands));
    // Parsed back after rounding, so that the saved record holds numbers and not text as in
    // componentOf.
    for (const double coordinate : stroke.paths)
        coordinates.append(parseNumber(toFixed(coordinate, 2)));
    return {{"pathLineStyle", QJsonObject{{"brushSize", brush.brushSize},
                                          {"lineColor", qint64(brush.lineColor)},
                                          {"fillColor", qint64(brush.fillColor)}}},
            {"toolType", stroke.toolMode},
            {"pathCommands", commands},
            {"pathCoords", coordinates},
            {"canvasOffsetX", stroke.canvasOffsetX},
            {"canvasOffsetY", stroke.canvasOffsetY}};
}

// Reads back what recordOf wrote. Brush settings that are not in the record, such as transparency
// and arrows, take their defaults.
Ref<DrawingModel> strokeOf(const QJsonValue& record)
{
    const QJsonValue style = record["pathLineStyle"];
    const auto stroke = make<DrawingModel>();
    stroke->brushProperties = {.brushSize = toNumber(style["brushSize"]),
                               .lineColor = toUint(style["lineColor"]),
                               .fillColor = toUint(style["fillColor"])};
    stroke->toolMode = toText(record["toolType"]);
    stroke->setCanvasOffset({toNumber(record["canvasOffsetX"]), toNumber(record["canvasOffsetY"])});
    for (const QJsonValue command : record["pathCommands"].toArray())
        stroke->commands.push_back(toInt(command));
    for (const QJsonValue coordinate : record["pathCoords"].toArray())
        stroke->paths.push_back(toNumber(coordinate));
    return stroke;
}

} // namespace

StageObjectRecognition::StageObjectRecognition(Vistrel& mainApp, const Ref<SmartObjectsLayer>& layer,
                                               const QString& objectType, QString service)
    : StageObjectExtended(mainApp, layer, objectType), color(BaseStyles::colorBlue), _service(std::move(service))
{
    setMouseChildren(false);
    addToLayer();
}

const BrushSettings& StageObjectRecognition::getBrushProperties() const
{
    static const BrushSettings brush;
    return brush;
}

void StageObjectRecognition::finishedDrawing(const Ref<DrawingModel>& stroke)
{
    // Strokes come in stage pixels, and the zoom may have changed since the first.
    const double pageUnitsPerPixel = 1 / mainApp.mainSystemHolder->scaleY();
    if (_strokes.empty())
        setScale(pageUnitsPerPixel);
    // The first stroke fixes the object's scale and later ones are converted to it. Begun at zoom
    // 2, the object has scale 0.5; a stroke at zoom 4 then gets the factor 0.25 / 0.5 = 0.5, so it
    // appears as large as it was written.
    const double factor = pageUnitsPerPixel / scaleY();
    for (double& coordinate : stroke->paths)
        coordinate *= factor;
    stroke->setCanvasOffset(stroke->canvasOffset() * factor);
    addStroke(stroke);
    color = stroke->brushProperties.lineColor;
    _drawingChanged = true;
    contentChanged();

    // Cancels the pause that the stroke before may have started, so the time counts from the
    // latest stroke.
    postponeRecognition();
    const bool tablet = Config::device == Devices::IOS || Config::device == Devices::ANDROID;
    EventLoop::delayedCall(tablet ? TABLET_PAUSE : PAUSE, {this, &StageObjectRecognition::recognitionTimerCompleted});
}

void StageObjectRecognition::addStroke(const Ref<DrawingModel>& stroke)
{
    // The list and the children of _drawingHolder grow together: the list is what gets sent and
    // saved, the children are what is seen and measured by inkBounds.
    _strokes.push_back(stroke);
    _drawingHolder->addChild(make<ZdDrawPathRenderer>())->render(stroke);
}

void StageObjectRecognition::contentChanged()
{
    refitDecorations();
    communicateThatImChanged();
}

void StageObjectRecognition::postponeRecognition()
{
    // Only recognitionTimerCompleted clears this again, and finishedDrawing starts its timer.
    // Until then a reply is ignored if the object has the turn.
    _writing = true;
    EventLoop::cancel({this, &StageObjectRecognition::recognitionTimerCompleted});
}

void StageObjectRecognition::recognitionTimerCompleted()
{
    // Another finger may still be writing; the end of its stroke starts the pause anew.
    if (hasTurn() && mainApp.myRecognition->strokeUnderWay())
        return;
    _writing = false;
    send();
}

bool StageObjectRecognition::hasTurn() const
{
    return mainApp.myRecognition->activeObject() == this;
}

void StageObjectRecognition::activateListeners(bool state)
{
    StageObjectExtended::activateListeners(state);
    // Switching off drops the request that is out but leaves _drawingChanged set, so switching on
    // sends the same ink again.
    state ? send() : destroyAndReset(_loader);
}

void StageObjectRecognition::send()
{
    // A call made while a request is out is not lost: replied finds that strokes were added and
    // sends again.
    if (!_drawingChanged || _loader || !listenersActive() || allowedToDestroy() ||
        !toBool(Config::setting("RECOGNITION", _service + "ENABLED")))
        return;
    _loader = make<PostLoader>(Callback<void(const QString&)>(this, &StageObjectRecognition::replied),
                               Callback<void()>(this, &StageObjectRecognition::requestFailed));
    post();
}

void StageObjectRecognition::post()
{
    QJsonArray components;
    for (const auto& stroke : _strokes)
        components.append(componentOf(*stroke));
    // Tells replied whether the reply is outdated: with 3 strokes sent and 4 collected it is. A
    // retry comes through here as well, so it includes strokes that were added since the first
    // try.
    _sentCount = _strokes.size();
    _loader->load(Config::setting("RECOGNITION", _service + "URL"), {{"data", jsonText(requestData(components))}});
}

void StageObjectRecognition::requestFailed()
{
    // One request is tried up to four times, on the same loader. The count goes back to zero only
    // when a reply comes.
    if (_retryLoadCount < MAX_RETRIES) {
        ++_retryLoadCount;
        return post();
    }
    destroyAndReset(_loader);
    // Otherwise all further writing would be added to ink that cannot be read.
    if (hasTurn() && !_writing) {
        // The flag is down during endTurn so that a send called in the course of it starts no new
        // request. It is raised again because the ink is still unread and should go out when the
        // object next becomes active.
        _drawingChanged = false;
        mainApp.myRecognition->endTurn();
        _drawingChanged = true;
    }
}

void StageObjectRecognition::replied(const QString& text)
{
    // The loader must go first, because send refuses to start while there is one.
    destroyAndReset(_loader);
    _retryLoadCount = 0;
    // The reply is dropped here but _drawingChanged stays set, so all the ink is sent once the
    // pause has passed.
    if (hasTurn() && _writing)
        return;
    // The reply knows nothing of strokes that came after the request had left.
    if (_strokes.size() > _sentCount)
        return send();
    _drawingChanged = false;
    if (hasTurn())
        mainApp.myRecognition->endTurn();
    // A reply without success leaves the ink on the page. With _drawingChanged cleared, it is not
    // sent again before another stroke is added.
    if (const QJsonValue reply = parseJson(text); toBool(reply["success"]))
        showResult(reply["result"]);
}

bool StageObjectRecognition::showResult(const QJsonValue& result)
{
    if (!render(result))
        return false;
    // The text kind destroys itself in render when it has placed its words, and then there is
    // nothing left to swap.
    if (destroyed())
        return true;
    _result = result;
    // Swapped only after render, which measures the ink in _drawingHolder to place its result.
    _contentHolder->removeChild(_drawingHolder);
    _contentHolder->addChild(renderHolder);
    contentChanged();
    return true;
}

QJsonObject StageObjectRecognition::saveData() const
{
    // renderHolder gets a parent only in showResult, so this tells a shown result from bare ink.
    // The strokes are not saved along with a result.
    if (renderHolder->parent())
        return {{"recognition", _result},
                {"recognitionPosition", QJsonObject{{"x", renderHolder->x()},
                                                    {"y", renderHolder->y()},
                                                    {"width", renderHolder->width()},
                                                    {"height", renderHolder->height()}}}};
    QJsonArray strokes;
    for (const auto& stroke : _strokes)
        strokes.append(recordOf(*stroke));
    return {{"draw", strokes}};
}

bool StageObjectRecognition::loadData(const QJsonObject& record)
{
    const QJsonObject box = record["recognitionPosition"].toObject();
    // A record with width and height needs no ink. Without them the strokes are drawn first,
    // because render takes the size from them.
    const bool sized = box.contains("width") && box.contains("height");
    for (const QJsonValue stroke : sized ? QJsonArray() : record["draw"].toArray()) {
        if (stroke["pathLineStyle"].isObject())
            addStroke(strokeOf(stroke));
    }
    // Loaded strokes do not set _drawingChanged, so they are not sent until someone adds to them.
    if (!record.contains("recognition"))
        return true;
    if (!showResult(record["recognition"]))
        return false;
    // Must follow showResult, as render places the result by the ink and would override the saved
    // position.
    if (!box.isEmpty())
        renderHolder->setPosition(toNumber(box["x"]), toNumber(box["y"]));
    if (sized) {
        renderHolder->setWidth(toNumber(box["width"]));
        renderHolder->setHeight(toNumber(box["height"]));
    }
    return true;
}

Ref<StageObject> StageObjectRecognition::loadXML(const Xml& element, bool)
{
    readDecorations(element);
    readPlacement(element);
    _replicate = element.attribute("replicate") == "true";
    // Read before loadData, because render already draws with this color.
    if (element.hasAttribute("color"))
        color = toUint(element.attribute("color"));
    const QJsonValue record = parseJson(unescape(element.text()));
    if (!record.isObject())
        throw std::runtime_error("The data of a recognition object is no JSON object");
    // No object is returned if the saved result shows nothing, or if the object replaced itself by
    // words while loading.
    if (!loadData(record.toObject()) || destroyed())
        return {};
    attachDecorations();
    return this;
}

QString StageObjectRecognition::getSaveXMLInternal(int zOrder, int, bool)
{
    ElementWriter element = startElement();
    element.addPlacement(*this).add("order", zOrder).add("alpha", Alpha()).add("buildingBlock", buildingBlockID());
    element.add("replicate", _replicate).add("color", color).add("recognitionVisible", bool(renderHolder->parent()));
    // The JSON is escaped before it becomes character data, and loadXML undoes this with unescape;
    // the two must stay in step.
    return element.finish("\n\t\t\t\t" + ElementWriter::characterData(escape(jsonText(saveData()))) + '\n' +
                          buildingBlockSettingsElement() + "\t\t\t");
}

void StageObjectRecognition::destroy()
{
    if (destroyed())
        return;
    // Cleared before endTurn, so that no request is started for an object that is going away.
    _drawingChanged = false;
    // Ink must not go on flowing into an object that was cleared off the page.
    if (hasTurn())
        mainApp.myRecognition->endTurn();
    EventLoop::cancelAll(this);
    destroyAndReset(_loader);
    _drawingHolder->removeChildren();
    _strokes.clear();
    StageObjectExtended::destroy();
}

} // namespace vistrel
